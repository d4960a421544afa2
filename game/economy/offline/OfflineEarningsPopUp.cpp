/*
 * Shows the pay-out for an absence and hands it to the bank once. Configure computes the amount
 * and chooses between the multiplier buttons and the plain continue button. Both ways lead through
 * Collect, which resets the offline time, pays the base amount and closes; a multiplier then adds
 * only its extra part in OnEarningsPaid. The static showing flag is raised in Awake and Configure
 * and lowered by Collect or OnDestroy.
 */
#include "game/economy/offline/OfflineEarningsPopUp.h"

// Button.h holds a handle to Graphic and does not include it.
#include "engine/ui/Graphic.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/bank/BaseBank.h"
#include "game/economy/boosts/VideoEarningsButtons.h"
#include "game/economy/offline/OfflineEarnings.h"
#include "game/economy/upgrades/UpgradeManager.h"
#include "game/services/AnalyticsService.h"
#include "game/services/Trellis.h"
#include "game/util/text/NumberFormat.h"

namespace TQGameplay {

WC_REGISTER_COMPONENT(OfflineEarningsPopUp);

namespace {
using Pressed = VideoEarningsButtons::ButtonTypePressed;

// Whole minutes only: 59 seconds give "0 MIN", 3600 give "1 H" and 5400 give "1 H 30 MIN".
std::string Duration(int seconds) {
    const int minutes = seconds / 60;
    if (minutes < 60) {
        return std::to_string(minutes) + " MIN";
    }
    const std::string hours = std::to_string(minutes / 60) + " H";
    return minutes % 60 == 0 ? hours : hours + " " + std::to_string(minutes % 60) + " MIN";
}
} // namespace

void OfflineEarningsPopUp::Fields(engine::FieldSet& f) {
    f.Field("m_amountUI", m_amountUI);
    f.Field("m_earnedAmountFormat", m_earnedAmountFormat);
    f.Field("m_symbol", m_symbol);
    f.Field("m_earningsButtons", m_earningsButtons);
    f.Field("m_continueButton", m_continueButton);
    f.Field("m_timeAwayText", m_timeAwayText);
}

void OfflineEarningsPopUp::Awake() {
    s_isShowing = true;
    m_continue.Listen(m_continueButton.Get(), this, &OfflineEarningsPopUp::OnContinueButtonPressed);
}

void OfflineEarningsPopUp::OnDestroy() {
    // Closed without collecting (the back button) the pop-up may open again at the next return.
    s_isShowing = false;
    PopUpBase::OnDestroy();
}

void OfflineEarningsPopUp::Configure(int time, float earningsPerMinute,
                                     const TQGameSettings::VideoRewardButtonSettings* settings) {
    // Kept in a member because the amount shown here is the one Collect pays and the multipliers
    // build on.
    m_amount = OfflineEarnings::Amount(time, earningsPerMinute);
    if (engine::ui::Text* text = m_amountUI.Get()) {
        text->SetText(m_symbol + TQCore::NumberFormat::Format(m_amount, m_earnedAmountFormat));
    }
    if (engine::ui::Text* text = m_timeAwayText.Get()) {
        text->SetText(Duration(time));
    }
    s_isShowing = true;
    VideoEarningsButtons* buttons = m_earningsButtons.Get();
    // Needs both the settings and the buttons object. If either is missing the continue button is
    // shown instead, so there is still a way to collect.
    const bool multipliers = settings && buttons;
    if (buttons) {
        buttons->GetGameObject()->SetActive(multipliers);
    }
    if (m_continueButton) {
        m_continueButton->GetGameObject()->SetActive(!multipliers);
    }
    if (multipliers) {
        // The callbacks stay with the buttons, so they hold a handle and do nothing once the
        // pop-up is gone.
        engine::Handle<OfflineEarningsPopUp> self(this);
        buttons->Config(
            m_amount, *settings,
            [self](Pressed) {
                if (OfflineEarningsPopUp* popUp = self.Get()) {
                    popUp->OnEarningsButtonChosen();
                }
            },
            [self](Pressed type, int multiplier) {
                if (OfflineEarningsPopUp* popUp = self.Get()) {
                    popUp->OnEarningsPaid(static_cast<int>(type), multiplier);
                }
            });
    }
}

void OfflineEarningsPopUp::Pay(std::int64_t amount) {
    if (BaseBank* bank = BaseBank::Instance()) {
        bank->AddMoney(amount, OFFLINE_EARNINGS_DESCRIPTION, COLLECT_REWARD_TYPE);
    }
}

void OfflineEarningsPopUp::SendInteraction(int buttonType, std::int64_t amount) {
    if (TQCore::AnalyticsService* analytics = Trellis::Analytics()) {
        TQCore::GenericAnalyticsEvent event(PLAYER_INTERACTION_SCHEMA);
        event.SetInt(0, buttonType);
        event.SetInt(1, amount);
        analytics->Send(event);
    }
}

bool OfflineEarningsPopUp::Collect() {
    if (m_collected) {
        return false;
    }
    // Set before paying and closing, so a second press, or a call arriving from within those
    // steps, finds it set and pays nothing.
    m_collected = true;
    if (UpgradeManager* manager = UpgradeManager::Instance()) {
        manager->ResetOfflineTime();
    }
    Pay(m_amount);
    Close();
    // Lowered at the collection itself, without waiting for OnDestroy.
    s_isShowing = false;
    return true;
}

void OfflineEarningsPopUp::OnEarningsButtonChosen() {
    Collect();
}

void OfflineEarningsPopUp::OnEarningsPaid(int buttonType, int multiplier) {
    // Collect pays the base, so only the rest is added: 100 with a multiplier of 3 is 100 there
    // and 200 here. The product is taken in 64 bits because the amount can already be at the int
    // limit.
    Pay(std::int64_t{m_amount} * (multiplier - 1));
    const bool video =
        buttonType == static_cast<int>(Pressed::DOUBLE) || buttonType == static_cast<int>(Pressed::TRIPLE);
    // Reports the whole multiplied sum, not just the part paid here. A button other than double or
    // triple is reported as 1, the number the plain collect sends.
    SendInteraction(video ? buttonType : 1, std::int64_t{m_amount} * multiplier);
}

void OfflineEarningsPopUp::OnContinueButtonPressed() {
    // Only the press that really collected is reported; a repeated one sends nothing.
    if (Collect()) {
        SendInteraction(1, m_amount);
    }
}

} // namespace TQGameplay
