#pragma once
// What an Animator drives. The component layer implements it over transforms, images, canvas
// groups and renderers; the animator resolves each (path, property) once and then writes by id.
#include "engine/anim/AnimatedProperty.h"

namespace engine {

class IAnimationTarget {
public:
    virtual ~IAnimationTarget() = default;
    // An id >= 0, or -1 when the child or the property is missing (its tracks are then skipped).
    virtual int ResolveBinding(const AnimationBindingKey& key) = 0;
    // Current value; read only for components no state keys this frame and for blending a
    // partly weighted layer over an unanimated value.
    virtual AnimationValue ReadValue(int binding) const = 0;
    // Rotation arrives as a normalised quaternion, Active as exactly 0 or 1.
    virtual void WriteValue(int binding, const AnimationValue& value) = 0;
};

} // namespace engine
