#pragma once
// Points at the first barrels of the stage; it goes, and counts as done, at the player's first
// pick-up while it shows. Key: "initial_barrels", per level.
#include "game/tutorial/FTUEItemBase.h"

class InitialBarrelFTUEItem : public FTUEItemBase {
    WC_TYPE_NAME(InitialBarrelFTUEItem)
public:
    static constexpr const char* KEY = "initial_barrels";

    void OnDestroy() override;
    void DisableObject() override {}
    void GameplayEvents_ResourceCollectedEvent();

protected:
    std::string GetFTUEKeyFor(int /*stepIndex*/) const override { return KEY; }
    void OnCreated() override;
};
