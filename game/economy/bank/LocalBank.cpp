/*
 * Each change reads the stored balance, computes the new one with saturation, writes it back and
 * then notifies listeners. Storing comes before notifying, so a listener that asks the bank for
 * its balance during the callback gets the new value. No balance is cached in the object.
 */
#include "game/economy/bank/LocalBank.h"

#include "engine/core/ComponentRegistry.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/store/SaveKeys.h"

#include <limits>

namespace TQGameplay {

WC_REGISTER_COMPONENT(LocalBank);

namespace {
// A sum past the 64-bit range stays at the limit instead of wrapping round.
std::int64_t SaturatedAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        // Two numbers can overflow only when their signs agree, so the sign of b alone tells which
        // limit was crossed.
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return sum;
}
} // namespace

void LocalBank::Init() {
    SendMoneyValueChanged(Money(), {});
}

std::int64_t LocalBank::Money(const std::string& currencyID) const {
    // A currency that has not been stored yet reads as 0.
    return Corvane::GetLong(SaveKeys::SIMPLE_BANK_MONEY, 0, currencyID);
}

void LocalBank::Store(std::int64_t money, const std::string& currencyID) {
    Corvane::SetLong(SaveKeys::SIMPLE_BANK_MONEY, money, currencyID);
}

void LocalBank::AddMoney(std::int64_t money, const std::string& context, const std::string& rewardType,
                         const std::string& currencyID) {
    const std::int64_t balance = SaturatedAdd(Money(currencyID), money);
    Store(balance, currencyID);
    // Debits and credits without a context still change the balance and notify listeners; they
    // just go unreported.
    if (money > 0 && !context.empty()) {
        SendBankAnalyticsEvent(EARNED_EVENT, money, balance, context, rewardType);
    }
    SendMoneyValueChanged(balance, currencyID);
}

bool LocalBank::Purchase(std::int64_t cost, const std::string& /*description*/,
                         const std::string& currencyID) {
    const std::int64_t money = Money(currencyID);
    if (money < cost) {
        return false;
    }
    // The lowest 64-bit value has no positive counterpart, so negating it would overflow; the
    // highest value is used instead. In the ordinary case a cost of 30 from a balance of 100 gives
    // a debit of -30 and a new balance of 70.
    const std::int64_t debit =
        cost == std::numeric_limits<std::int64_t>::min() ? std::numeric_limits<std::int64_t>::max() : -cost;
    const std::int64_t balance = SaturatedAdd(money, debit);
    SendBankAnalyticsEvent(PURCHASE_EVENT, debit, balance, {}, {});
    Store(balance, currencyID);
    SendMoneyValueChanged(balance, currencyID);
    return true;
}

void LocalBank::OverrideMoney(std::int64_t money, const std::string& currencyID) {
    SendBankAnalyticsEvent(OVERRIDE_EVENT, money, money, {}, {});
    Store(money, currencyID);
    SendMoneyValueChanged(money, currencyID);
}

} // namespace TQGameplay
