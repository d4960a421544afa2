/*
 * Runs a repeating cycle of waiting, dropping a box and waiting for it to be opened. Start begins
 * the first wait, TryDrop either drops or hands over to the polling routine, and the opened
 * callback starts the next wait. Each step starts just one successor, which keeps two drop cycles
 * from running side by side.
 */
#include "game/machines/mysterybox/MysteryBoxStation.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/GameManager.h"
#include "game/machines/mysterybox/RewardController.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/settings/GameSettings.h"
#include "game/vehicles/drops/PackageDropController.h"

WC_REGISTER_COMPONENT(MysteryBoxStation);

namespace {
float Seconds(std::int64_t ms) {
    // Converts milliseconds, so 2500 becomes 2.5; zero or a negative setting means no delay.
    return ms > 0 ? static_cast<float>(ms) / 1000.0f : 0.0f;
}
} // namespace

void MysteryBoxStation::Fields(engine::FieldSet& f) {
    f.Field("m_packageDropController", m_packageDropController);
}

void MysteryBoxStation::Start() {
    const auto& box = Corvane::GetGameSettings().gushwellSettings.mysteryBoxSettings;
    StartRoutine(WaitThenDrop(Seconds(box.mysteryBoxStartingDropTimeMS)));
}

RewardController* MysteryBoxStation::Rewards() const {
    RewardController* rewards =
        GameManager::Exist() ? GameManager::Instance()->GetRewardController() : nullptr;
    if (!rewards) {
        // The stage's own controller, when it has not taken the game manager's slot (tools, tests).
        rewards = engine::World::Current().FindObjectOfType<RewardController>();
    }
    return rewards;
}

bool MysteryBoxStation::CanDrop() const {
    PackageDropController* controller = m_packageDropController.Get();
    RewardController* rewards = Rewards();
    // A box with nothing to offer would open onto no reward.
    return controller && controller->CanDrop() && rewards && rewards->HasRewards();
}

engine::Routine MysteryBoxStation::WaitThenDrop(float seconds) {
    co_await engine::WaitSeconds{seconds};
    TryDrop();
}

void MysteryBoxStation::TryDrop() {
    if (!CanDrop()) {
        // Polling takes over from here and calls TryDrop again itself, so this call must not go on
        // to drop.
        StartRoutine(CheckForDrop());
        return;
    }
    engine::Handle<MysteryBoxStation> self(this);
    // CanDrop has just confirmed that the controller handle resolves, which is why it is used here
    // without a check.
    m_packageDropController->DropNewPackage([self] {
        if (MysteryBoxStation* station = self.Get()) {
            station->OnBoxOpened();
        }
    });
}

engine::Routine MysteryBoxStation::CheckForDrop() {
    while (!CanDrop()) {
        // 10000 ms makes this a 10 second pause between checks.
        co_await engine::WaitSeconds{static_cast<float>(MS_CHECK_FOR_DROP_TIME) / 1000.0f};
    }
    // Nothing suspends between the last CanDrop and this call, so TryDrop normally goes straight
    // to the drop.
    TryDrop();
}

void MysteryBoxStation::OnBoxOpened() {
    // The settings are read anew for each box, so a changed interval applies from the next wait
    // on, not to one already running.
    const auto& box = Corvane::GetGameSettings().gushwellSettings.mysteryBoxSettings;
    StartRoutine(WaitThenDrop(Seconds(box.timeMSBetweenMysteryBoxDrops)));
}
