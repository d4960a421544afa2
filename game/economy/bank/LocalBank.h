#pragma once
// The bank whose balance lives in the save store: "simple_bank_money", with the currency id as sub key
// (none for the default currency). The balance is read from the store at every operation.
#include "game/economy/bank/BaseBank.h"

namespace TQGameplay {

class LocalBank : public BaseBank {
    WC_TYPE_NAME(LocalBank)
public:
    void AddMoney(std::int64_t money, const std::string& context, const std::string& rewardType,
                  const std::string& currencyID = {}) override;
    void OverrideMoney(std::int64_t money, const std::string& currencyID = {}) override;
    bool Purchase(std::int64_t cost, const std::string& description = {},
                  const std::string& currencyID = {}) override;
    std::int64_t Money(const std::string& currencyID = {}) const override;

protected:
    // Displays start from the stored balance.
    void Init() override;

private:
    static void Store(std::int64_t money, const std::string& currencyID);
};

} // namespace TQGameplay
