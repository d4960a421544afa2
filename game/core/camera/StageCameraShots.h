#pragma once
// A stage's own framing of the rig's fixed shots: where the start, end and overview shots stand for
// this site (a long road needs a higher, farther overview than a square yard). The shots live in the
// main scene; when the stage starts this moves them onto its own points, and when the stage goes it
// puts them back, so a stage without one films from the rig's defaults.
//
// Authored: "m_start", "m_end", "m_overview" (transforms of the stage; an empty one leaves that shot
// where it is).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/camera/CameraController.h"

#include <vector>

class StageCameraShots : public engine::Component {
    WC_TYPE_NAME(StageCameraShots)
public:
    void Fields(engine::FieldSet& f) override;
    void Start() override;
    void OnDestroy() override;

    // The transform this stage authors for that kind of shot; null when it leaves it alone.
    engine::Transform* PointFor(CameraController::VirtualCameraType type) const;

private:
    struct Moved {
        engine::Handle<engine::Transform> shot;
        engine::Vec3 position;
        engine::Quat rotation;
    };

    engine::Handle<engine::Transform> m_start;
    engine::Handle<engine::Transform> m_end;
    engine::Handle<engine::Transform> m_overview;
    std::vector<Moved> m_moved;
};
