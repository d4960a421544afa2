/*
 * Takes up, forward and right from the given transform or the world, then answers one of them or
 * its negation, so opposite directions mirror each other.
 */
#include "game/util/splines/DirectionVector.h"

#include "engine/core/Transform.h"

namespace TQCore {

engine::Vec3 DirectionOf(DirectionVector direction, const engine::Transform* axes) {
    const engine::Vec3 up = axes ? axes->Up() : engine::Vec3::Up();
    const engine::Vec3 forward = axes ? axes->Forward() : engine::Vec3::Forward();
    const engine::Vec3 right = axes ? axes->Right() : engine::Vec3::Right();
    switch (direction) {
    case DirectionVector::UP:
        return up;
    case DirectionVector::DOWN:
        return -up;
    case DirectionVector::FORWARD:
        return forward;
    case DirectionVector::BACKWARD:
        return -forward;
    case DirectionVector::LEFT:
        return -right;
    case DirectionVector::RIGHT:
        return right;
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return up;
}

} // namespace TQCore
