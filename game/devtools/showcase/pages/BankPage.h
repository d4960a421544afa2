#pragma once
// The coin bank's page: buttons that add, spend and set coins through the scene's bank, the big
// balance counting to each new value, and a short log of what the bank answered.
//
// Authored: "m_actions" ([{"m_button": ref, "m_kind": 0 add / 1 purchase / 2 override, "m_amount": n}]),
// "m_statusText", "m_logText", "m_logLines" (4).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/util/widgets/ClickListener.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class BankPage : public engine::Component {
    WC_TYPE_NAME(BankPage)
public:
    // What the showcase names as the source of the coins it hands out.
    static constexpr const char* CONTEXT = "library_showcase";
    static constexpr const char* REWARD_TYPE = "gift";

    enum class Kind : int { ADD = 0, PURCHASE = 1, OVERRIDE = 2 };
    struct Action {
        engine::Handle<engine::ui::Button> m_button;
        Kind m_kind = Kind::ADD;
        std::int64_t m_amount = 0;
        void Fields(engine::FieldSet& f);
    };

    void Fields(engine::FieldSet& f) override;
    void Awake() override;

    // What a press of the action does; the line it logs.
    std::string Run(const Action& action);

private:
    void Log(const std::string& line);

    std::vector<Action> m_actions;
    engine::Handle<engine::ui::Text> m_statusText;
    engine::Handle<engine::ui::Text> m_logText;
    int m_logLines = 4;
    std::deque<std::string> m_log;
    std::vector<ClickListener> m_clicks;
};
