#pragma once
// Times the extra-resources crates: the first MS_BEFORE_INITIAL_SHOW after the stage starts, each
// later one "timeMSBetweenExtraResourcesShown" after the previous crate was opened. No crate falls
// while the "extra_resources" rewarded video could not be shown, not even the free one. With every
// drop point taken it takes away the crates whose goods have all been picked up, and looks again
// every WAIT_CAN_DROP_SECONDS.
//
// Authored: "m_dropController" (its template is an ExtraResourcesDropZone).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <cstdint>

class PackageDropController;

class ExtraResourcesStation : public engine::Component {
    WC_TYPE_NAME(ExtraResourcesStation)
public:
    static constexpr std::int64_t MS_BEFORE_INITIAL_SHOW = 20000;
    static constexpr float WAIT_CAN_DROP_SECONDS = 20.0f;

    void Fields(engine::FieldSet& f) override;
    void Start() override;

    // Waits the time, then for a moment the video could be shown, then drops.
    engine::Routine WaitMSBeforeDrop(std::int64_t timeInMS);
    void OnRewardAdAvailable();
    engine::Routine WaitCanDrop();
    // The crate's opened callback.
    void OnDropRVComplete();

    void SetDropController(PackageDropController* controller) { m_dropController = controller; }

private:
    void DropNow();
    // Takes away every crate on the ground whose goods have all been picked up.
    void ReleaseEmptiedCrates();

    engine::Handle<PackageDropController> m_dropController;
};
