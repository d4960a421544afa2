#pragma once
// The owner of a purchase area: told when a purchase completes, and keying the area's record.
#include <string>

class CharacterBase;

class IPurchaseAreaInterface {
public:
    virtual ~IPurchaseAreaInterface() = default;
    // purchaseLevel counts from 0; buyer may be null; purchasedFromSavedData marks a load-time replay.
    virtual void OnPurchased(int purchaseLevel, CharacterBase* buyer, bool purchasedFromSavedData) = 0;
    virtual std::string GetConnectedClientID() = 0;
    // Negative: the current level.
    virtual int GetLevelOverrideIndex() = 0;
};
