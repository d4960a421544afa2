#pragma once
// Lets animation clips drive a component's colour, alpha, fill amount or named float channels
// without the component's module linking the animation module: images, canvas groups and
// renderers implement this, and an animator finds them on the animated objects.
#include <cstdint>
#include <string_view>

namespace engine {

enum class AnimatableKind : uint8_t {
    Color,      // r g b a
    Alpha,      // one value
    FillAmount, // one value
    Float,      // one value, named by a channel
};

class IAnimatableProperty {
public:
    virtual ~IAnimatableProperty() = default;
    // An id >= 0 for the property, or -1 when this component does not have it. The channel is
    // the name of a Float and empty for the other kinds. Asked when an animator binds, not per frame.
    virtual int FindAnimatable(AnimatableKind kind, std::string_view channel) const = 0;
    // Colour uses all four floats, every other kind only [0].
    virtual void ReadAnimatable(int id, float out[4]) const = 0;
    virtual void WriteAnimatable(int id, const float in[4]) = 0;
};

} // namespace engine
