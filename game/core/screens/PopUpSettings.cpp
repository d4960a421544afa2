/*
 * Drives the settings switches: a press flips the value, slides the toggle to its new state and
 * plays a matching button sound. Start puts the toggles in their stored states without the slide
 * and shows the haptics group only on devices that have haptics. A switch with no stored value
 * reads as on, and Start and Flip must keep the same default, or the first press would disagree
 * with what is shown.
 */
#include "game/core/screens/PopUpSettings.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/services/DeviceServices.h"
#include "game/services/IUIAnimator.h"
#include "game/services/Trellis.h"
#include "game/util/audio/AudioManager.h"
#include "game/util/audio/AudioSoundList.h"
#include "game/util/haptics/HapticsManager.h"

#include <string_view>

namespace TQUserInterface {

WC_REGISTER_COMPONENT(PopUpSettings);

void PopUpSettings::Fields(engine::FieldSet& f) {
    f.Field("m_soundToggle", m_soundToggle);
    f.Field("m_musicToggle", m_musicToggle);
    f.Field("m_hapticToggleGroup", m_hapticToggleGroup);
    f.Field("m_hapticToggle", m_hapticToggle);
    f.Field("m_feedbackButton", m_feedbackButton);
    f.Field("m_privacyPolicyButton", m_privacyPolicyButton);
}

void PopUpSettings::PlayOn(const engine::Handle<engine::GameObject>& toggle, bool on, bool slide) {
    auto* animator = toggle ? toggle->GetComponent<TQCore::UI::IUIAnimator>() : nullptr;
    // The slide states answer a press and the plain ones set the toggle on opening: on with a
    // slide gives "SlideOn", off without one gives "Off".
    const char* state = slide ? (on ? ANIM_SLIDEON : ANIM_SLIDEOFF) : (on ? ANIM_ON : ANIM_OFF);
    TQCore::UI::IUIAnimator::PlayOrFinish(animator, state, {});
}

bool PopUpSettings::Flip(const char* key) {
    // With the default of true, the first press on a switch that was never stored turns it off.
    const bool on = !Corvane::GetBool(key, true);
    // The view makes the comparisons below go by content; comparing the bare pointers would
    // compare addresses.
    const std::string_view k = key;
    TQAudio::AudioManager* audio = Trellis::Audio();
    TQHaptics::Haptics::HapticsManager* haptics = Trellis::Haptics();
    // Each branch needs both its key and its manager. When the manager is missing, the chain falls
    // through to the last branch, which stores the value directly, so the choice is not lost. The
    // manager branches store nothing here themselves.
    if (audio && k == SaveKeys::SFX_ENABLED) {
        audio->SetSFXEnabled(on);
    } else if (audio && k == SaveKeys::MUSIC_ENABLED) {
        audio->SetMusicEnabled(on);
    } else if (haptics && k == SaveKeys::HAPTIC_ENABLED) {
        haptics->SetEnabled(on);
    } else {
        Corvane::SetBool(key, on);
    }
    return on;
}

void PopUpSettings::PlayButtonSound(bool positive) {
    const TQAudio::AudioSoundList& sounds = Corvane::GetAudioSoundList();
    // The sounds are looked up at each call, so no reference to the list is held between presses.
    Corvane::PlaySFX(positive ? sounds.ButtonPositive : sounds.ButtonNegative);
}

void PopUpSettings::Start() {
    PlayOn(m_soundToggle, Corvane::GetBool(SaveKeys::SFX_ENABLED, true), false);
    PlayOn(m_musicToggle, Corvane::GetBool(SaveKeys::MUSIC_ENABLED, true), false);
    const bool haptics = TQCore::DeviceServices::SupportsHaptics();
    if (m_hapticToggleGroup) {
        m_hapticToggleGroup->SetActive(haptics);
    }
    // The toggle is set after its group has been made active, and is left alone when the group is
    // hidden.
    if (haptics) {
        PlayOn(m_hapticToggle, Corvane::GetBool(SaveKeys::HAPTIC_ENABLED, true), false);
    }
    if (m_feedbackButton) {
        m_feedbackButton->SetActive(false);
    }
    // There is no page to open without a network, and a link that does nothing is worse than none.
    if (m_privacyPolicyButton) {
        m_privacyPolicyButton->SetActive(false);
    }
    PlayButtonSound(true);
}

void PopUpSettings::OnSoundTogglePressed() {
    const bool on = Flip(SaveKeys::SFX_ENABLED);
    PlayOn(m_soundToggle, on, true);
    // The sound follows the new value: switching on plays the positive one, switching off the
    // negative one.
    PlayButtonSound(on);
}

void PopUpSettings::OnMusicTogglePressed() {
    const bool on = Flip(SaveKeys::MUSIC_ENABLED);
    PlayOn(m_musicToggle, on, true);
    PlayButtonSound(on);
}

void PopUpSettings::OnHapticTogglePressed() {
    const bool on = Flip(SaveKeys::HAPTIC_ENABLED);
    PlayOn(m_hapticToggle, on, true);
    PlayButtonSound(on);
}

void PopUpSettings::OnClosePressed() {
    Close();
    PlayButtonSound(false);
}

void PopUpSettings::OnEmailPressed() {
    const bool online = TQCore::DeviceServices::HasInternetReachability();
    if (!online) {
        // Being offline is answered with the information pop-up, and the negative sound follows.
        ShowPopup<PopUpBase>(INFORMATION_POPUP);
    }
    PlayButtonSound(online);
}

} // namespace TQUserInterface
