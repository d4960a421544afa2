#pragma once
// The bank variant whose balance belongs to the maker's market service. This game carries no market
// service, so every balance reads 0: credits and purchases are reported and announced but nothing is
// kept. Kept out of the game's scenes; LocalBank is the one that holds coins.
#include "game/economy/bank/BaseBank.h"

namespace TQGameplay {

class DorvoBank : public BaseBank {
    WC_TYPE_NAME(DorvoBank)
public:
    static constexpr const char* OVERRIDE_MONEY_DESCRIPTION = "OverrideMoney";

    void Fields(engine::FieldSet& f) override;

    void AddMoney(std::int64_t money, const std::string& context, const std::string& rewardType,
                  const std::string& currencyID = {}) override;
    void OverrideMoney(std::int64_t money, const std::string& currencyID = {}) override;
    bool Purchase(std::int64_t cost, const std::string& description = {},
                  const std::string& currencyID = {}) override;
    std::int64_t Money(const std::string& currencyID = {}) const override;

protected:
    void Init() override;

private:
    // The authored default in place of an empty id.
    const std::string& Currency(const std::string& currencyID) const;

    std::string m_defaultCurrency;
};

} // namespace TQGameplay
