#pragma once
// Wires the interface Button on this object to a button operation of the screen or pop-up it sits in,
// by the operation's name: "ResetGame" (stage-complete and game-over screens), "ShowLevelProgressMap"
// (level-complete screen), "OnPress" (settings button), "OnSoundTogglePressed",
// "OnMusicTogglePressed", "OnHapticTogglePressed", "OnClosePressed", "OnEmailPressed" (settings
// pop-up). The nearest component at or above this object that has the operation receives it.
#include "engine/core/Component.h"

#include <string>

namespace engine::ui {
class Button;
}

namespace TQUserInterface {

class ScreenButtonAction : public engine::Component {
    WC_TYPE_NAME(ScreenButtonAction)
public:
    static bool IsKnownAction(const std::string& action);

    // What a click does; false (and a log line) when nothing above has the operation.
    bool Invoke();
    const std::string& GetAction() const { return m_action; }
    // Whether Awake found the button and hooked the action to it.
    bool IsWired() const { return m_listener != 0; }

    void Awake() override;
    void OnDestroy() override;
    void Fields(engine::FieldSet& f) override;

private:
    std::string m_action;
    engine::Handle<engine::ui::Button> m_button;
    int m_listener = 0;
};

} // namespace TQUserInterface
