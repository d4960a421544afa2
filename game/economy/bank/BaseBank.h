#pragma once
// The player's coins: earned from prize boxes and offline earnings, spent on coin upgrades and object
// customisation (building on the site is paid with carried goods, never coins). The bank is the scene
// singleton of one of its concrete kinds (LocalBank keeps the balance in the save store); BaseBank
// holds the operations, the balance notification and the analytics of every transaction.
//
// Balances are 64-bit whole numbers. Every operation takes a currency id; an empty id is the default
// currency, the only one the game uses. A run of like transactions within one stage is one analytics
// event: its amount is their sum, its total the latest balance, and it is written when a transaction
// of another kind arrives (or the application quits).
#include "game/core/SceneSingleton.h"
#include "game/core/events/GameplayDelegate.h"

#include <cstdint>
#include <string>

namespace TQGameplay {

class BaseBank : public SceneSingleton<BaseBank> {
public:
    static constexpr const char* EARNED_EVENT = "currency_earned";
    static constexpr const char* PURCHASE_EVENT = "purchase";
    static constexpr const char* OVERRIDE_EVENT = "override";

    using BankTransactionDelegate = GameplayDelegate<std::int64_t, const std::string&>;

    // The balance of currencyID is now newValue. Listeners run inside the bank operation.
    static void SubscribeMoneyValueChanged(const BankTransactionDelegate& callback);
    static void UnsubscribeMoneyValueChanged(const BankTransactionDelegate& callback);
    static void SendMoneyValueChanged(std::int64_t newValue, const std::string& currencyID);

    // Credits money (a negative amount debits, unchecked). context names the source and rewardType
    // how it was obtained; only a positive amount with a context is reported.
    virtual void AddMoney(std::int64_t money, const std::string& context, const std::string& rewardType,
                          const std::string& currencyID = {}) = 0;
    virtual void OverrideMoney(std::int64_t money, const std::string& currencyID = {}) = 0;
    // False, changing and reporting nothing, when the balance is below cost.
    virtual bool Purchase(std::int64_t cost, const std::string& description = {},
                          const std::string& currencyID = {}) = 0;
    virtual std::int64_t Money(const std::string& currencyID = {}) const = 0;
    virtual bool CanAfford(std::int64_t cost, const std::string& currencyID = {}) const;

    void OnApplicationQuit() override;

protected:
    // Called once, when the bank becomes the singleton.
    void Init() override {}

    // Folds one transaction into the open analytics event or opens a new one. Amounts are 32-bit in
    // the event; larger ones are held at the limit.
    void SendBankAnalyticsEvent(const std::string& eventType, std::int64_t money, std::int64_t total,
                                const std::string& context, const std::string& rewardType);

private:
    std::string m_lastBankEventId;
    int m_bankEventKey = -1;
    int m_totalBankEventMoney = 0;
};

} // namespace TQGameplay
