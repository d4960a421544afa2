/*
 * Two gameplay events drive one delayed routine. A building report starts Zoom when no zoom is
 * running, the vehicle is not full and the required areas are built; Zoom waits, asks the camera
 * for the overview shot, waits out the hold and clears its state. A full-vehicle report stops a
 * pending routine and shuts out later ones, since nothing here resets m_vehicleFull.
 */
#include "game/tutorial/guide/CameraZoomPromptController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "game/core/GameManager.h"
#include "game/core/camera/CameraController.h"
#include "game/core/events/GameplayEvents.h"
#include "game/purchasing/PurchaseArea.h"

#include <algorithm>

WC_REGISTER_COMPONENT(CameraZoomPromptController);

using GE = GameplayEvents;

void CameraZoomPromptController::Fields(engine::FieldSet& f) {
    f.Field("m_requiredBuildsBeforeZoom", m_requiredBuildsBeforeZoom);
    f.Field("m_delayBeforeZoom", m_delayBeforeZoom);
    f.Field("m_zoomHoldTime", m_zoomHoldTime);
}

void CameraZoomPromptController::Awake() {
    GE::SubscribeBuildingBuiltEvent(
        GE::BasicDelegate::Bind(this, &CameraZoomPromptController::GameplayEvents_BuildingBuiltEvent));
    GE::SubscribeVehicleFullEvent(
        GE::BasicDelegate::Bind(this, &CameraZoomPromptController::GameplayEvents_VehicleFullEvent));
    m_subscribed = true;
}

void CameraZoomPromptController::OnDestroy() {
    // Set only by Awake, so delegates are removed only if they were added.
    if (!m_subscribed) {
        return;
    }
    GE::UnsubscribeBuildingBuiltEvent(
        GE::BasicDelegate::Bind(this, &CameraZoomPromptController::GameplayEvents_BuildingBuiltEvent));
    GE::UnsubscribeVehicleFullEvent(
        GE::BasicDelegate::Bind(this, &CameraZoomPromptController::GameplayEvents_VehicleFullEvent));
    m_subscribed = false;
}

void CameraZoomPromptController::SetRequiredBuilds(std::vector<PurchaseArea*> areas) {
    m_requiredBuildsBeforeZoom.assign(areas.begin(), areas.end());
}

void CameraZoomPromptController::SetTimes(float delayBeforeZoom, float zoomHoldTime) {
    m_delayBeforeZoom = delayBeforeZoom;
    m_zoomHoldTime = zoomHoldTime;
}

bool CameraZoomPromptController::RequiredBuilt() const {
    // An empty list passes. A handle that no longer resolves counts as not built and holds the
    // zoom back.
    return std::all_of(m_requiredBuildsBeforeZoom.begin(), m_requiredBuildsBeforeZoom.end(),
                       [](const engine::Handle<PurchaseArea>& handle) {
                           PurchaseArea* area = handle.Get();
                           return area && area->GetPurchaseLevel() > 0;
                       });
}

void CameraZoomPromptController::GameplayEvents_BuildingBuiltEvent() {
    if (m_isZooming || m_vehicleFull || !RequiredBuilt()) {
        return;
    }
    // Raised before the first wait, so reports during the delay are refused too: with a delay of 1
    // and a hold of 2, for about 3 seconds.
    m_isZooming = true;
    m_zoom = StartRoutine(Zoom());
}

void CameraZoomPromptController::GameplayEvents_VehicleFullEvent() {
    m_vehicleFull = true;
    // A zoom still waiting to start would take the camera off the departing vehicle.
    if (m_zoom) {
        StopRoutine(m_zoom);
        m_zoom = {};
    }
    // A stopped Zoom never reaches its own reset, so the flag is lowered here.
    m_isZooming = false;
}

engine::Routine CameraZoomPromptController::Zoom() {
    co_await engine::WaitSeconds{m_delayBeforeZoom};
    // Looked up after the wait, because the manager may have gone meanwhile. Without a camera the
    // hold still runs.
    CameraController* camera =
        GameManager::Exist() ? GameManager::Instance()->GetCameraController() : nullptr;
    if (camera) {
        camera->SwitchToOverviewCamera(m_zoomHoldTime);
    }
    co_await engine::WaitSeconds{m_zoomHoldTime};
    m_isZooming = false;
    // Emptied so that a later full-vehicle report does not try to stop a finished routine.
    m_zoom = {};
}
