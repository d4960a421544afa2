/*
 * Runs a repeating chain: wait, find a free drop point, drop, and start the next wait when the
 * crate reports that it was opened. Each step starts the next one, so no permanent loop or timer
 * is kept. Handles are checked again after waits and in callbacks, since the controller or the
 * station may have gone by then.
 */
#include "game/vehicles/drops/ExtraResourcesStation.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "game/economy/ads/AdLocations.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/settings/GameSettings.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/vehicles/drops/DroppablePackage.h"
#include "game/vehicles/drops/PackageDropController.h"

WC_REGISTER_COMPONENT(ExtraResourcesStation);

void ExtraResourcesStation::Fields(engine::FieldSet& f) {
    f.Field("m_dropController", m_dropController);
}

void ExtraResourcesStation::Start() {
    StartRoutine(WaitMSBeforeDrop(MS_BEFORE_INITIAL_SHOW));
}

engine::Routine ExtraResourcesStation::WaitMSBeforeDrop(std::int64_t timeInMS) {
    // 20000 becomes 20 seconds; zero or a negative time means no delay, though the loop still
    // takes at least one frame because availability starts out false.
    const float seconds = timeInMS > 0 ? static_cast<float>(timeInMS) / 1000.0f : 0.0f;
    float waited = 0;
    // Asked once a frame; the answer of the frame before decides, as the video would be requested then.
    bool available = false;
    // Time keeps adding up while no video is available, so once the delay has passed the first
    // positive answer ends the wait.
    while (waited < seconds || !available) {
        waited += engine::Time::DeltaTime();
        available = Corvane::CanShowRewardAd(AdLocations::Reward::EXTRA_RESOURCES);
        co_await engine::NextFrame{};
    }
    OnRewardAdAvailable();
}

void ExtraResourcesStation::OnRewardAdAvailable() {
    PackageDropController* controller = m_dropController.Get();
    if (controller && controller->CanDrop()) {
        DropNow();
    } else {
        StartRoutine(WaitCanDrop());
    }
}

// Needs a live controller: both callers check it immediately before, with no wait in between.
void ExtraResourcesStation::DropNow() {
    engine::Handle<ExtraResourcesStation> self(this);
    m_dropController->DropNewPackage([self] {
        if (ExtraResourcesStation* station = self.Get()) {
            station->OnDropRVComplete();
        }
    });
}

void ExtraResourcesStation::ReleaseEmptiedCrates() {
    PackageDropController* controller = m_dropController.Get();
    if (!controller) {
        return;
    }
    for (DroppablePackage* crate : controller->GetAllActiveDroppables()) {
        if (crate->CanRecycleZone()) {
            crate->ReleaseDroppable();
        }
    }
}

engine::Routine ExtraResourcesStation::WaitCanDrop() {
    while (true) {
        PackageDropController* controller = m_dropController.Get();
        if (controller && controller->CanDrop()) {
            break;
        }
        ReleaseEmptiedCrates();
        // Checked a second time so that a point freed just now is used at once, not after another
        // 20 seconds.
        controller = m_dropController.Get();
        if (controller && controller->CanDrop()) {
            break;
        }
        co_await engine::WaitSeconds{WAIT_CAN_DROP_SECONDS};
    }
    DropNow();
}

void ExtraResourcesStation::OnDropRVComplete() {
    Corvane::SetBool(SaveKeys::SHOTWN_FTUE_EXTRA_RESOURCES_RV, true);
    const auto& settings = Corvane::GetGameSettings().gushwellSettings.extraResourcesSettings;
    // Restarts the chain; the interval counts from the opening, not from the drop.
    StartRoutine(WaitMSBeforeDrop(settings.timeMSBetweenExtraResourcesShown));
}
