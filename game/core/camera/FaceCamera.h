#pragma once
// Keeps an object upright with its forward direction pointing horizontally away from the main camera
// (labels and signs that should read from where the camera stands).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class CameraComponent;
}

class FaceCamera : public engine::Component {
    WC_TYPE_NAME(FaceCamera)
public:
    void Start() override;
    void Update() override;

    // Forward (-d.x, 0, -d.z) for d = camera - own position; false, leaving the turn alone, when the
    // camera stands straight above or on the object.
    static bool FacingAwayFrom(engine::Vec3 cameraPosition, engine::Vec3 ownPosition, engine::Quat& rotation);

private:
    engine::Handle<engine::CameraComponent> m_mainCamera;
};
