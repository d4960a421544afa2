/*
 * Shows a mystery box reward behind a spinning reel, offers it for a watched video, and reports
 * the outcome to the opener. Config stores the reward and the callback, hides the texts and
 * buttons, and starts the reel; the reel's completion runs OnScrollComplete, which reveals the
 * offer and schedules the close button. A successful video, the close button and the back button
 * meet in ClosePopUp, which plays the despawn state before the callback and Close. The reel, ad
 * and button callbacks hold a handle instead of a bare pointer, so a late answer to a vanished
 * pop-up does nothing.
 */
#include "game/meta/mysterybox/PopUpMysteryBox.h"

#include "engine/core/AnimationStateRequirements.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/economy/boosts/InGameRVOfferedAnalyticsButton.h"
#include "game/meta/mysterybox/SlotMachineScroller.h"
#include "game/persistence/Corvane.h"
#include "game/services/CoreEvents.h"
#include "game/util/animation/AnimationDeadline.h"
#include "game/util/animation/AnimatorHelper.h"

WC_REGISTER_COMPONENT(PopUpMysteryBox);
WC_REQUIRE_ANIMATION_STATES(PopUpMysteryBox, PopUpMysteryBox::ANIM_UI_SPAWN, PopUpMysteryBox::ANIM_UI_IDLE,
                            PopUpMysteryBox::ANIM_UI_DESPAWN);

void PopUpMysteryBox::Fields(engine::FieldSet& f) {
    f.Field("m_animatorHelper", m_animatorHelper);
    f.Field("m_rewardText", m_rewardText);
    f.Field("m_rewardDescriptionText", m_rewardDescriptionText);
    f.Field("m_slotMachineScroller", m_slotMachineScroller);
    f.Field("m_rewardButtonObject", m_rewardButtonObject);
    f.Field("m_closeButton", m_closeButton);
}

void PopUpMysteryBox::SetActive(engine::GameObject* go, bool active) {
    if (go) {
        go->SetActive(active);
    }
}

// Connects the first button found under the object to a member function; a null object or one
// without a button is left unwired. The listener resolves the handle on each press, since the
// button may outlive the pop-up.
void PopUpMysteryBox::WireButton(engine::GameObject* object, void (PopUpMysteryBox::*action)()) {
    engine::ui::Button* button = object ? object->GetComponentInChildren<engine::ui::Button>(true) : nullptr;
    if (!button) {
        return;
    }
    engine::Handle<PopUpMysteryBox> self(this);
    button->OnClick().AddListener([self, action] {
        if (PopUpMysteryBox* popUp = self.Get()) {
            (popUp->*action)();
        }
    });
}

void PopUpMysteryBox::Awake() {
    if (!m_animatorHelper) {
        m_animatorHelper = GetComponent<TQCore::AnimatorHelper>();
    }
    WireButton(m_rewardButtonObject.Get(), &PopUpMysteryBox::OnRVButtonPressed);
    WireButton(m_closeButton.Get(), &PopUpMysteryBox::ClosePopUp);
    // The base's back handling would close without telling the opener; here back means close.
    TQCore::CoreEvents::SubscribeSystemBackPressed(
        TQCore::CoreEvents::BasicDelegate::Bind(this, &PopUpMysteryBox::HandleBack));
    m_backListening = true;
}

void PopUpMysteryBox::OnDestroy() {
    if (m_backListening) {
        TQCore::CoreEvents::UnsubscribeSystemBackPressed(
            TQCore::CoreEvents::BasicDelegate::Bind(this, &PopUpMysteryBox::HandleBack));
        m_backListening = false;
    }
    // Gone without its own close (the stage unloading): the opener still hears the end of it.
    if (ClosedCallback callback = std::move(m_popUpClosedCallback)) {
        // A moved-from std::function may still test as set, so the member is emptied explicitly
        // before the call. DespawnThenClose does the same, and whichever runs first leaves nothing
        // for the other to call.
        m_popUpClosedCallback = nullptr;
        callback(m_rvSuccess);
    }
    PopUpBase::OnDestroy();
}

// The back press reaches every subscriber, so it is acted on only when one pop-up is active and
// this one is counted; with a second pop-up on top, this one stays open.
void PopUpMysteryBox::HandleBack() {
    if (TQCore::UI::PopUpBase::NumPopupsActive() == 1 && IsCounted()) {
        ClosePopUp();
    }
}

