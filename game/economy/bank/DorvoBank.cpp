/*
 * Runs the bank operations against a balance that reads 0, so every result is computed from 0 and
 * forgotten once it has been sent. Currency first replaces an empty id with the authored default,
 * and that resolved id is what listeners receive.
 */
#include "game/economy/bank/DorvoBank.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace TQGameplay {

WC_REGISTER_COMPONENT(DorvoBank);

void DorvoBank::Fields(engine::FieldSet& f) {
    f.Field("m_defaultCurrency", m_defaultCurrency);
}

const std::string& DorvoBank::Currency(const std::string& currencyID) const {
    // The result refers either to the argument or to the member, so it must not outlive the
    // caller's string.
    return currencyID.empty() ? m_defaultCurrency : currencyID;
}

void DorvoBank::Init() {
    // A market service would announce the balance again at each of its currency updates.
    SendMoneyValueChanged(Money(), m_defaultCurrency);
}

std::int64_t DorvoBank::Money(const std::string& /*currencyID*/) const {
    return 0;
}

void DorvoBank::AddMoney(std::int64_t money, const std::string& context, const std::string& rewardType,
                         const std::string& currencyID) {
    const std::string& currency = Currency(currencyID);
    // A credit of 50 is announced as a balance of 50, yet the next call to Money returns 0 again.
    const std::int64_t balance = Money(currency) + money;
    if (money > 0 && !context.empty()) {
        SendBankAnalyticsEvent(EARNED_EVENT, money, balance, context, rewardType);
    }
    SendMoneyValueChanged(balance, currency);
}

bool DorvoBank::Purchase(std::int64_t cost, const std::string& /*description*/,
                         const std::string& currencyID) {
    const std::string& currency = Currency(currencyID);
    const std::int64_t money = Money(currency);
    // With a balance of 0, any positive cost is turned down here; a cost of 0 passes.
    if (money < cost) {
        return false;
    }
    SendBankAnalyticsEvent(PURCHASE_EVENT, -cost, money - cost, {}, {});
    SendMoneyValueChanged(money - cost, currency);
    return true;
}

void DorvoBank::OverrideMoney(std::int64_t money, const std::string& /*currencyID*/) {
    // An override goes to analytics alone; listeners are not told of a new balance.
    SendBankAnalyticsEvent(OVERRIDE_EVENT, money, money, {}, {});
}

} // namespace TQGameplay
