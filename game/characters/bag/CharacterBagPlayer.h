#pragma once
// The player's bag: capacity from the configuration plus bought carry level-ups; it tells the
// heads-up counters about every change.
#include "game/characters/bag/CharacterBag.h"

class CharacterBagPlayer : public CharacterBag {
    WC_TYPE_NAME(CharacterBagPlayer)
public:
    static constexpr const char* ADDITIONAL_CAPACITY_KEY = "player_additional_capacity";

    void AddItem(ResourceItem* resourceItem) override;

protected:
    void FinishedDeliver(IPlayerResourceTransationInterface* constructionArea,
                         ResourceItem* resourceItem) override;
    std::string GetAdditionalCapacityKey() const override { return ADDITIONAL_CAPACITY_KEY; }
    int GetBagSlotsMin() const override;
    void GameplayEvents_LevelUpUpgradePurchasedEvent(GameEnums::LevelUpPurchaseType purchaseType,
                                                     float value) override;
    bool ReportsToHud() const override { return true; }
    // A delivered item may be consumed before it lands (its flight then never ends), so the count
    // goes out as soon as it leaves.
    void OnItemLeft(GameEnums::ResourceType type) override { SendBagCount(type); }
};
