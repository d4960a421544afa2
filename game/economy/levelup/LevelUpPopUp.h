#pragma once
// The level-up pop-up the rank bar opens when it fills: one offer per purchase type (speed, carry,
// production), the rank being reached, and, when every offer is a video offer, a decline button.
//
// Its flow: "Appear"; then each offer's "Appear", after which (and not before PRESS_GUARD from the
// opening) the offer takes presses; the first press (or the decline) is the choice: every offer plays
// "Disappear", the pop-up plays "Disappear", then raises EnableLevelPopUpEvent(false) and closes. Each wait
// on an animation gives up after the state's length, so the flow always ends. Closed any other way (the back
// button closes the only open pop-up), it still raises EnableLevelPopUpEvent(false), once, as it goes.
//
// Authored: "m_textLevelNumber", "m_buttonStandard" and "m_buttonRV" (offer templates),
// "m_buttonDatas" (the offers in display order), "m_buttonsParent", "m_buttonNo".
#include "engine/core/Asset.h"
#include "engine/core/Routine.h"
#include "game/core/data/LevelUpData.h"
#include "game/services/PopUpBase.h"

#include <vector>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
namespace TQCore {
class AnimatorHelper;
}
class LevelUpButton;
class LevelUpKeyController;

class LevelUpPopUp : public TQCore::UI::PopUpBase {
    WC_TYPE_NAME(LevelUpPopUp)
public:
    static constexpr const char* PREFAB_NAME = "Prefabs/Popups/LevelUpPopUp";
    static constexpr const char* ANIM_APPEAR = "Appear";
    static constexpr const char* ANIM_DISAPPEAR = "Disappear";
    static constexpr float NO_BUTTON_DELAY = 2.0f;
    // Real seconds from the opening before an offer takes a press: the pop-up opens in the middle of
    // play, and a finger going down to walk on must not land on an offer nobody has read yet.
    static constexpr float PRESS_GUARD = 1.0f;

    void Fields(engine::FieldSet& f) override;
    // Spawns the offers.
    void Awake() override;
    // Shows the rank being reached and starts the appearance.
    void Start() override;
    void OnDestroy() override;

    // Asked by an offer before it buys: true once per pop-up, so a second press (another finger in the
    // same frame) buys nothing.
    bool ClaimChoice();
    // An offer has bought its purchase: everything disappears, then the pop-up closes.
    void ChoiceMade();
    // The decline button: closes without a purchase.
    void OnNoPressed();

    const std::vector<engine::Handle<LevelUpButton>>& GetButtons() const { return m_buttons; }
    // The offer of that purchase type; null when there is none.
    LevelUpButton* GetOffer(GameEnums::LevelUpPurchaseType type) const;
    LevelUpKeyController* GetKeyController() const;
    engine::ui::Button* GetNoButton() const;
    bool IsChoiceMade() const { return m_choiceMade; }
    // Real seconds until the offers may take presses (0 once they may).
    float PressGuardLeft() const;

private:
    void SpawnButtons();
    engine::Routine AppearFlow();
    engine::Routine NoButtonFlow();
    engine::Routine DisappearFlow();
    void SetNoButtonInteractable(bool interactable);
    // Raises EnableLevelPopUpEvent(false) the first time only.
    void SendClosed();

    engine::Handle<engine::ui::Text> m_textLevelNumber;
    engine::TemplateRef m_buttonStandard;
    engine::TemplateRef m_buttonRV;
    std::vector<LevelUpData> m_buttonDatas;
    engine::Handle<engine::Transform> m_buttonsParent;
    engine::Handle<engine::GameObject> m_buttonNo;

    std::vector<engine::Handle<LevelUpButton>> m_buttons;
    engine::Handle<LevelUpKeyController> m_keyController;
    engine::Handle<TQCore::AnimatorHelper> m_animator;
    engine::Handle<TQCore::AnimatorHelper> m_buttonNoAnimator;
    int m_noListener = 0;
    double m_openedAt = -1; // real time of Start
    bool m_choiceMade = false;
    bool m_closedSent = false;
};
