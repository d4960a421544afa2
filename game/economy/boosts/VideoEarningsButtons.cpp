/*
 * Runs the reward pay-out buttons. The long Config stores the amount, settings and callbacks, then
 * starts two real-time delays: one reveals the collect button, the other the double or the triple.
 * A collect tap goes straight to Press, while a multiplier tap goes through RequestVideo and
 * reaches Press only when the ad reports success. Press latches m_pressed, tells the owner which
 * button was chosen, and lets CloseStep update the saved ignore count and report the multiplier.
 * That count feeds back into ShowMultiplierAfter, which uses it to choose between double and
 * triple for a later offer.
 */
#include "game/economy/boosts/VideoEarningsButtons.h"

// Button.h holds a handle to Graphic and does not include it.
#include "engine/ui/Graphic.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/services/PopUpBase.h"
#include "game/util/animation/AnimatorHelper.h"
#include "game/util/audio/AudioSoundList.h"

namespace TQGameplay {

WC_REGISTER_COMPONENT(VideoEarningsButtons);

namespace {
// The service layer's notice that there is no connection.
constexpr const char* INFORMATION_POPUP = "Prefabs/Popups/PopUpInformation";
} // namespace

void VideoEarningsButtons::ButtonConfig::Fields(engine::FieldSet& f) {
    f.Field("m_anim", m_anim);
    f.Field("m_text", m_text);
    f.Field("m_button", m_button);
    f.Field("m_visual", m_visual);
}

void VideoEarningsButtons::Fields(engine::FieldSet& f) {
    f.Struct("m_collectButton", m_collectButton);
    f.Struct("m_doubleButton", m_doubleButton);
    f.Struct("m_tripleButton", m_tripleButton);
}

void VideoEarningsButtons::Awake() {
    m_clicks[0].Listen(m_collectButton.m_button.Get(), this, &VideoEarningsButtons::OnCollectPressed);
    m_clicks[1].Listen(m_doubleButton.m_button.Get(), this, &VideoEarningsButtons::OnDoublePressed);
    m_clicks[2].Listen(m_tripleButton.m_button.Get(), this, &VideoEarningsButtons::OnTriplePressed);
}

void VideoEarningsButtons::Show(ButtonConfig& config, bool visible) {
    engine::GameObject* visual = config.m_visual.Get();
    if (!visual && config.m_button) {
        visual = config.m_button->GetGameObject();
    }
    if (visual) {
        visual->SetActive(visible);
    }
    // Interactability follows visibility, so a button whose separate visual is hidden takes no
    // presses either.
    if (engine::ui::Button* button = config.m_button.Get()) {
        button->SetInteractable(visible);
    }
}

void VideoEarningsButtons::Config(std::int64_t amount,
                                  const TQGameSettings::VideoRewardButtonSettings& settings,
                                  ButtonClicked onButtonClicked, VideoSuccess onVideoSuccess,
                                  bool forceTriple, std::function<void()> onAdFailed,
                                  float claimDelayOverrideSeconds) {
    m_amount = amount;
    m_settings = settings;
    m_onButtonClicked = std::move(onButtonClicked);
    m_videoSuccess = std::move(onVideoSuccess);
    m_onAdFailed = std::move(onAdFailed);
    // Re-arms the buttons when the same component is configured again; with the latch still set,
    // Press and RequestVideo would ignore every tap.
    m_pressed = false;
    m_rewardPressed = ButtonTypePressed::NONE;
    // Delays left from an earlier Config are stopped first, or they could reveal a button on the
    // old timing.
    StopRoutine(m_multiplierDelay);
    StopRoutine(m_collectDelay);
    // Whole seconds, as the settings are read.
    m_multiplierDelay = StartRoutine(
        ShowMultiplierAfter(static_cast<float>(settings.doubleTripleButtonDelayTime / 1000), forceTriple));
    Show(m_collectButton, false);
    // The setting is divided before the cast, so it is cut to whole seconds: 1500 gives 1 second
    // and 999 gives none. An override is used as it is, so 0.5 stays half a second.
    const float collectDelay = claimDelayOverrideSeconds > 0
                                   ? claimDelayOverrideSeconds
                                   : static_cast<float>(settings.collectButtonDelayTime / 1000);
    m_collectDelay = StartRoutine(ShowCollectAfter(collectDelay));
}

// Replaces only the amount and the click callback. The latch, the delays, the settings and the
// other callbacks stay as they were.
void VideoEarningsButtons::Config(std::int64_t amount, ButtonClicked onButtonClicked) {
    m_amount = amount;
    m_onButtonClicked = std::move(onButtonClicked);
}

engine::Routine VideoEarningsButtons::ShowCollectAfter(float seconds) {
    co_await engine::WaitRealSeconds{seconds};
    Show(m_collectButton, true);
}

engine::Routine VideoEarningsButtons::ShowMultiplierAfter(float seconds, bool forceTriple) {
    Show(m_doubleButton, false);
    Show(m_tripleButton, false);
    co_await engine::WaitRealSeconds{seconds};
    // The count is read after the wait, not when Config ran. With a target of 3, counts 0 to 2
    // offer the double and 3 or more the triple; forceTriple skips the comparison.
    const bool triple = forceTriple || GetIgnoreCount() >= m_settings.ignoreDoubleTargetShowTriple;
    // No video to watch: only the plain collect is offered.
    if (!Corvane::CanShowRewardAd(triple ? m_settings.adLocationTriple : m_settings.adLocationDouble)) {
        co_return;
    }
    // Remembered for CloseStep, which may reset the count because a triple was on offer, even if
    // the player took the plain collect.
    m_videoRewardTryingToShow = triple ? ButtonTypePressed::TRIPLE : ButtonTypePressed::DOUBLE;
    Corvane::IncreaseRewardAdOfferedCount();
    Show(triple ? m_tripleButton : m_doubleButton, true);
    Show(triple ? m_doubleButton : m_tripleButton, false);
}

int VideoEarningsButtons::GetIgnoreCount() const {
    return Corvane::GetInt(SaveKeys::DOUBLE_BUTTON_IGNORE_COUNT, 0, m_settings.earningsType);
}

void VideoEarningsButtons::SetIgnoreCount(int count) {
    Corvane::SetInt(SaveKeys::DOUBLE_BUTTON_IGNORE_COUNT, count, m_settings.earningsType);
}

void VideoEarningsButtons::OnCollectPressed() {
    Press(ButtonTypePressed::COLLECT);
}

void VideoEarningsButtons::OnDoublePressed() {
    RequestVideo(ButtonTypePressed::DOUBLE);
}

void VideoEarningsButtons::OnTriplePressed() {
    RequestVideo(ButtonTypePressed::TRIPLE);
}

// Asking for a video does not set m_pressed; only its success does, through Press. After a failed
// ad or the airplane-mode notice the buttons therefore still work, and the player can try again or
// collect.
void VideoEarningsButtons::RequestVideo(ButtonTypePressed type) {
    if (m_pressed) {
        return;
    }
    if (Corvane::IsInAirplaneMode()) {
        TQCore::UI::PopUpBase::ShowPopup<TQCore::UI::PopUpBase>(INFORMATION_POPUP);
        return;
    }
    const std::string& placement =
        type == ButtonTypePressed::TRIPLE ? m_settings.adLocationTriple : m_settings.adLocationDouble;
    // The answer may come after this component is gone. The callbacks hold a handle instead of a
    // bare pointer, and drop the answer when it yields null.
    engine::Handle<VideoEarningsButtons> self(this);
    Corvane::ShowRewardAd(
        placement,
        [self, type] {
            if (VideoEarningsButtons* buttons = self.Get()) {
                buttons->Press(type);
            }
        },
        [self] {
            if (VideoEarningsButtons* buttons = self.Get()) {
                buttons->AdFailed();
            }
        });
}

void VideoEarningsButtons::Press(ButtonTypePressed type) {
    if (m_pressed) {
        return;
    }
    // Latched before any callback runs, so a press made from inside one, or a video finishing
    // after a collect, cannot pay twice.
    m_pressed = true;
    if (m_onButtonClicked) {
        m_onButtonClicked(type);
    }
    Corvane::PlaySFX(Corvane::GetAudioSoundList().ButtonPositive);
    // Set after the click callback, so GetPressed still returns the earlier value while the owner
    // is being told of the click.
    m_rewardPressed = type;
    CloseStep();
    // CloseStep has just counted the triple as one more pass, for example 3 to 4; taking it starts
    // the count again from 0.
    if (type == ButtonTypePressed::TRIPLE) {
        SetIgnoreCount(0);
    }
}

void VideoEarningsButtons::CloseStep() {
    // Collect and triple both count as passing over the double, so a count of 2 becomes 3. Taking
    // the double leaves the count unchanged.
    if (m_rewardPressed != ButtonTypePressed::DOUBLE) {
        SetIgnoreCount(GetIgnoreCount() + 1);
    }
    if (m_videoRewardTryingToShow == ButtonTypePressed::TRIPLE && m_settings.resetDoubleIgnoreCount) {
        SetIgnoreCount(0);
    }
    if (m_videoSuccess) {
        // The enum's numeric values double as the multiplier: COLLECT is 1, DOUBLE 2 and TRIPLE 3.
        // Renumbering them would change the pay-out.
        m_videoSuccess(m_rewardPressed, static_cast<int>(m_rewardPressed));
    }
}

void VideoEarningsButtons::OnVideoSuccess() {
    CloseStep();
}

void VideoEarningsButtons::OnRewardAdPressed(ButtonTypePressed type) {
    m_rewardPressed = type;
    CloseStep();
}

void VideoEarningsButtons::AdFailed() {
    if (m_onAdFailed) {
        m_onAdFailed();
    }
}

} // namespace TQGameplay
