#include "game/core/screens/PopUpSettings.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/services/DeviceServices.h"
#include "game/services/IUIAnimator.h"

namespace TQUserInterface {

WC_REGISTER_COMPONENT(PopUpSettings);

// The button sounds join these once the audio service exists.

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
    const char* state = slide ? (on ? ANIM_SLIDEON : ANIM_SLIDEOFF) : (on ? ANIM_ON : ANIM_OFF);
    TQCore::UI::IUIAnimator::PlayOrFinish(animator, state, {});
}

bool PopUpSettings::Flip(const char* key) {
    const bool on = !Corvane::GetBool(key, true);
    Corvane::SetBool(key, on);
    return on;
}

void PopUpSettings::Start() {
    PlayOn(m_soundToggle, Corvane::GetBool(SaveKeys::SFX_ENABLED, true), false);
    PlayOn(m_musicToggle, Corvane::GetBool(SaveKeys::MUSIC_ENABLED, true), false);
    const bool haptics = TQCore::DeviceServices::SupportsHaptics();
    if (m_hapticToggleGroup) {
        m_hapticToggleGroup->SetActive(haptics);
    }
    if (haptics) {
        PlayOn(m_hapticToggle, Corvane::GetBool(SaveKeys::HAPTIC_ENABLED, true), false);
    }
    if (m_feedbackButton) {
        m_feedbackButton->SetActive(false);
    }
}

void PopUpSettings::OnSoundTogglePressed() {
    PlayOn(m_soundToggle, Flip(SaveKeys::SFX_ENABLED), true);
}

void PopUpSettings::OnMusicTogglePressed() {
    PlayOn(m_musicToggle, Flip(SaveKeys::MUSIC_ENABLED), true);
}

void PopUpSettings::OnHapticTogglePressed() {
    PlayOn(m_hapticToggle, Flip(SaveKeys::HAPTIC_ENABLED), true);
}

void PopUpSettings::OnClosePressed() {
    Close();
}

void PopUpSettings::OnEmailPressed() {
    if (!TQCore::DeviceServices::HasInternetReachability()) {
        ShowPopup<PopUpBase>(INFORMATION_POPUP);
    }
}

} // namespace TQUserInterface
