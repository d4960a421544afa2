#pragma once
// Shows one currency's balance as prefix + plain decimal digits + suffix, and counts the shown
// number towards every new balance in steps of a fixed real-time delay (unaffected by time scale):
// each step covers the remaining difference divided by m_valueInterpSpeed, truncated, at least one.
// With the defaults a change of 1000 takes 25 steps, 0.75 s. A balance arriving mid-count first
// jumps the display to the previous target. Re-enabling jumps straight to the bank's balance.
//
// Authored: "m_currencyID" (empty: the default currency), "m_currentMoney" (the object whose Text
// shows the number; without one the widget still tracks the balance), "m_currencyPrefix",
// "m_currencySuffix", "m_valueInterpSpeed" (4), "m_valueDelay" (0.03 s), "m_hapticsEnabled",
// "m_timeBetweenHaptics" (0.2 s), "m_hapticType" (1, light). The tally sound plays on the effects
// channel while the count runs.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/util/haptics/HapticType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine::ui {
class Text;
}

namespace TQGameplay {

class CoinWidget : public engine::Component {
    WC_TYPE_NAME(CoinWidget)
public:
    static constexpr const char* TEXT_PROPERTY = "text";
    // Component types searched on m_currentMoney for the text, first match wins.
    static const std::vector<std::string>& SUPPORTED_TEXT_COMPONENTS();

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    // animate: count from the current target (the display first jumps there); otherwise jump.
    void SetValue(std::int64_t newValue, bool animate);
    std::int64_t GetTargetValue() const { return m_value; }
    std::int64_t GetDisplayedValue() const { return m_followValue; }
    std::string FormatText() const;
    bool IsTallyPlaying() const { return m_audioPlayed; }

private:
    void BaseBank_MoneyValueChanged(std::int64_t newValue, const std::string& currencyID);
    engine::Routine Count();
    // One counting step: the display moves towards the target.
    void Step();
    void HapticTick();
    void WriteText();

    std::string m_currencyID;
    engine::Handle<engine::GameObject> m_currentMoney;
    std::string m_currencyPrefix;
    std::string m_currencySuffix;
    int m_valueInterpSpeed = 4;
    float m_valueDelay = 0.03f;
    bool m_hapticsEnabled = false;
    float m_timeBetweenHaptics = 0.2f;
    TQHaptics::Haptics::HapticType m_hapticType = TQHaptics::Haptics::HapticType::LIGHT;
    float m_hapticTimer = 0;
    std::int64_t m_value = 0;
    std::int64_t m_followValue = 0;
    bool m_audioPlayed = false;
    engine::Handle<engine::ui::Text> m_text;
    engine::RoutineHandle m_counting;
    bool m_subscribed = false;
};

} // namespace TQGameplay
