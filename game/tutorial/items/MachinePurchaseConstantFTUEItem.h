#pragma once
// A machine purchase step done once for every level: keyed by the machine ID alone, with level
// adjustment 0, so completing it on one level completes it on all. It never sends the guide arrow.
#include "game/tutorial/items/MachinePurchaseFTUEItem.h"

class MachinePurchaseConstantFTUEItem : public MachinePurchaseFTUEItem {
    WC_TYPE_NAME(MachinePurchaseConstantFTUEItem)
public:
    bool KeyFollowsLevel() const override { return false; }
    void ShowFTUE(float delay, Callback delayCallback) override {
        ShowWithoutArrow(delay, std::move(delayCallback));
    }

protected:
    std::string GetFTUEKeyFor(int /*stepIndex*/) const override { return GetMachineID(); }
    std::string GetLevelAdjustment() const override { return "0"; }
};
