#pragma once
// Progress rewards: each completed level adds a percentage (remote settings, per completion index or
// the default) to the next locked item of a collection; at 100 % the pop-up offers the item, claimed
// (after a rewarded video, when the settings ask for one) or declined, which skips it for good and
// starts the next item at 0. The manager holds the rules and the saved progress
// ("progress_reward_current_progress" + the item's id, percent); PopUpProgressReward runs the offer.
//
// The collection is an IProgressRewardable beside the manager on its object, else the cosmetics.
//
//     ProgressRewardManager::Instance()->TryDoUnlockFlow(levelsCompleted, [](Result r) { ... });
#include "game/core/SceneSingleton.h"
#include "game/core/events/GameplayDelegate.h"

#include <functional>
#include <string>

namespace TQGameSettings {
struct ProgressRewardSettings;
}

namespace TQGameplay {

class IProgressRewardable;

class ProgressRewardManager : public SceneSingleton<ProgressRewardManager> {
    WC_TYPE_NAME(ProgressRewardManager)
public:
    static constexpr float TARGET_PERCENT = 100.0f;
    // GetUnlockByIndex when the settings add nothing: the item never unlocks.
    static constexpr int NEVER = -1;

    enum class Result : int {
        AdRewardShown = 0,
        RewardRejected = 1,
        RewardInProgress = 2,
        PopupNotShown = 3
    };
    using ResultCallback = std::function<void(Result)>;

    using FillEndedDelegate = GameplayDelegate<const std::string&, bool>;
    using ItemDelegate = GameplayDelegate<const std::string&>;
    using BasicDelegate = GameplayDelegate<>;
    static void SubscribeItemFillStartedEvent(const BasicDelegate& callback);
    static void UnsubscribeItemFillStartedEvent(const BasicDelegate& callback);
    static void SendItemFillStartedEvent();
    // (clientID, unlocked)
    static void SubscribeItemFillEndedEvent(const FillEndedDelegate& callback);
    static void UnsubscribeItemFillEndedEvent(const FillEndedDelegate& callback);
    static void SendItemFillEndedEvent(const std::string& clientID, bool unlocked);
    static void SubscribeItemAtTargetPercent(const ItemDelegate& callback);
    static void UnsubscribeItemAtTargetPercent(const ItemDelegate& callback);
    static void SendItemAtTargetPercent(const std::string& clientID);

    // Shows the pop-up for the next item when the feature is on and something is left to earn. While
    // a pop-up is showing nothing happens and the callback is not called; otherwise, when no pop-up
    // comes, the callback hears PopupNotShown at once.
    void TryDoUnlockFlow(int levelForOverride, ResultCallback callback);

    bool IsEnabled() const;
    IProgressRewardable* ProgressRewardable() const { return m_progressRewardable; }
    // For tests and the showcase: another collection (null: back to the default).
    void SetProgressRewardable(IProgressRewardable* rewardable);

    float GetRewardProgressFromClientID(const std::string& clientID) const;
    void SetNewProgressForClientID(const std::string& clientID, float progress);
    bool HasProgressedEnoughToUnlock(const std::string& clientID) const;
    void UserSkippedReward(const std::string& clientID);

    int GetDefaultReward() const;
    // The override of that completion index when there is one (>= 0), else the default.
    int GetRewardIncreaseForLevel(int levelCompletionIndex) const;
    // Level completions needed until the item at `index` of the reward order unlocks; NEVER when the
    // settings stop adding before it does.
    int GetUnlockByIndex(int index) const;

    static const TQGameSettings::ProgressRewardSettings& Settings();

protected:
    void Init() override;

private:
    IProgressRewardable* m_progressRewardable = nullptr;
};

} // namespace TQGameplay
