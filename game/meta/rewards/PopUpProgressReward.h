#pragma once
// The progress reward pop-up: the item's picture fills by this level's share; below 100 % the pop-up
// waits (the settings' still-locked time, 2 s when 0) and closes with RewardInProgress. At 100 % it
// offers the item: the claim button (a rewarded video when the settings ask for one; without, the
// item is awarded at once) and, after a delay, the decline button. Claimed: the collection unlocks
// the item, then the pop-up closes with AdRewardShown; declined: the item is skipped, its progress
// reset, and the pop-up closes with RewardRejected. Each outcome is reported ("progress_reward").
//
// The opener hears one result; a pop-up that goes without closing itself still answers
// RewardInProgress. The back button does not close it (the flow must give its answer).
//
// Authored: "m_progressRewardItem", "m_rewardedVideoButton", "m_noThanksButton" (objects holding a
// button), "m_rewardAdSuccessCloseDelayInSeconds", "m_iconImage" (optional).
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/meta/rewards/ProgressRewardManager.h"
#include "game/services/PopUpBase.h"
#include "game/util/widgets/ClickListener.h"

namespace engine::ui {
class Image;
}

namespace TQGameplay {

class InventoryItemData;
class ProgressRewardItem;

class PopUpProgressReward : public TQCore::UI::PopUpBase {
    WC_TYPE_NAME(PopUpProgressReward)
public:
    static constexpr const char* PREFAB_NAME = "Prefabs/Popups/PopUpProgressReward";
    static constexpr float CONTINUE_DELAY = 2.0f;
    using Result = ProgressRewardManager::Result;

    static bool IsShowing() { return s_isShowing; }

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void OnDestroy() override;
    bool AllowHardBackButtonPress() const override { return false; }

    void Config(int levelForOverride, ProgressRewardManager::ResultCallback callback);
    // The fill has ended; unlocked says whether the item reached 100 %.
    virtual void ProgressFlowComplete(bool hasUnlocked);
    // The claim: a watched video (or no video needed) awards the item.
    void OnRewardVideoComplete();
    void OnNoThanksPressed();
    // The claim button's press: asks for the video.
    void OnRewardedVideoPressed();

    const InventoryItemData* GetItemToUnlock() const { return m_itemToUnlock; }
    ProgressRewardItem* GetItemDisplay() const;
    bool IsOfferShown() const;
    bool IsDeclineShown() const;

private:
    engine::Routine StillLockedFlow();
    engine::Routine UnlockedFlow();
    engine::Routine CloseAfter(float seconds, Result result);
    // The opener hears one result, the first.
    void SendResult(Result result);
    void CloseWithResult(Result result);
    std::string ClientID() const;
    static void Show(const engine::Handle<engine::GameObject>& object, bool shown);

    engine::Handle<ProgressRewardItem> m_progressRewardItem;
    engine::Handle<engine::GameObject> m_rewardedVideoButton;
    engine::Handle<engine::GameObject> m_noThanksButton;
    float m_rewardAdSuccessCloseDelayInSeconds = 1.0f;
    engine::Handle<engine::ui::Image> m_iconImage;

    const InventoryItemData* m_itemToUnlock = nullptr;
    ProgressRewardManager::ResultCallback m_levelCompleteCallback;
    engine::RoutineHandle m_unlockedFlow;
    bool m_answered = false; // the item was claimed or declined
    bool m_resultSent = false;
    bool m_watching = false;
    ClickListener m_claim;
    ClickListener m_decline;

    inline static bool s_isShowing = false;
};

} // namespace TQGameplay
