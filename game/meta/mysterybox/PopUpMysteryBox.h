#pragma once
// The pop-up of an opened mystery box. The reward is already chosen (the rotation's next one); the
// pop-up shows it as a slot machine whose reel spins and settles on it, then shows its title and
// description with a claim button (watch a rewarded video; not shown while no video is available)
// and, two seconds later, a close button.
// Its opener hears once, as the pop-up goes, whether the video was watched.
//
// Presses while a video plays or while closing do nothing; a failed video leaves the offer open. The
// back button closes it as the close button would.
//
// Authored: "m_animatorHelper" ("UI_Spawn", "UI_Idle", "UI_despawn"; defaults to the one on this
// object), "m_rewardText", "m_rewardDescriptionText", "m_slotMachineScroller", "m_rewardButtonObject",
// "m_closeButton".
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/machines/mysterybox/RewardController.h"
#include "game/services/PopUpBase.h"

#include <functional>

namespace engine::ui {
class Text;
}
namespace TQCore {
class AnimatorHelper;
}
class SlotMachineScroller;

class PopUpMysteryBox : public TQCore::UI::PopUpBase {
    WC_TYPE_NAME(PopUpMysteryBox)
public:
    using ClosedCallback = std::function<void(bool didCompleteRv)>;

    static constexpr const char* ANIM_UI_SPAWN = "UI_Spawn";
    static constexpr const char* ANIM_UI_IDLE = "UI_Idle";
    static constexpr const char* ANIM_UI_DESPAWN = "UI_despawn";
    static constexpr int CLOSE_BUTTON_SHOW_DELAY = 2000;

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void OnDestroy() override;

    void Config(const RewardController::RewardData& rewardData, ClosedCallback popUpClosedCallback);
    // The claim button.
    void OnRVButtonPressed();
    // The close button (and the back button).
    void ClosePopUp();
    bool AllowHardBackButtonPress() const override { return false; }

    // What a tap on the claim button does, through the button itself (for the pilot); false while the
    // button is not shown.
    bool PressClaimButton();

    bool IsRVBeingWatched() const { return m_isRVBeingWatched; }
    bool IsPopUpClosing() const { return m_isPopUpClosing; }
    bool IsOfferShown() const;
    bool IsCloseButtonShown() const;
    SlotMachineScroller* GetScroller() const;

private:
    void OnScrollComplete();
    void OnRewardAdSuccess();
    void OnRewardAdFailed();
    engine::Routine ShowCloseButtonLater();
    engine::Routine DespawnThenClose();
    void HandleBack();
    void WireButton(engine::GameObject* object, void (PopUpMysteryBox::*action)());
    static void SetActive(engine::GameObject* go, bool active);

    engine::Handle<TQCore::AnimatorHelper> m_animatorHelper;
    engine::Handle<engine::ui::Text> m_rewardText;
    engine::Handle<engine::ui::Text> m_rewardDescriptionText;
    engine::Handle<SlotMachineScroller> m_slotMachineScroller;
    engine::Handle<engine::GameObject> m_rewardButtonObject;
    engine::Handle<engine::GameObject> m_closeButton;
    ClosedCallback m_popUpClosedCallback;
    RewardController::RewardData m_activeRewardData;
    bool m_isRVBeingWatched = false;
    bool m_rvSuccess = false;
    bool m_isPopUpClosing = false;
    bool m_backListening = false;
};