// Must run after Awake, which supplies the default animator helper. The callback and the reward
// are stored first because OnScrollComplete may run inside this call when there is no reel or
// controller, and it reads the reward's video id.
void PopUpMysteryBox::Config(const RewardController::RewardData& rewardData,
                             ClosedCallback popUpClosedCallback) {
    m_popUpClosedCallback = std::move(popUpClosedCallback);
    m_activeRewardData = rewardData;
    m_rvSuccess = false;
    if (engine::ui::Text* title = m_rewardText.Get()) {
        title->SetText(rewardData.rewardTitle);
    }
    if (engine::ui::Text* description = m_rewardDescriptionText.Get()) {
        description->SetText(rewardData.rewardDescription);
    }
    if (engine::GameObject* claim = m_rewardButtonObject.Get()) {
        if (auto* offered = claim->GetComponentInChildren<TQGameplay::InGameRVOfferedAnalyticsButton>(true)) {
            offered->SetOfferReward(rewardData.clientID);
        }
    }
    SetActive(m_rewardButtonObject.Get(), false);
    SetActive(m_rewardText ? m_rewardText->GetGameObject() : nullptr, false);
    SetActive(m_rewardDescriptionText ? m_rewardDescriptionText->GetGameObject() : nullptr, false);
    SetActive(m_closeButton.Get(), false);
    if (TQCore::AnimatorHelper* helper = m_animatorHelper.Get()) {
        helper->Play(ANIM_UI_SPAWN);
    }
    RewardController* rewards =
        GameManager::Exist() ? GameManager::Instance()->GetRewardController() : nullptr;
    if (!rewards) {
        rewards = engine::World::Current().FindObjectOfType<RewardController>();
    }
    SlotMachineScroller* reel = m_slotMachineScroller.Get();
    if (!reel || !rewards) {
        // Nothing to spin: the offer shows at once.
        OnScrollComplete();
        return;
    }
    reel->SetupScrollSpin(rewards->GetRewardSpritesInOrder());
    engine::Handle<PopUpMysteryBox> self(this);
    // The index and the picture list come from the same controller, so the index points into the
    // list just given to the reel. SetupScrollSpin has to come first, since the landing picks its
    // picture from that list.
    reel->SpinScrollRect(rewards->GetWrappedUnlockIndex(), -1, [self] {
        if (PopUpMysteryBox* popUp = self.Get()) {
            popUp->OnScrollComplete();
        }
    });
}

void PopUpMysteryBox::OnScrollComplete() {
    // Without a video to watch there is nothing to claim; the close button still comes.
    SetActive(m_rewardButtonObject.Get(), Corvane::CanShowRewardAd(m_activeRewardData.rewardRVID));
    SetActive(m_rewardText ? m_rewardText->GetGameObject() : nullptr, true);
    SetActive(m_rewardDescriptionText ? m_rewardDescriptionText->GetGameObject() : nullptr, true);
    StartRoutine(ShowCloseButtonLater());
}

engine::Routine PopUpMysteryBox::ShowCloseButtonLater() {
    // The delay constant is in milliseconds: 2000 / 1000 gives a wait of 2.0 seconds. A close
    // begun meanwhile, for example by the back button, keeps the button hidden during the despawn
    // animation.
    co_await engine::WaitSeconds{static_cast<float>(CLOSE_BUTTON_SHOW_DELAY) / 1000.0f};
    if (!m_isPopUpClosing) {
        SetActive(m_closeButton.Get(), true);
    }
}

bool PopUpMysteryBox::IsOfferShown() const {
    const engine::GameObject* button = m_rewardButtonObject.Get();
    return button && button->IsActiveInHierarchy();
}

bool PopUpMysteryBox::IsCloseButtonShown() const {
    const engine::GameObject* button = m_closeButton.Get();
    return button && button->IsActiveInHierarchy();
}

// Invokes the button's own click event, so the wiring made in Awake is exercised too, instead of
// calling OnRVButtonPressed directly.
bool PopUpMysteryBox::PressClaimButton() {
    engine::GameObject* object = m_rewardButtonObject.Get();
    engine::ui::Button* button = object ? object->GetComponentInChildren<engine::ui::Button>() : nullptr;
    if (!button || !button->IsInteractable()) {
        return false;
    }
    button->OnClick().Invoke();
    return true;
}

void PopUpMysteryBox::OnRVButtonPressed() {
    if (m_isRVBeingWatched || m_isPopUpClosing) {
        return;
    }
    // Set before the request: the ad service may answer inside the call.
    m_isRVBeingWatched = true;
    engine::Handle<PopUpMysteryBox> self(this);
    Corvane::ShowRewardAd(
        m_activeRewardData.rewardRVID,
        [self] {
            if (PopUpMysteryBox* popUp = self.Get()) {
                popUp->OnRewardAdSuccess();
            }
        },
        [self] {
            if (PopUpMysteryBox* popUp = self.Get()) {
                popUp->OnRewardAdFailed();
            }
        });
}

void PopUpMysteryBox::OnRewardAdSuccess() {
    m_isRVBeingWatched = false;
    // The result has to be set before ClosePopUp, because the closing routine hands m_rvSuccess to
    // the opener.
    m_rvSuccess = true;
    ClosePopUp();
}

void PopUpMysteryBox::OnRewardAdFailed() {
    m_isRVBeingWatched = false;
    m_rvSuccess = false;
}

// The flag is not cleared again, so a second close request cannot start another despawn and later
// presses of the claim button are ignored.
void PopUpMysteryBox::ClosePopUp() {
    if (m_isPopUpClosing) {
        return;
    }
    m_isPopUpClosing = true;
    StartRoutine(DespawnThenClose());
}

engine::Routine PopUpMysteryBox::DespawnThenClose() {
    co_await AnimationDeadline::PlayAndWait(m_animatorHelper, ANIM_UI_DESPAWN, 0);
    // The opener is told after the despawn animation but before Close, and the emptied member
    // keeps OnDestroy from telling it again.
    if (ClosedCallback callback = std::move(m_popUpClosedCallback)) {
        m_popUpClosedCallback = nullptr;
        callback(m_rvSuccess);
    }
    Close();
}

SlotMachineScroller* PopUpMysteryBox::GetScroller() const {
    return m_slotMachineScroller.Get();
}
