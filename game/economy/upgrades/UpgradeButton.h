#pragma once
// The button of one registered upgrade: shows its name, cost, value and level, buys the next level
// with coins, and shows a hint arrow when the upgrade has been affordable often enough without being
// bought. Refreshes when enabled, when the balance changes and after its press animation. At an
// outside level cap it shows the maxed look and cannot be pressed; a press it cannot pay for
// changes nothing but its interactivity.
//
// Authored: "m_upgradeType" (the registered name), "m_button", "m_animatorHelper", "m_levelFormat"
// ("Level {0}"), "m_costText", "m_nameText", "m_levelText", "m_valueText", "m_FTUEUpgradeArrow",
// "m_uiBlocker", "m_onPressVFX" (a template shown under the button for a second), "m_costType" (0:
// coins). Everything but the upgrade name and the button is optional.
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/util/widgets/ClickListener.h"

#include <cstdint>
#include <string>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
namespace TQCore {
class AnimatorHelper;
}

namespace TQGameplay {

class UpgradeButton : public engine::Component {
    WC_TYPE_NAME(UpgradeButton)
public:
    static constexpr const char* ANIM_DEFAULT = "UpgradeButton-Default";
    static constexpr const char* ANIM_RV = "UpgradeButton-RV";
    static constexpr const char* ANIM_DISABLED = "UpgradeButton-Disabled";
    static constexpr const char* ANIM_MAXED = "UpgradeButton-Maxed";
    static constexpr const char* ANIM_SHAKE = "UpgradeButton-Shake";
    static constexpr const char* ANIM_PRESSED = "UpgradeButton-Pressed";
    static constexpr float VFX_PRESS_SPAWN_TIME = 1.0f;
    static constexpr const char* OFFER_PREFIX = "upgrade_";

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnPress();
    void Refresh();

    const std::string& GetUpgradeType() const { return m_upgradeType; }
    bool CanAffordCost() const;
    TQCore::AnimatorHelper* GetAnimatorHelper() const;
    engine::ui::Button* GetButton() const;
    bool IsHintShowing() const;
    void SetIndex(int index) { m_index = index; }

private:
    void BaseBank_MoneyValueChanged(std::int64_t newValue, const std::string& currencyID);
    void UpdateHint(std::int64_t balance, std::int64_t cost);
    void Look(const char* state);
    void SetInteractable(bool on);
    engine::Routine PressedLook();
    engine::Routine RemoveVfxAfter(float seconds);
    void RemoveVfx();

    std::string m_levelFormat = "Level {0}";
    engine::Handle<engine::ui::Text> m_costText;
    engine::Handle<engine::ui::Text> m_nameText;
    std::string m_upgradeType;
    engine::Handle<engine::ui::Text> m_levelText;
    engine::Handle<engine::ui::Text> m_valueText;
    engine::Handle<engine::GameObject> m_FTUEUpgradeArrow;
    engine::Handle<engine::GameObject> m_uiBlocker;
    engine::TemplateRef m_onPressVFX;
    engine::Handle<engine::GameObject> m_vfx;
    std::int64_t m_upgradeCost = 0;
    int m_costType = 0;
    engine::Handle<TQCore::AnimatorHelper> m_animatorHelper;
    engine::Handle<engine::ui::Button> m_button;
    bool m_started = false;
    int m_index = 0;
    ClickListener m_click;
    bool m_subscribed = false;
};

} // namespace TQGameplay
