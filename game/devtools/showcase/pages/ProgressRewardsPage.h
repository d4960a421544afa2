#pragma once
// The progress rewards' page: "complete a level" runs the unlock flow for the next completion (the
// completions are counted on the page, from 0 each run), and the page shows the item being earned
// with its saved progress, the level it unlocks at, the reward order and what the last pop-up answered.
//
// Authored: "m_completeButton", "m_levelText", "m_statusText", "m_nextPicture", "m_nextName",
// "m_nextBar", "m_nextPercent", "m_nextUnlock", "m_orderText".
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/util/widgets/ClickListener.h"

#include <string>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

class ProgressRewardsPage : public engine::Component {
    WC_TYPE_NAME(ProgressRewardsPage)
public:
    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void CompleteALevel();
    void Refresh();

private:
    void ItemInventory_Changed(const std::string& clientID, const std::string& inventoryID);
    void SetText(const engine::Handle<engine::ui::Text>& text, const std::string& line) const;

    engine::Handle<engine::ui::Button> m_completeButton;
    engine::Handle<engine::ui::Text> m_levelText;
    engine::Handle<engine::ui::Text> m_statusText;
    engine::Handle<engine::ui::Image> m_nextPicture;
    engine::Handle<engine::ui::Text> m_nextName;
    engine::Handle<engine::ui::Image> m_nextBar;
    engine::Handle<engine::ui::Text> m_nextPercent;
    engine::Handle<engine::ui::Text> m_nextUnlock;
    engine::Handle<engine::ui::Text> m_orderText;
    int m_completions = 0;
    bool m_subscribed = false;
    ClickListener m_complete;
};
