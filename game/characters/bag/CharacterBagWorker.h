#pragma once
// A hired worker's bag: the configuration's capacity plus a stored extra that nothing writes.
#include "game/characters/bag/CharacterBag.h"

class CharacterBagWorker : public CharacterBag {
    WC_TYPE_NAME(CharacterBagWorker)
public:
    static constexpr const char* ADDITIONAL_CAPACITY_KEY = "worker_additional_capacity";

protected:
    std::string GetAdditionalCapacityKey() const override { return ADDITIONAL_CAPACITY_KEY; }
    int GetBagSlotsMin() const override;
    void GameplayEvents_LevelUpUpgradePurchasedEvent(GameEnums::LevelUpPurchaseType, float) override {}
};
