#pragma once
// The common shape of the tutorial items that guard a purchase area (a machine's, a storage area's
// capacity, a worker's, a vehicle's): showing opens the area with its speech bubble, hiding and
// disabling close it again. The item stands at the area unless an anchor is authored.
#include "game/tutorial/FTUEItemBase.h"

class GuardedAreaFTUEItem : public FTUEItemBase {
public:
    void ShowFTUE(float delay, Callback delayCallback) override;
    void HideFTUE(bool unlockedDuringGameplay = true) override;
    void DisableObject() override;
    engine::Transform* GetAnchor() const override;
    bool HasWhatItNeeds() const override { return GetGuardedArea() != nullptr; }

    // The purchase area this item opens and closes; null while its owner is missing.
    virtual PurchaseArea* GetGuardedArea() const = 0;
};
