/*
 * Lends the stage's authored poses to the rig's shots for as long as this component lives. Start
 * matches each of the controller's shots to a point by type, records the old pose and overwrites
 * it; OnDestroy plays that record back. The controller must be reachable through the game manager
 * when Start runs, since there is no second attempt.
 */
#include "game/core/camera/StageCameraShots.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "game/core/camera/VirtualCamera.h"

WC_REGISTER_COMPONENT(StageCameraShots);

void StageCameraShots::Fields(engine::FieldSet& f) {
    f.Field("m_start", m_start);
    f.Field("m_end", m_end);
    f.Field("m_overview", m_overview);
}

engine::Transform* StageCameraShots::PointFor(CameraController::VirtualCameraType type) const {
    using T = CameraController::VirtualCameraType;
    switch (type) {
    case T::START:
        return m_start.Get();
    case T::END:
        return m_end.Get();
    case T::OVERVIEW:
        return m_overview.Get();
    // FOLLOW, FOCUS and DRILL end here, so Start neither moves nor records them.
    default:
        return nullptr;
    }
}

void StageCameraShots::Start() {
    CameraController* controller =
        GameManager::Exist() ? GameManager::Instance()->GetCameraController() : nullptr;
    if (!controller) {
        return;
    }
    for (const CameraController::VirtualCameraData& data : controller->GetCameras()) {
        const engine::Transform* point = PointFor(data.GetVirtualCameraType());
        ::VirtualCamera* camera = data.GetVirtualCamera().GetCamera();
        if (!point || !camera) {
            continue;
        }
        engine::Transform* shot = camera->GetTransform();
        // The pose must be recorded before the two setters below, or OnDestroy would put back the
        // stage's own pose.
        m_moved.push_back({shot, shot->GetPosition(), shot->GetRotation()});
        shot->SetPosition(point->GetPosition());
        shot->SetRotation(point->GetRotation());
        // Makes the next UpdateState take the new pose outright, even on a shot with damping.
        camera->SnapToTarget();
    }
}

void StageCameraShots::OnDestroy() {
    // Back to the rig's own framing, in reverse, so a shot moved twice ends where it began.
    for (auto it = m_moved.rbegin(); it != m_moved.rend(); ++it) {
        // If two entries share one camera, the record holds its own pose A and then the first
        // point B. Reversed, B is written first and A last.
        if (engine::Transform* shot = it->shot.Get()) {
            shot->SetPosition(it->position);
            shot->SetRotation(it->rotation);
        }
    }
    m_moved.clear();
}
