#pragma once
// Text order for names shown to people: letters compare without regard to case first, then lower
// case before upper case; text in other scripts compares by its bytes.
#include <string_view>

namespace TQCore {

// Negative, zero or positive as a comes before, with or after b.
int CompareText(std::string_view a, std::string_view b);

} // namespace TQCore
