/*
 * Runs one offer from opening to a single answer for whoever opened it. Config stores the
 * callback, starts the fill on the item display and picks the item; the end of the fill calls
 * ProgressFlowComplete, which either starts the still-locked wait or shows the claim. The claim,
 * the decline and the still-locked wait all end in CloseWithResult. m_answered lets just one of
 * claim and decline count, m_watching holds back a second video request, and m_resultSent keeps
 * the callback to one call even when OnDestroy follows a normal close.
 */
#include "game/meta/rewards/PopUpProgressReward.h"

// Button.h holds a handle to Graphic and does not include it.
#include "engine/ui/Graphic.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/meta/rewards/IProgressRewardable.h"
#include "game/meta/rewards/InventoryItemData.h"
#include "game/meta/rewards/ProgressRewardAnalytics.h"
#include "game/meta/rewards/ProgressRewardItem.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/settings/GameSettings.h"

namespace TQGameplay {

WC_REGISTER_COMPONENT(PopUpProgressReward);

namespace {
engine::ui::Button* ButtonOf(const engine::Handle<engine::GameObject>& object) {
    return object ? object->GetComponentInChildren<engine::ui::Button>(true) : nullptr;
}
// Null without a manager or without a collection, so each caller tests the result before using it.
IProgressRewardable* Collection() {
    ProgressRewardManager* manager = ProgressRewardManager::Instance();
    return manager ? manager->ProgressRewardable() : nullptr;
}
} // namespace

void PopUpProgressReward::Fields(engine::FieldSet& f) {
    f.Field("m_progressRewardItem", m_progressRewardItem);
    f.Field("m_rewardedVideoButton", m_rewardedVideoButton);
    f.Field("m_noThanksButton", m_noThanksButton);
    f.Field("m_rewardAdSuccessCloseDelayInSeconds", m_rewardAdSuccessCloseDelayInSeconds);
    f.Field("m_iconImage", m_iconImage);
}

void PopUpProgressReward::Awake() {
    m_claim.Listen(ButtonOf(m_rewardedVideoButton), this, &PopUpProgressReward::OnRewardedVideoPressed);
    m_decline.Listen(ButtonOf(m_noThanksButton), this, &PopUpProgressReward::OnNoThanksPressed);
}

void PopUpProgressReward::OnDestroy() {
    // Gone without its own close (the scene going): the opener still hears the end of the flow.
    SendResult(Result::RewardInProgress);
    // The flag is static and outlives the pop-up: left true, it would make TryDoUnlockFlow return
    // early for later levels.
    s_isShowing = false;
    PopUpBase::OnDestroy();
}

void PopUpProgressReward::Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

std::string PopUpProgressReward::ClientID() const {
    return m_itemToUnlock ? m_itemToUnlock->clientID : std::string();
}

void PopUpProgressReward::Config(int levelForOverride, ProgressRewardManager::ResultCallback callback) {
    m_levelCompleteCallback = std::move(callback);
    s_isShowing = true;
    Show(m_rewardedVideoButton, false);
    Show(m_noThanksButton, false);
    // The item display is configured before the lookup below: it may skip an item found already
    // full, and the pop-up must then pick the item that follows, the same one the display fills.
    if (ProgressRewardItem* item = m_progressRewardItem.Get()) {
        item->Config(levelForOverride, this);
    }
    IProgressRewardable* collection = Collection();
    m_itemToUnlock = collection ? collection->GetNextProgressRewardUnlock() : nullptr;
    if (m_itemToUnlock) {
        m_itemToUnlock->displayImage.ApplyTo(m_iconImage.Get());
    }
    // Without a display no fill runs and nobody would report its end, so the pop-up takes the
    // still-locked path itself and still closes.
    if (!m_progressRewardItem) {
        ProgressFlowComplete(false);
    }
}

void PopUpProgressReward::ProgressFlowComplete(bool hasUnlocked) {
    if (!hasUnlocked) {
        StartRoutine(StillLockedFlow());
        return;
    }
    Show(m_rewardedVideoButton, true);
    Corvane::IncreaseRewardAdOfferedCount();
    ProgressRewardManager::SendItemAtTargetPercent(ClientID());
    if (ProgressRewardManager::Settings().useRewardAd) {
        // The handle is kept so that a claim made during the wait can stop the routine.
        m_unlockedFlow = StartRoutine(UnlockedFlow());
        return;
    }
    // No video to watch: the item is given at once and the decline stays for show only.
    Show(m_rewardedVideoButton, false);
    OnRewardVideoComplete();
    // Comes after OnRewardVideoComplete, which hides both buttons. A press would change nothing,
    // since m_answered is already set.
    Show(m_noThanksButton, true);
}

engine::Routine PopUpProgressReward::StillLockedFlow() {
    const std::int64_t ms = ProgressRewardManager::Settings().stillLockedContinueTime;
    // The setting is in milliseconds: 1500 waits 1.5 s, while 0 falls back to CONTINUE_DELAY.
    co_await engine::WaitRealSeconds{ms == 0 ? CONTINUE_DELAY : static_cast<float>(ms) / 1000.0f};
    CloseWithResult(Result::RewardInProgress);
}

engine::Routine PopUpProgressReward::UnlockedFlow() {
    // Milliseconds again, but with no fallback: 3000 waits 3 s and 0 asks for no delay.
    co_await engine::WaitRealSeconds{
        static_cast<float>(ProgressRewardManager::Settings().timeBeforeNoThanksShown) / 1000.0f};
    Show(m_noThanksButton, true);
}

void PopUpProgressReward::OnRewardedVideoPressed() {
    if (m_answered || m_watching) {
        return;
    }
    // Set before the request: the ad service may answer inside the call.
    m_watching = true;
    // The callbacks hold a handle instead of this, because the pop-up may be gone when the video
    // ends; Get then gives null and the answer is dropped.
    engine::Handle<PopUpProgressReward> self(this);
    Corvane::ShowRewardAd(
        ProgressRewardManager::Settings().adLocation,
        [self] {
            if (PopUpProgressReward* popUp = self.Get()) {
                popUp->m_watching = false;
                popUp->OnRewardVideoComplete();
            }
        },
        [self] {
            if (PopUpProgressReward* popUp = self.Get()) {
                // No reward, but the offer stays open: with the flag cleared the claim button can
                // be pressed again.
                popUp->m_watching = false;
            }
        });
}

void PopUpProgressReward::OnRewardVideoComplete() {
    if (m_answered) {
        return;
    }
    m_answered = true;
    const std::string id = ClientID();
    // Without an item there is nothing to unlock, yet the outcome is still reported and the pop-up
    // still closes.
    if (!id.empty()) {
        if (IProgressRewardable* collection = Collection()) {
            collection->UnlockItemWithClientId(id, ProgressRewardManager::Settings().equipAfterRV);
        }
    }
    ProgressRewardAnalytics::Send(id, true);
    // A claim before the delay has run out would otherwise see the decline button appear during
    // the closing wait.
    if (m_unlockedFlow) {
        StopRoutine(m_unlockedFlow);
        m_unlockedFlow = {};
    }
    std::vector<engine::ui::Button*> buttons;
    GetGameObject()->GetComponentsInChildren(buttons, true);
    for (engine::ui::Button* button : buttons) {
        button->SetInteractable(false);
    }
    Show(m_rewardedVideoButton, false);
    Show(m_noThanksButton, false);
    StartRoutine(CloseAfter(m_rewardAdSuccessCloseDelayInSeconds, Result::AdRewardShown));
}

void PopUpProgressReward::OnNoThanksPressed() {
    if (m_answered) {
        return;
    }
    m_answered = true;
    const std::string id = ClientID();
    ProgressRewardAnalytics::Send(id, false);
    if (IProgressRewardable* collection = Collection()) {
        collection->SkipItemWithClientId(id);
    }
    // The collection passes over the item, while the manager sets its saved progress back to 0.
    if (ProgressRewardManager* manager = ProgressRewardManager::Instance()) {
        manager->UserSkippedReward(id);
    }
    CloseWithResult(Result::RewardRejected);
}

engine::Routine PopUpProgressReward::CloseAfter(float seconds, Result result) {
    co_await engine::WaitSeconds{seconds};
    CloseWithResult(result);
}

void PopUpProgressReward::SendResult(Result result) {
    if (m_resultSent) {
        return;
    }
    // Set before the callback runs, so a call that comes back here from inside it ends at the
    // check above.
    m_resultSent = true;
    // The callback is moved to a local, so it stays alive while it runs even if the pop-up does
    // not. An empty one is passed over, but the result still counts as sent.
    if (ProgressRewardManager::ResultCallback callback = std::move(m_levelCompleteCallback)) {
        m_levelCompleteCallback = nullptr;
        callback(result);
    }
}

void PopUpProgressReward::CloseWithResult(Result result) {
    // The opener hears the result before the pop-up closes, so IsShowing is still true inside the
    // callback.
    SendResult(result);
    Close();
}

ProgressRewardItem* PopUpProgressReward::GetItemDisplay() const {
    return m_progressRewardItem.Get();
}

bool PopUpProgressReward::IsOfferShown() const {
    return m_rewardedVideoButton && m_rewardedVideoButton->IsActiveInHierarchy();
}

bool PopUpProgressReward::IsDeclineShown() const {
    return m_noThanksButton && m_noThanksButton->IsActiveInHierarchy();
}

} // namespace TQGameplay
