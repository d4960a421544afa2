/*
 * Shared half of the banks: it broadcasts balance changes through one process-wide event and
 * merges similar transactions into one keyed analytics event. The concrete banks work out a new
 * balance, then call SendBankAnalyticsEvent and SendMoneyValueChanged themselves. The merging
 * state is the last id, the event key and the running sum, which have to change together.
 * OnApplicationQuit closes whatever run is still open.
 */
#include "game/economy/bank/BaseBank.h"

#include "game/core/events/GameplayEvent.h"
#include "game/core/ui/NotificationAlerts.h"
#include "game/persistence/ProgressManager.h"
#include "game/services/AnalyticsService.h"
#include "game/services/Trellis.h"

#include <algorithm>
#include <limits>

namespace TQGameplay {

namespace {
// Constant initialisation makes the event usable from the constructors of other static objects,
// whatever order they run in.
constinit GameplayEvent<std::int64_t, const std::string&> g_moneyValueChanged{"MoneyValueChanged"};

int Saturate32(std::int64_t v) {
    return static_cast<int>(
        std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
} // namespace

void BaseBank::SubscribeMoneyValueChanged(const BankTransactionDelegate& callback) {
    g_moneyValueChanged.Subscribe(callback);
}

void BaseBank::UnsubscribeMoneyValueChanged(const BankTransactionDelegate& callback) {
    g_moneyValueChanged.Unsubscribe(callback);
}

void BaseBank::SendMoneyValueChanged(std::int64_t newValue, const std::string& currencyID) {
    if (g_moneyValueChanged.ListenerCount() > 0) {
        g_moneyValueChanged.Raise(newValue, currencyID);
    }
    // The start screen's and the customisation tabs' badges ask their own question on every change.
    NotificationAlertSource::SendMoneyValueChanged();
}

// A balance equal to the cost is enough. Going through the virtual Money lets each bank answer
// from its own source.
bool BaseBank::CanAfford(std::int64_t cost, const std::string& currencyID) const {
    return Money(currencyID) >= cost;
}

void BaseBank::SendBankAnalyticsEvent(const std::string& eventType, std::int64_t money, std::int64_t total,
                                      const std::string& context, const std::string& rewardType) {
    TQCore::AnalyticsService* analytics = Trellis::Analytics();
    if (!analytics) {
        return;
    }
    const TQCore::ProgressManager* progress = Trellis::Progress();
    const int level = progress ? progress->CurrentLevel() : 0;
    const int stage = progress ? progress->CurrentStage() : 0;
    // Level and stage are part of the id, so the same kind of transaction in the next stage starts
    // a new event.
    const std::string id =
        eventType + context + rewardType + std::to_string(level) + "/" + std::to_string(stage);

    TQCore::GenericAnalyticsEvent* event = nullptr;
    // Only a changed id closes the old run and restarts the sum. On the very first transaction the
    // last id is empty and there is nothing to close.
    if (id != m_lastBankEventId) {
        if (!m_lastBankEventId.empty()) {
            analytics->CloseKeyedEvent(m_bankEventKey);
        }
        m_bankEventKey = analytics->AddKeyedEvent(TQCore::GenericAnalyticsEvent(eventType));
        m_totalBankEventMoney = 0;
    }
    event = analytics->GetKeyedEvent(m_bankEventKey);
    if (!event) {
        // The service layer was restarted under us: start the run again.
        m_bankEventKey = analytics->AddKeyedEvent(TQCore::GenericAnalyticsEvent(eventType));
        m_totalBankEventMoney = 0;
        event = analytics->GetKeyedEvent(m_bankEventKey);
    }
    event->SetName(eventType);
    m_lastBankEventId = id;
    // The addition is done in 64 bits and clamped afterwards, so it cannot overflow an int.
    // Credits of 100 and then 50 under one id leave 150 here, while the total below is simply
    // overwritten with the latest balance.
    m_totalBankEventMoney = Saturate32(std::int64_t{m_totalBankEventMoney} + Saturate32(money));

    event->SetInt(0, level);
    event->SetInt(1, stage);
    event->SetInt(2, m_totalBankEventMoney);
    event->SetInt(3, Saturate32(total));
    if (!context.empty()) {
        event->SetString(0, context);
    }
    if (!rewardType.empty()) {
        event->SetString(1, rewardType);
    }
}

void BaseBank::OnApplicationQuit() {
    // The open run would otherwise be dropped with the service layer.
    if (m_lastBankEventId.empty()) {
        return;
    }
    if (TQCore::AnalyticsService* analytics = Trellis::Analytics()) {
        analytics->CloseKeyedEvent(m_bankEventKey);
    }
    // An empty id makes a second quit call return early and makes a later transaction open a fresh
    // event.
    m_lastBankEventId.clear();
    m_bankEventKey = -1;
    m_totalBankEventMoney = 0;
}

} // namespace TQGameplay
