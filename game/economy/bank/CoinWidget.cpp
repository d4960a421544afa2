/*
 * Displays a balance that chases its target: m_value is the balance last announced and
 * m_followValue the number on screen. The bank's notification enters through SetValue, which moves
 * the target, and the Count routine calls Step after each delay until the two agree. Step also
 * drives the tally sound and the haptics. The subscription lasts from Start to OnDestroy, while
 * the routine runs only between OnEnable and OnDisable, so a disabled widget still takes new
 * targets but does not count.
 */
#include "game/economy/bank/CoinWidget.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/economy/bank/BaseBank.h"
#include "game/persistence/Corvane.h"
#include "game/util/audio/AudioSoundList.h"

#include <algorithm>
#include <limits>

namespace TQGameplay {

WC_REGISTER_COMPONENT(CoinWidget);

namespace {
// The effects channel.
constexpr int TALLY_CHANNEL = 2;
} // namespace

const std::vector<std::string>& CoinWidget::SUPPORTED_TEXT_COMPONENTS() {
    static const std::vector<std::string> types = {engine::ui::Text::TYPE_NAME};
    return types;
}

void CoinWidget::Fields(engine::FieldSet& f) {
    f.Field("m_currencyID", m_currencyID);
    f.Field("m_currentMoney", m_currentMoney);
    f.Field("m_currencyPrefix", m_currencyPrefix);
    f.Field("m_currencySuffix", m_currencySuffix);
    f.Field("m_valueInterpSpeed", m_valueInterpSpeed);
    f.Field("m_valueDelay", m_valueDelay);
    f.Field("m_hapticsEnabled", m_hapticsEnabled);
    f.Field("m_timeBetweenHaptics", m_timeBetweenHaptics);
    f.Field("m_hapticType", m_hapticType);
}

void CoinWidget::Awake() {
    engine::GameObject* holder = m_currentMoney.Get();
    if (!holder) {
        return;
    }
    const auto& types = SUPPORTED_TEXT_COMPONENTS();
    for (const auto& c : holder->GetComponentList()) {
        // Matching is by exact type name, and the cast then confirms the type. If nothing matches,
        // m_text stays empty and WriteText does nothing.
        if (std::find(types.begin(), types.end(), c->GetTypeName()) != types.end()) {
            m_text = dynamic_cast<engine::ui::Text*>(c.get());
            if (m_text) {
                break;
            }
        }
    }
}

void CoinWidget::OnEnable() {
    const BaseBank* bank = BaseBank::Instance();
    m_value = bank ? bank->Money(m_currencyID) : 0;
    m_followValue = m_value;
    WriteText();
    // Step divides by this value, so an authored 0 or negative number is raised to 1 before the
    // routine starts. At 1 the whole difference is covered in one step.
    m_valueInterpSpeed = std::max(m_valueInterpSpeed, 1);
    m_counting = StartRoutine(Count());
}

void CoinWidget::OnDisable() {
    StopRoutine(m_counting);
    m_counting = {};
}

void CoinWidget::Start() {
    BaseBank::SubscribeMoneyValueChanged(
        BaseBank::BankTransactionDelegate::Bind(this, &CoinWidget::BaseBank_MoneyValueChanged));
    m_subscribed = true;
}

void CoinWidget::OnDestroy() {
    // Start may not have run before destruction, in which case there is no subscription to undo.
    if (m_subscribed) {
        BaseBank::UnsubscribeMoneyValueChanged(
            BaseBank::BankTransactionDelegate::Bind(this, &CoinWidget::BaseBank_MoneyValueChanged));
        m_subscribed = false;
    }
}

void CoinWidget::BaseBank_MoneyValueChanged(std::int64_t newValue, const std::string& currencyID) {
    // Ids are compared exactly, so an empty id matches only an empty id.
    if (currencyID == m_currencyID) {
        SetValue(newValue, true);
    }
}

void CoinWidget::SetValue(std::int64_t newValue, bool animate) {
    if (!animate) {
        m_followValue = newValue;
    } else if (newValue != m_value) {
        m_followValue = m_value;
    }
    m_value = newValue;
    WriteText();
}

std::string CoinWidget::FormatText() const {
    return m_currencyPrefix + std::to_string(m_followValue) + m_currencySuffix;
}

void CoinWidget::WriteText() {
    if (engine::ui::Text* text = m_text.Get()) {
        text->SetText(FormatText());
    }
}

engine::Routine CoinWidget::Count() {
    while (true) {
        co_await engine::WaitRealSeconds{m_valueDelay};
        Step();
    }
}

void CoinWidget::Step() {
    if (m_value == m_followValue) {
        if (m_audioPlayed) {
            Corvane::StopSFX(TALLY_CHANNEL);
            m_audioPlayed = false;
        }
        return;
    }
    // The flag marks the whole count, so the sound is chosen once, at the first step. It is set
    // even if the clip has no sound, which avoids looking it up again at every step.
    if (!m_audioPlayed) {
        const TQAudio::AudioSoundList& sounds = Corvane::GetAudioSoundList();
        const TQAudio::AudioClipReference& tally =
            m_followValue < m_value ? sounds.CoinWidgetTallyUp : sounds.CoinWidgetTallyDown;
        if (tally.HasSound()) {
            Corvane::PlaySFX(tally, 0, true, false, {}, TALLY_CHANNEL, 1.0f);
        }
        m_audioPlayed = true;
    }
    // The difference of two extreme balances does not fit 64 bits.
    const __int128 difference = static_cast<__int128>(m_value) - m_followValue;
    // From 0 to 1000 at speed 4 the steps are 250, 187, 140 and so on, slowing as the gap closes.
    // Once the gap is under 4 the division gives 0, and without the minimum of one the display
    // would never arrive.
    __int128 step = difference / m_valueInterpSpeed;
    if (step == 0) {
        step = difference > 0 ? 1 : -1;
    }
    m_followValue = static_cast<std::int64_t>(m_followValue + step);
    HapticTick();
    WriteText();
}

void CoinWidget::HapticTick() {
    if (!m_hapticsEnabled) {
        return;
    }
    m_hapticTimer += engine::Time::DeltaTime();
    if (m_hapticTimer >= m_timeBetweenHaptics) {
        Corvane::TriggerHaptics(m_hapticType);
        // Subtracting keeps the excess: 0.21 against an interval of 0.2 carries 0.01 into the next
        // one.
        m_hapticTimer -= m_timeBetweenHaptics;
    }
}

} // namespace TQGameplay
