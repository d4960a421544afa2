#pragma once
// The extra-resources station's tutorial step. Its key is whatever the save store holds under
// "ftue_extra_resources_rv" (empty at first), per level.
#include "game/tutorial/FTUEItemBase.h"

class StationExtraResourcesFTUEItem : public FTUEItemBase {
    WC_TYPE_NAME(StationExtraResourcesFTUEItem)
public:
    void DisableObject() override {}

protected:
    std::string GetFTUEKeyFor(int stepIndex) const override;
};
