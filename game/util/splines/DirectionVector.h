#pragma once
// The six axis directions splines and movements pick an up vector from.
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace TQCore {

enum class DirectionVector { UP = 0, DOWN = 1, FORWARD = 2, BACKWARD = 3, LEFT = 4, RIGHT = 5 };

// The direction along an object's own axes, or along the world's when `axes` is null.
engine::Vec3 DirectionOf(DirectionVector direction, const engine::Transform* axes = nullptr);

} // namespace TQCore
