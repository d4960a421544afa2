#pragma once
// One offer card of the level-up pop-up: its title, the level it buys, its picture and the stat before
// and after. It appears without taking presses, becomes pressable when its "Appear" has played, and a
// press buys its purchase once (the pop-up lets only the first press of all its offers through).
// Standard and video offers differ in how they buy and in their idle loop.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/data/LevelUpData.h"

#include <string>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
namespace TQCore {
class AnimatorHelper;
}
class LevelUpKeyController;
class LevelUpPopUp;
class LevelUpButtonIcon;

class LevelUpButton : public engine::Component {
    WC_TYPE_NAME(LevelUpButton)
public:
    static constexpr const char* ANIM_SELECTED = "Selected";
    static constexpr const char* ANIM_PRESSED = "Pressed";
    static constexpr const char* ANIM_DISAPPEAR = "Disappear";
    static constexpr const char* ANIM_APPEAR = "Appear";
    static constexpr const char* LEVEL = "Level";
    static constexpr float CROSS_FADE = 0.1f;

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void OnDestroy() override;

    virtual void InitializeData(const LevelUpData& data, LevelUpKeyController* keyController,
                                LevelUpPopUp* popUp);
    // Buys the offer's purchase; the press has already been let through by the pop-up.
    virtual void Pressed() = 0;
    // The end of "Appear": pressable, and the idle loop of the kind.
    virtual void PlayIdle();

    // Not pressable, then "Appear", then PlayIdle (also if the animation never reports back), but not
    // before the pop-up's press guard has passed.
    void Appear();
    void Disappear();
    void SetInteractable(bool interactable);
    bool IsInteractable() const;
    // What a tap on the card does: asks the pop-up, then Pressed.
    void OnClick();

    const LevelUpData& GetData() const { return m_data; }
    engine::ui::Button* GetButton() const;
    LevelUpButtonIcon* GetIcon() const;
    // "7.5", "11", "0.25": trailing zeros dropped.
    static std::string FormatValue(float value);

protected:
    // Creates the data's icon in the icon container.
    LevelUpButtonIcon* CreateIcon();
    void Play(const char* state);
    void Buy(bool rvUsed);

    engine::Handle<engine::ui::Button> m_button;
    engine::Handle<TQCore::AnimatorHelper> m_animator;
    engine::Handle<engine::Transform> m_iconContainer;
    engine::Handle<engine::ui::Text> m_textLevel;
    engine::Handle<engine::ui::Text> m_textTitle;
    engine::Handle<engine::ui::Text> m_textValueBefore;
    engine::Handle<engine::ui::Text> m_textValueAfter;
    LevelUpData m_data;
    engine::Handle<LevelUpKeyController> m_keyController;
    engine::Handle<LevelUpPopUp> m_levelUpPopUp;
    engine::Handle<LevelUpButtonIcon> m_icon;

private:
    // Takes the button and the animator beside it and listens to the button, once.
    void Bind();
    engine::Routine AppearFlow();
    void ShowValues();

    int m_listener = 0;
};
