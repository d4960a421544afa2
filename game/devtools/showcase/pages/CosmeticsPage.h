#pragma once
// The cosmetics' page: the worker in the look worn (through its window), the cycle button, "win the
// next look" (the unlock pop-up, which puts the look on as it closes) and a row per look saying
// whether it is worn, unlocked, skipped, to be bought or still to win.
//
// Authored: "m_winButton", "m_cycleButton" (CosmeticButton), "m_listRoot", "m_rowTemplate" (rows with
// "Icon", "Name" and "State" children), "m_wornText", "m_statusText".
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/util/widgets/ClickListener.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
}
namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
namespace TQGameplay {
class CosmeticButton;
}

class CosmeticsPage : public engine::Component {
    WC_TYPE_NAME(CosmeticsPage)
public:
    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void WinTheNextLook();
    void Refresh();

private:
    void ItemInventory_Changed(const std::string& clientID, const std::string& inventoryID);
    void BuildRows();

    engine::Handle<engine::ui::Button> m_winButton;
    engine::Handle<TQGameplay::CosmeticButton> m_cycleButton;
    engine::Handle<engine::Transform> m_listRoot;
    engine::TemplateRef m_rowTemplate;
    engine::Handle<engine::ui::Text> m_wornText;
    engine::Handle<engine::ui::Text> m_statusText;
    std::vector<engine::Handle<engine::GameObject>> m_rows;
    bool m_subscribed = false;
    ClickListener m_win;
};
