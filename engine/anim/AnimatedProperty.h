#pragma once
// What a clip track drives on an object, and the value handed to the binding layer.
#include "engine/core/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class AnimatedProperty : uint8_t {
    LocalPosition, // x y z
    LocalRotation, // quaternion x y z w (tracks may key it as euler degrees)
    LocalScale,    // x y z
    Color,         // r g b a
    Alpha,         // one value
    FillAmount,    // one value
    Active,        // one value, 0 or 1, always stepped
    Float,         // one value, a named channel (material property, blend weight...)
};

// Number of float components of a property's value.
int ComponentCount(AnimatedProperty property);
// "position", "rotation", "scale", "color", "alpha", "fill", "active", "float".
std::optional<AnimatedProperty> ParseAnimatedProperty(std::string_view name);
std::string_view AnimatedPropertyName(AnimatedProperty property);

// Up to four floats; the meaning follows the bound property (see the enum).
struct AnimationValue {
    float v[4] = {0, 0, 0, 0};

    Vec3 AsVec3() const { return {v[0], v[1], v[2]}; }
    Quat AsQuat() const { return {v[0], v[1], v[2], v[3]}; }
    engine::Color AsColor() const { return {v[0], v[1], v[2], v[3]}; }
    float AsFloat() const { return v[0]; }
    bool AsFlag() const { return v[0] >= 0.5f; }

    static AnimationValue FromVec3(const Vec3& p) { return {{p.x, p.y, p.z, 0}}; }
    static AnimationValue FromQuat(const Quat& q) { return {{q.x, q.y, q.z, q.w}}; }
    static AnimationValue FromColor(const engine::Color& c) { return {{c.r, c.g, c.b, c.a}}; }
    static AnimationValue FromFloat(float f) { return {{f, 0, 0, 0}}; }
};

// What a track binds to: child path ("" is the animated object itself, "Body/Arm" a grandchild),
// the property, and for Float the channel name.
struct AnimationBindingKey {
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    std::string channel;

    bool operator==(const AnimationBindingKey&) const = default;
};

} // namespace engine
