/*
 * Connects two buttons to the prize manager and turns its answers into text lines and tinted key
 * icons. A press goes to PrizeManager first, then to the status line. Refresh then reads the keys,
 * amounts and saved counters again, so apart from the level counter the page keeps no copy that
 * could go stale. Opening a box ends in a separate step: the pop-up's closed event brings the
 * reward back. Without a manager, presses and refreshes leave the page as it was.
 */
#include "game/devtools/showcase/pages/PrizeBoxPage.h"

// Button.h holds a handle to Graphic and does not include it.
#include "engine/ui/Graphic.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/prizebox/PopUpPrizeBox.h"
#include "game/meta/prizebox/PrizeManager.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/settings/GameSettings.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/util/text/NumberFormat.h"

WC_REGISTER_COMPONENT(PrizeBoxPage);

using TQGameplay::PopUpPrizeBox;
using TQGameplay::PrizeManager;

void PrizeBoxPage::Fields(engine::FieldSet& f) {
    f.Field("m_levelButton", m_levelButton);
    f.Field("m_openButton", m_openButton);
    f.Field("m_keyIcons", m_keyIcons);
    f.Field("m_keyColor", m_keyColor);
    f.Field("m_noKeyColor", m_noKeyColor);
    f.Field("m_keyCountText", m_keyCountText);
    f.Field("m_prizesText", m_prizesText);
    f.Field("m_visitsText", m_visitsText);
    f.Field("m_statusText", m_statusText);
}

void PrizeBoxPage::Awake() {
    m_complete.Listen(m_levelButton.Get(), this, &PrizeBoxPage::CompleteALevel);
    m_open.Listen(m_openButton.Get(), this, &PrizeBoxPage::OpenPrizeBox);
    // The event belongs to the pop-up class and not to one pop-up, so this subscription lasts
    // until OnDestroy takes it back.
    PopUpPrizeBox::SubscribePopUpClosed(
        PopUpPrizeBox::ClosedDelegate::Bind(this, &PrizeBoxPage::PopUpPrizeBox_PopUpClosed));
    m_subscribed = true;
}

void PrizeBoxPage::OnDestroy() {
    // The flag keeps a page whose Awake never ran from removing a subscription it never made. The
    // delegate is built again here, so its target and method must match those in Awake.
    if (m_subscribed) {
        PopUpPrizeBox::UnsubscribePopUpClosed(
            PopUpPrizeBox::ClosedDelegate::Bind(this, &PrizeBoxPage::PopUpPrizeBox_PopUpClosed));
        m_subscribed = false;
    }
}

void PrizeBoxPage::OnEnable() {
    Refresh();
}

void PrizeBoxPage::SetText(const engine::Handle<engine::ui::Text>& text, const std::string& line) const {
    if (engine::ui::Text* t = text.Get()) {
        t->SetText(line);
    }
}

void PrizeBoxPage::CompleteALevel() {
    PrizeManager* prizes = PrizeManager::Instance();
    if (!prizes) {
        return;
    }
    // Counted after the null check, so a press without a manager uses up no level. The first press
    // gives level 1, and the count moves on whether or not a key is given.
    const int level = ++m_level;
    const bool key = prizes->TryGiveKey(level);
    SetText(m_statusText,
            "Level " + std::to_string(level) + (key ? " completed: a key!" : " completed: no key"));
    Refresh();
}

void PrizeBoxPage::OpenPrizeBox() {
    PrizeManager* prizes = PrizeManager::Instance();
    if (!prizes) {
        return;
    }
    // Read before the flow starts, so a refusal reports the keys held at the press. When the flow
    // is accepted, nothing is written here; the closed handler sets the status and refreshes.
    const int keys = prizes->GetKeyCount();
    if (!prizes->TryDoUnlockFlow({})) {
        SetText(m_statusText, "The prize box needs " + std::to_string(PrizeManager::KEYS_NEEDED_FOR_UNLOCK) +
                                  " keys (" + std::to_string(keys) + " held)");
    }
}

void PrizeBoxPage::PopUpPrizeBox_PopUpClosed(bool cosmeticUnlocked, std::int64_t amountEarned) {
    // An amount of 1250 with a cosmetic reads "Collected 1,250 coins and a new look".
    SetText(m_statusText, "Collected " +
                              TQCore::NumberFormat::Format(static_cast<double>(amountEarned), "#,##0") +
                              " coins" + (cosmeticUnlocked ? " and a new look" : ""));
    Refresh();
}

void PrizeBoxPage::Refresh() {
    PrizeManager* prizes = PrizeManager::Instance();
    if (!prizes) {
        return;
    }
    const int keys = prizes->GetKeyCount();
    // The loop runs over the icons, not the keys, so holding more keys than icons just lights them
    // all. With 2 keys and 3 icons, indices 0 and 1 get the key colour and index 2 the other.
    for (std::size_t i = 0; i < m_keyIcons.size(); ++i) {
        if (engine::ui::Image* icon = m_keyIcons[i].Get()) {
            icon->SetColor(static_cast<int>(i) < keys ? m_keyColor : m_noKeyColor);
        }
    }
    SetText(m_keyCountText, "KEYS " + std::to_string(keys) + "/" +
                                std::to_string(PrizeManager::KEYS_NEEDED_FOR_UNLOCK) + " - a key every " +
                                std::to_string(PrizeManager::Settings().giveKeyEveryX) + " levels");
    std::string amounts;
    for (int amount : prizes->GetNextUnlocks()) {
        // The separator goes in front of each amount but the first, so none trails at the end.
        amounts += (amounts.empty() ? "" : "  ") + TQCore::NumberFormat::Format(amount, "#,##0");
    }
    SetText(m_prizesText, "NEXT CHESTS: " + amounts);
    // Both counters fall back to 0 when nothing has been saved yet.
    SetText(m_visitsText,
            "VISITS " + std::to_string(Corvane::GetInt(SaveKeys::VISITS_TO_PRIZE_BOX_SCREEN, 0)) +
                "   CHESTS OPENED " + std::to_string(Corvane::GetInt(SaveKeys::PRIZE_BOX_CURRENT_INDEX, 0)));
}
