#pragma once
// The button that changes the worker's look: it shows the look a press would put on (or the one worn)
// with the count "unlocked/total", puts the next unlocked look on when pressed (wrapping round), and
// is shown only with two looks or more unlocked. Whoever changes the unlocked looks calls
// UpdateVisuals and CheckIsActive again.
//
// Authored: "m_cosmeticIcon", "m_cosmeticLabel" (optional; the button leaves it as authored),
// "m_unlockNumDisplay", "m_displayNextItem" (true), "m_button" (defaults to the button on this object),
// "m_root" (what is shown and hidden; defaults to this object).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/util/widgets/ClickListener.h"

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace TQGameplay {

class CosmeticData;

class CosmeticButton : public engine::Component {
    WC_TYPE_NAME(CosmeticButton)
public:
    static constexpr int MIN_NUM_UNLOCKS = 1;

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void OnEnable() override;

    void OnCosmticButtonPressed();
    void UpdateVisuals();
    void CheckIsActive();
    const CosmeticData* GetActiveCosmetic() const { return m_activeCosmeticData; }

private:
    engine::Handle<engine::ui::Image> m_cosmeticIcon;
    engine::Handle<engine::ui::Text> m_cosmeticLabel;
    engine::Handle<engine::ui::Text> m_unlockNumDisplay;
    engine::Handle<engine::ui::Button> m_button;
    engine::Handle<engine::GameObject> m_root;
    bool m_displayNextItem = true;
    const CosmeticData* m_activeCosmeticData = nullptr;
    bool m_shownOnce = false;
    ClickListener m_press;
};

} // namespace TQGameplay
