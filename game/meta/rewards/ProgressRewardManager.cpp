/*
 * Decides whether a reward offer is shown, how much each level adds, and where an item's progress
 * is kept. TryDoUnlockFlow opens the pop-up and hands it the callback; the item display then reads
 * the increase and the saved progress from here and writes the new value back. The fill and target
 * events are static, so senders and listeners need no manager instance. Settings are read anew on
 * each call and not cached here.
 */
#include "game/meta/rewards/ProgressRewardManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/core/events/GameplayEvent.h"
#include "game/meta/cosmetics/CosmeticManager.h"
#include "game/meta/rewards/IProgressRewardable.h"
#include "game/meta/rewards/PopUpProgressReward.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/settings/GameSettings.h"
#include "game/persistence/store/SaveKeys.h"

#include <algorithm>

namespace TQGameplay {

WC_REGISTER_COMPONENT(ProgressRewardManager);

namespace {
// constinit makes these ready before any dynamic initialisation, so there is no start-up order to
// mind when subscribing.
constinit GameplayEvent<> g_itemFillStarted{"ItemFillStartedEvent"};
constinit GameplayEvent<const std::string&, bool> g_itemFillEnded{"ItemFillEndedEvent"};
constinit GameplayEvent<const std::string&> g_itemAtTargetPercent{"ItemAtTargetPercent"};
} // namespace

void ProgressRewardManager::SubscribeItemFillStartedEvent(const BasicDelegate& callback) {
    g_itemFillStarted.Subscribe(callback);
}
void ProgressRewardManager::UnsubscribeItemFillStartedEvent(const BasicDelegate& callback) {
    g_itemFillStarted.Unsubscribe(callback);
}
void ProgressRewardManager::SendItemFillStartedEvent() {
    if (g_itemFillStarted.ListenerCount() > 0) {
        g_itemFillStarted.Raise();
    }
}
void ProgressRewardManager::SubscribeItemFillEndedEvent(const FillEndedDelegate& callback) {
    g_itemFillEnded.Subscribe(callback);
}
void ProgressRewardManager::UnsubscribeItemFillEndedEvent(const FillEndedDelegate& callback) {
    g_itemFillEnded.Unsubscribe(callback);
}
void ProgressRewardManager::SendItemFillEndedEvent(const std::string& clientID, bool unlocked) {
    if (g_itemFillEnded.ListenerCount() > 0) {
        g_itemFillEnded.Raise(clientID, unlocked);
    }
}
void ProgressRewardManager::SubscribeItemAtTargetPercent(const ItemDelegate& callback) {
    g_itemAtTargetPercent.Subscribe(callback);
}
void ProgressRewardManager::UnsubscribeItemAtTargetPercent(const ItemDelegate& callback) {
    g_itemAtTargetPercent.Unsubscribe(callback);
}
void ProgressRewardManager::SendItemAtTargetPercent(const std::string& clientID) {
    if (g_itemAtTargetPercent.ListenerCount() > 0) {
        g_itemAtTargetPercent.Raise(clientID);
    }
}

const TQGameSettings::ProgressRewardSettings& ProgressRewardManager::Settings() {
    return Corvane::GetGameSettings().gameplaySettings.progressRewardSettings;
}

// Null asks for the default search, so a collection is chosen before any flow is tried.
void ProgressRewardManager::Init() {
    SetProgressRewardable(nullptr);
}

void ProgressRewardManager::SetProgressRewardable(IProgressRewardable* rewardable) {
    if (!rewardable) {
        // A collection beside the manager wins over the default one.
        for (const auto& component : GetGameObject()->GetComponentList()) {
            // The interface is not a base of Component, hence the dynamic cast; the first match in
            // the component list is taken.
            if (auto* beside = dynamic_cast<IProgressRewardable*>(component.get())) {
                rewardable = beside;
                break;
            }
        }
    }
    // Should there be no cosmetics either, the field stays null and TryDoUnlockFlow answers
    // PopupNotShown.
    m_progressRewardable = rewardable ? rewardable : CosmeticManager::Instance();
}

void ProgressRewardManager::TryDoUnlockFlow(int levelForOverride, ResultCallback callback) {
    IProgressRewardable* collection = m_progressRewardable;
    if (collection && !collection->HasUnlockedAllProgressRewardItems()) {
        if (PopUpProgressReward::IsShowing()) {
            return;
        }
        if (IsEnabled()) {
            if (PopUpProgressReward* popUp =
                    TQCore::UI::PopUpBase::ShowPopup<PopUpProgressReward>(PopUpProgressReward::PREFAB_NAME)) {
                // The callback is moved only once a pop-up exists. If showing it failed, control
                // falls through with the callback intact and it is called below.
                popUp->Config(levelForOverride, std::move(callback));
                return;
            }
        }
    }
    if (callback) {
        callback(Result::PopupNotShown);
    }
}

bool ProgressRewardManager::IsEnabled() const {
    return Settings().isEnabled;
}

float ProgressRewardManager::GetRewardProgressFromClientID(const std::string& clientID) const {
    // The item's id is part of the key, so each item has its own progress; one never saved reads
    // as 0.
    return Corvane::GetFloat(SaveKeys::PROGRESS_REWARD_CURRENT_PROGRESS, 0.0f, clientID);
}

void ProgressRewardManager::SetNewProgressForClientID(const std::string& clientID, float progress) {
    Corvane::SetFloat(SaveKeys::PROGRESS_REWARD_CURRENT_PROGRESS, progress, clientID);
}

bool ProgressRewardManager::HasProgressedEnoughToUnlock(const std::string& clientID) const {
    return GetRewardProgressFromClientID(clientID) >= TARGET_PERCENT;
}

void ProgressRewardManager::UserSkippedReward(const std::string& clientID) {
    SetNewProgressForClientID(clientID, 0.0f);
}

int ProgressRewardManager::GetDefaultReward() const {
    return Settings().progressTowardsRewardDefault;
}

int ProgressRewardManager::GetRewardIncreaseForLevel(int levelCompletionIndex) const {
    const std::vector<std::int32_t>& overrides = Settings().progressTowardsRewardOverride;
    // A negative override means "use the default", while 0 is a real value that adds nothing. With
    // overrides {50, -1} and default 20, index 0 gives 50, and indexes 1 and 2 give 20.
    if (levelCompletionIndex >= 0 && levelCompletionIndex < static_cast<int>(overrides.size()) &&
        overrides[static_cast<std::size_t>(levelCompletionIndex)] >= 0) {
        return overrides[static_cast<std::size_t>(levelCompletionIndex)];
    }
    return GetDefaultReward();
}

// Replays completions from the first level. With overrides {50, -1} and default 20, item 0 takes
// 50+20+20+20, so index 0 returns 4; item 1 takes five more at 20, so index 1 returns 9. A
// negative index returns 0.
int ProgressRewardManager::GetUnlockByIndex(int index) const {
    const int overrides = static_cast<int>(Settings().progressTowardsRewardOverride.size());
    int completion = 0;
    for (int item = 0; item <= index; ++item) {
        // Each item starts again from 0: the 10 above 100 in that example is lost, just as the
        // fill caps at the target.
        int sum = 0;
        while (sum < TARGET_PERCENT) {
            // Past the overrides only the default is added: nothing positive left means never.
            if (completion >= overrides && GetDefaultReward() <= 0) {
                return NEVER;
            }
            sum += GetRewardIncreaseForLevel(completion);
            ++completion;
        }
    }
    return completion;
}

} // namespace TQGameplay
