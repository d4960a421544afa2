#pragma once
// A text an interface piece shows; text widgets implement it through an adapter.
#include <string>

namespace TQUserInterface {

class ITextTarget {
public:
    virtual ~ITextTarget() = default;
    virtual void SetText(const std::string& text) = 0;
};

} // namespace TQUserInterface
