#pragma once
// The settings pop-up: music, sound and haptics switches (the haptics one only where the device has
// haptics), and the e-mail button.
#include "game/services/PopUpBase.h"

namespace TQUserInterface {

class PopUpSettings : public TQCore::UI::PopUpBase {
    WC_TYPE_NAME(PopUpSettings)
public:
    static constexpr const char* PREFAB_NAME = "Prefabs/Popups/PopUpSettings";
    static constexpr const char* INFORMATION_POPUP = "Prefabs/Popups/PopUpInformation";
    static constexpr const char* ANIM_SLIDEON = "SlideOn";
    static constexpr const char* ANIM_SLIDEOFF = "SlideOff";
    static constexpr const char* ANIM_ON = "On";
    static constexpr const char* ANIM_OFF = "Off";

    void OnSoundTogglePressed();
    void OnMusicTogglePressed();
    void OnHapticTogglePressed();
    void OnClosePressed();
    void OnEmailPressed();

    void Start() override;
    void Fields(engine::FieldSet& f) override;

private:
    static void PlayOn(const engine::Handle<engine::GameObject>& toggle, bool on, bool slide);
    // Flips a switch of the service layer (through its audio or haptics manager, which apply it at
    // once) and answers the new value.
    static bool Flip(const char* key);
    // The sound list's positive or negative button sound, on the effects channel.
    static void PlayButtonSound(bool positive);

    engine::Handle<engine::GameObject> m_soundToggle;
    engine::Handle<engine::GameObject> m_musicToggle;
    engine::Handle<engine::GameObject> m_hapticToggleGroup;
    engine::Handle<engine::GameObject> m_hapticToggle;
    engine::Handle<engine::GameObject> m_feedbackButton;
    engine::Handle<engine::GameObject> m_privacyPolicyButton;
};

} // namespace TQUserInterface
