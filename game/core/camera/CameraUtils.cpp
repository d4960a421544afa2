/*
 * Turns a set of points or boxes into a camera position that shows them. Both PositionCamera
 * overloads build one world-space box and pass it to MoveToPositionToRenderBounds, which reads the
 * lens, asks FramingDistance how far back to stand and moves the camera's transform. Nothing is
 * kept between calls, so a changed lens or box needs a new call.
 */
#include "game/core/camera/CameraUtils.h"

#include "engine/core/Transform.h"
#include "engine/render/components/CameraComponent.h"

#include <algorithm>
#include <cmath>

namespace TQGameplay::CameraUtils {

namespace {
constexpr float DEG_TO_RAD = 0.017453292f;
} // namespace

bool PlayingOnLargeDevice() {
    const engine::Vec2 screen = engine::CameraComponent::ScreenSize();
    // The width test comes first so that a zero width gives false and is never divided by. A 1080
    // x 2400 screen gives 2.22 and true; 1080 x 1920 gives 1.78 and false.
    return screen.x > 0 && screen.y / screen.x > STANDARD_ASPECT;
}

void PositionCamera(engine::CameraComponent& camera, const std::vector<engine::Transform*>& objects,
                    engine::Vec3 origin, float paddingValue) {
    // The origin stays in the box however far off the objects are, and an empty list frames that
    // point alone.
    engine::Bounds box{origin, origin};
    for (const engine::Transform* t : objects) {
        if (t) {
            box.Encapsulate(t->GetPosition());
        }
    }
    MoveToPositionToRenderBounds(camera, paddingValue, box);
}

void PositionCamera(engine::CameraComponent& camera, const std::vector<engine::Bounds>& bounds,
                    engine::Vec3 origin, float paddingValue) {
    engine::Bounds box{origin, origin};
    for (const engine::Bounds& b : bounds) {
        box.Encapsulate(b);
    }
    MoveToPositionToRenderBounds(camera, paddingValue, box);
}

// For 60 degrees, aspect 1, padding 1 and size (4, 2, 0), vertical is 2 / tan 30 = 3.46 and
// horizontal 3 / tan 30 = 5.20. The larger, 5.20, is returned because it satisfies both.
float FramingDistance(float fieldOfView, float aspect, float paddingValue, engine::Vec3 size) {
    const float vertical = (2 * paddingValue + size.y) * 0.5f / std::tan(fieldOfView * 0.5f * DEG_TO_RAD);
    // The horizontal half-angle is taken as fov x aspect / 2 degrees, as the library does.
    const float horizontal =
        (2 * paddingValue + size.x) * 0.5f / std::tan(fieldOfView * aspect * 0.5f * DEG_TO_RAD);
    return std::max(horizontal, vertical);
}

void MoveToPositionToRenderBounds(engine::CameraComponent& camera, float paddingValue,
                                  const engine::Bounds& bound) {
    const engine::Camera lens = camera.GetCamera();
    const float distance = FramingDistance(lens.fieldOfView, lens.Aspect(), paddingValue, bound.Size());
    engine::Transform* t = camera.GetTransform();
    t->SetPosition(bound.Center() - t->Forward() * distance);
}

} // namespace TQGameplay::CameraUtils
