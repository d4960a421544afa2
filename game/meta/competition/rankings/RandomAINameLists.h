#pragma once
// The two built-in lists of rival names, fresh copies in the kit's order.
#include <string>
#include <string_view>
#include <vector>

namespace TQGameplay::RandomAINameLists {

// 455 names (386 different ones): given names in Latin, Han, hiragana and Hangul scripts and nicknames.
std::vector<std::string> General();
// 271 Latin-script names and handles, for places that show only those.
std::vector<std::string> Restricted();

} // namespace TQGameplay::RandomAINameLists
