#pragma once
// Times the stage's mystery-box drops: the first after "mysteryBoxStartingDropTimeMS", each later one
// "timeMSBetweenMysteryBoxDrops" after the previous box was opened, so at most one box of this
// station waits on the ground. While no drop point is free (or there is no reward to offer) it looks
// again every MS_CHECK_FOR_DROP_TIME. The timers are the stage's: they start again with the stage.
//
// Authored: "m_packageDropController" (the drop points and the box template).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class PackageDropController;
class RewardController;

class MysteryBoxStation : public engine::Component {
    WC_TYPE_NAME(MysteryBoxStation)
public:
    static constexpr int MS_CHECK_FOR_DROP_TIME = 10000;

    void Fields(engine::FieldSet& f) override;
    void Start() override;

    void SetDropController(PackageDropController* controller) { m_packageDropController = controller; }

private:
    engine::Routine WaitThenDrop(float seconds);
    void TryDrop();
    engine::Routine CheckForDrop();
    // A free drop point and a reward to put in the box.
    bool CanDrop() const;
    void OnBoxOpened();
    RewardController* Rewards() const;

    engine::Handle<PackageDropController> m_packageDropController;
};
