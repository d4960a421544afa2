#pragma once
// The prize boxes' page: "complete a level" counts the next level (from 1 each run) and hands it to
// the prize manager, which gives a key on its key levels; "open" runs the unlock flow. The page shows
// the keys held, the next chests' amounts, the saved visit counters and what happened last.
//
// Authored: "m_levelButton", "m_openButton", "m_keyIcons" (three images), "m_keyColor",
// "m_noKeyColor", "m_keyCountText", "m_prizesText", "m_visitsText", "m_statusText".
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/util/widgets/ClickListener.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

class PrizeBoxPage : public engine::Component {
    WC_TYPE_NAME(PrizeBoxPage)
public:
    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void CompleteALevel();
    void OpenPrizeBox();
    void Refresh();

private:
    void PopUpPrizeBox_PopUpClosed(bool cosmeticUnlocked, std::int64_t amountEarned);
    void SetText(const engine::Handle<engine::ui::Text>& text, const std::string& line) const;

    engine::Handle<engine::ui::Button> m_levelButton;
    engine::Handle<engine::ui::Button> m_openButton;
    std::vector<engine::Handle<engine::ui::Image>> m_keyIcons;
    engine::Color m_keyColor = engine::Color::Hex(0xFFC83D);
    engine::Color m_noKeyColor = engine::Color::Hex(0xC9D2DC);
    engine::Handle<engine::ui::Text> m_keyCountText;
    engine::Handle<engine::ui::Text> m_prizesText;
    engine::Handle<engine::ui::Text> m_visitsText;
    engine::Handle<engine::ui::Text> m_statusText;
    int m_level = 0;
    bool m_subscribed = false;
    ClickListener m_complete;
    ClickListener m_open;
};
