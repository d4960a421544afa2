/*
 * Ties a button's click to a named method on a component at or above the button's object. Awake
 * checks the name and adds a click listener; a click then finds the name in a constant table, and
 * the table's function looks for the receiver. That search runs at each click, so placing the
 * object under another parent changes who answers.
 */
#include "game/core/screens/ScreenButtonAction.h"

// Button.h holds a handle to Graphic and does not include it.
#include "engine/ui/Graphic.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/GameLog.h"
#include "game/core/screens/GameOverScreen.h"
#include "game/core/screens/LevelCompleteScreen.h"
#include "game/core/screens/PopUpSettings.h"
#include "game/core/screens/SettingsButton.h"
#include "game/core/screens/StageCompleteScreen.h"

namespace TQUserInterface {

WC_REGISTER_COMPONENT(ScreenButtonAction);

namespace {

// The method is a template argument, so each instance is a plain function that fits the table's
// pointer type. False means that no T was found; the method's own outcome is not reported.
template <class T, void (T::*Method)()> bool CallUp(engine::GameObject* from) {
    T* target = from->GetComponentInParent<T>();
    if (!target) {
        return false;
    }
    (target->*Method)();
    return true;
}

bool ResetGame(engine::GameObject* from) {
    // The stage-complete screen is tried first at any height, so it wins even over a nearer
    // game-over screen. The second search runs only if the first finds nothing, so one click
    // resets once.
    return CallUp<StageCompleteScreen, &StageCompleteScreen::ResetGame>(from) ||
           CallUp<GameOverScreen, &GameOverScreen::ResetGame>(from);
}

struct Action {
    const char* name;
    bool (*run)(engine::GameObject* from);
};

// These names must equal the text in the buttons' action field, case included. Renaming one here
// cuts off the buttons that carry the old name.
constexpr Action ACTIONS[] = {
    {"ResetGame", &ResetGame},
    {"ShowLevelProgressMap", &CallUp<LevelCompleteScreen, &LevelCompleteScreen::ShowLevelProgressMap>},
    {"OnPress", &CallUp<SettingsButton, &SettingsButton::OnPress>},
    {"OnSoundTogglePressed", &CallUp<PopUpSettings, &PopUpSettings::OnSoundTogglePressed>},
    {"OnMusicTogglePressed", &CallUp<PopUpSettings, &PopUpSettings::OnMusicTogglePressed>},
    {"OnHapticTogglePressed", &CallUp<PopUpSettings, &PopUpSettings::OnHapticTogglePressed>},
    {"OnClosePressed", &CallUp<PopUpSettings, &PopUpSettings::OnClosePressed>},
    {"OnEmailPressed", &CallUp<PopUpSettings, &PopUpSettings::OnEmailPressed>},
};

// The result points into the constant table, so it stays valid for the whole run; null means an
// unknown name.
const Action* Find(const std::string& name) {
    for (const Action& a : ACTIONS) {
        if (name == a.name) {
            return &a;
        }
    }
    return nullptr;
}

} // namespace

bool ScreenButtonAction::IsKnownAction(const std::string& action) {
    return Find(action) != nullptr;
}

void ScreenButtonAction::Fields(engine::FieldSet& f) {
    f.Field("m_action", m_action);
}

void ScreenButtonAction::Awake() {
    const std::string& name = GetGameObject()->GetName();
    // An unknown name is logged but does not stop the wiring, so each click will log again through
    // Invoke.
    if (!IsKnownAction(m_action)) {
        GameLog(name + ": ScreenButtonAction has an unknown action \"" + m_action + "\"");
    }
    engine::ui::Button* button = GetComponent<engine::ui::Button>();
    if (!button) {
        GameLog(name + ": ScreenButtonAction has no Button beside it");
        return;
    }
    m_button = button;
    // The listener holds a handle instead of a bare pointer, so a click that comes after this
    // component has gone finds null and does nothing.
    engine::Handle<ScreenButtonAction> self(this);
    m_listener = button->OnClick().AddListener([self] {
        if (ScreenButtonAction* me = self.Get()) {
            me->Invoke();
        }
    });
}

void ScreenButtonAction::OnDestroy() {
    // The button may go before this component, hence the handle. A listener of zero means none was
    // added, which IsWired relies on too.
    if (engine::ui::Button* button = m_button.Get(); button && m_listener != 0) {
        button->OnClick().RemoveListener(m_listener);
    }
    m_listener = 0;
}

bool ScreenButtonAction::Invoke() {
    const Action* action = Find(m_action);
    // An unknown name and a missing receiver both end in the log line below.
    if (action && action->run(GetGameObject())) {
        return true;
    }
    GameLog(GetGameObject()->GetName() + ": nothing here answers button action \"" + m_action + "\"");
    return false;
}

} // namespace TQUserInterface
