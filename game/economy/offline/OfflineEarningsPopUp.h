#pragma once
// The pop-up that pays for the time away: whole minutes times the per-minute rate (rounded half to
// even), shown as symbol + amount, collected plainly or multiplied through the earnings buttons.
// Every collection stamps the away time anew. One is showing at a time.
//
// Authored: "m_amountUI" (text), "m_earnedAmountFormat" ("#,##0"), "m_symbol" ("$"),
// "m_earningsButtons" (may be absent), "m_continueButton" (the plain collect, shown when there are
// no multiplier buttons), "m_timeAwayText" (optional: how long the absence paid for).
#include "game/services/PopUpBase.h"
#include "game/util/widgets/ClickListener.h"

#include <string>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
namespace TQGameSettings {
struct VideoRewardButtonSettings;
}

namespace TQGameplay {

class VideoEarningsButtons;

class OfflineEarningsPopUp : public TQCore::UI::PopUpBase {
    WC_TYPE_NAME(OfflineEarningsPopUp)
public:
    static constexpr const char* PREFAB_NAME = "Prefabs/Popups/OfflineEarningsPopUp";
    static constexpr const char* OFFLINE_EARNINGS_DESCRIPTION = "offline_earnings";
    static constexpr const char* PLAYER_INTERACTION_SCHEMA = "reward_offline_earnings";
    static constexpr const char* COLLECT_REWARD_TYPE = "collect";

    static bool IsShowing() { return s_isShowing; }

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void OnDestroy() override;

    // time in seconds; settings may be null (no multiplier buttons).
    void Configure(int time, float earningsPerMinute,
                   const TQGameSettings::VideoRewardButtonSettings* settings);
    // The plain collect.
    void OnContinueButtonPressed();

    int GetAmount() const { return m_amount; }

private:
    // Stamps the time, pays the amount and closes; false when already collected.
    bool Collect();
    void OnEarningsButtonChosen();
    void OnEarningsPaid(int buttonType, int multiplier);
    void Pay(std::int64_t amount);
    void SendInteraction(int buttonType, std::int64_t amount);

    engine::Handle<engine::ui::Text> m_amountUI;
    std::string m_earnedAmountFormat = "#,##0";
    std::string m_symbol = "$";
    engine::Handle<VideoEarningsButtons> m_earningsButtons;
    engine::Handle<engine::ui::Button> m_continueButton;
    engine::Handle<engine::ui::Text> m_timeAwayText;
    int m_amount = 0;
    bool m_collected = false;
    ClickListener m_continue;

    inline static bool s_isShowing = false;
};

} // namespace TQGameplay
