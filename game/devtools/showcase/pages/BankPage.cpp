/*
 * Turns a list of authored actions into button handlers that work on the scene's bank and report
 * the outcome as text. A click passes its action to Run, which changes the balance and returns one
 * line; Log then shows that line as the status and moves earlier ones into the history. The page
 * keeps no balance of its own and asks the bank each time.
 */
#include "game/devtools/showcase/pages/BankPage.h"

// Button.h holds a handle to Graphic and does not include it.
#include "engine/ui/Graphic.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/bank/BaseBank.h"
#include "game/util/text/NumberFormat.h"

WC_REGISTER_COMPONENT(BankPage);

namespace {
// Groups thousands, so 1000 reads 1,000 and 0 reads 0.
std::string Coins(std::int64_t n) {
    return TQCore::NumberFormat::Format(static_cast<double>(n), "#,##0");
}
} // namespace

void BankPage::Action::Fields(engine::FieldSet& f) {
    f.Field("m_button", m_button);
    f.Field("m_kind", m_kind);
    f.Field("m_amount", m_amount);
}

void BankPage::Fields(engine::FieldSet& f) {
    f.StructList("m_actions", m_actions);
    f.Field("m_statusText", m_statusText);
    f.Field("m_logText", m_logText);
    f.Field("m_logLines", m_logLines);
}

void BankPage::Awake() {
    engine::Handle<BankPage> self(this);
    // Sized once before any listener is attached, so the vector doesn't reallocate under listeners
    // already in use.
    m_clicks.resize(m_actions.size());
    for (size_t i = 0; i < m_actions.size(); ++i) {
        // Captures a handle and an index rather than pointers, so a click that arrives after the
        // page is gone does nothing.
        m_clicks[i].Listen(m_actions[i].m_button.Get(), [self, i] {
            if (BankPage* page = self.Get()) {
                page->Log(page->Run(page->m_actions[i]));
            }
        });
    }
}

std::string BankPage::Run(const Action& action) {
    TQGameplay::BaseBank* bank = TQGameplay::BaseBank::Instance();
    if (!bank) {
        return "No bank in this scene";
    }
    // Read before the change, because the override's reply names the balance it replaced.
    const std::int64_t before = bank->Money();
    switch (action.m_kind) {
    case Kind::ADD:
        bank->AddMoney(action.m_amount, CONTEXT, REWARD_TYPE);
        return "Earned " + Coins(action.m_amount) + ", balance " + Coins(bank->Money());
    case Kind::PURCHASE:
        if (!bank->Purchase(action.m_amount)) {
            return "Refused " + Coins(action.m_amount) + ", balance only " + Coins(before);
        }
        return "Spent " + Coins(action.m_amount) + ", balance " + Coins(bank->Money());
    case Kind::OVERRIDE:
        bank->OverrideMoney(action.m_amount);
        return "Set to " + Coins(action.m_amount) + " (was " + Coins(before) + ")";
    }
    // Reached when the authored number matches none of the three kinds, for example 3. The empty
    // line is still logged.
    return {};
}

// The newest line sits at the front. With m_logLines at 4 and D logged after A, B and C, the
// status shows D and the log shows C, B and A on separate lines, so the limit counts the status
// line too.
void BankPage::Log(const std::string& line) {
    if (engine::ui::Text* status = m_statusText.Get()) {
        status->SetText(line);
    }
    m_log.push_front(line);
    // A negative limit is treated as 0, which empties the history; the status text is still set.
    while (static_cast<int>(m_log.size()) > std::max(m_logLines, 0)) {
        m_log.pop_back();
    }
    if (engine::ui::Text* log = m_logText.Get()) {
        std::string text;
        for (size_t i = 1; i < m_log.size(); ++i) {
            text += (i > 1 ? "\n" : "") + m_log[i];
        }
        log->SetText(text);
    }
}
