#pragma once
// Framing formulas of the gameplay library: whether the screen is a tall one, and where to put a
// camera so a set of objects or boxes fits its view. The game itself frames its stages with the rig.
#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"

#include <vector>

namespace engine {
class CameraComponent;
class Transform;
} // namespace engine

namespace TQGameplay::CameraUtils {

constexpr float STANDARD_ASPECT = 1.8f;

// Screen height over width above STANDARD_ASPECT.
bool PlayingOnLargeDevice();
// Grows a zero-size box at origin around every object's position (or every box), then frames it.
void PositionCamera(engine::CameraComponent& camera, const std::vector<engine::Transform*>& objects,
                    engine::Vec3 origin, float paddingValue);
void PositionCamera(engine::CameraComponent& camera, const std::vector<engine::Bounds>& bounds,
                    engine::Vec3 origin, float paddingValue);
// Moves the camera back along its own forward direction from the box's centre until the padded box
// fits both the vertical and the horizontal field of view; its turn is left as it is.
void MoveToPositionToRenderBounds(engine::CameraComponent& camera, float paddingValue,
                                  const engine::Bounds& bound);
// The distance that step uses, for a vertical field of view in degrees and an aspect ratio.
float FramingDistance(float fieldOfView, float aspect, float paddingValue, engine::Vec3 size);

} // namespace TQGameplay::CameraUtils
