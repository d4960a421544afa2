/*
 * Turns the object each frame to match where the camera stands. Start looks the camera up once,
 * and Update writes the rotation only when FacingAwayFrom returns true.
 */
#include "game/core/camera/FaceCamera.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/components/CameraComponent.h"

WC_REGISTER_COMPONENT(FaceCamera);

void FaceCamera::Start() {
    m_mainCamera = engine::CameraComponent::Main();
}

bool FaceCamera::FacingAwayFrom(engine::Vec3 cameraPosition, engine::Vec3 ownPosition,
                                engine::Quat& rotation) {
    const engine::Vec3 d = cameraPosition - ownPosition;
    // A camera at (0, 5, -10) and an object at the origin give forward (0, 0, 10). Leaving y at
    // zero is what keeps the object upright.
    const engine::Vec3 forward{-d.x, 0, -d.z};
    if (!(forward.Length() > 1e-6f)) {
        return false;
    }
    rotation = engine::Quat::LookRotation(forward);
    return true;
}

void FaceCamera::Update() {
    const engine::CameraComponent* camera = m_mainCamera.Get();
    if (!camera) {
        return;
    }
    engine::Transform* t = GetTransform();
    engine::Quat rotation;
    if (FacingAwayFrom(camera->GetTransform()->GetPosition(), t->GetPosition(), rotation)) {
        t->SetRotation(rotation);
    }
}
