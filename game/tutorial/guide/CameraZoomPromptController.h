#pragma once
// Shows the player the wider site: once every authored purchase area has been built (none counts
// as built), each building report that comes while no zoom is running sends the camera to its
// overview shot for m_zoomHoldTime, after m_delayBeforeZoom. Nothing zooms once the stage's vehicle
// is full: the camera stays on the departure.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <vector>

class PurchaseArea;

class CameraZoomPromptController : public engine::Component {
    WC_TYPE_NAME(CameraZoomPromptController)
public:
    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void OnDestroy() override;

    bool IsZooming() const { return m_isZooming; }
    void SetRequiredBuilds(std::vector<PurchaseArea*> areas);
    void SetTimes(float delayBeforeZoom, float zoomHoldTime);

    void GameplayEvents_BuildingBuiltEvent();
    void GameplayEvents_VehicleFullEvent();

private:
    bool RequiredBuilt() const;
    engine::Routine Zoom();

    std::vector<engine::Handle<PurchaseArea>> m_requiredBuildsBeforeZoom;
    float m_delayBeforeZoom = 0;
    float m_zoomHoldTime = 2;
    bool m_isZooming = false;
    bool m_vehicleFull = false;
    engine::RoutineHandle m_zoom;
    bool m_subscribed = false;
};
