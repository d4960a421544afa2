#pragma once
// The furnace station: turns one jerry can from its input into one gas canister per cycle.
// It reads its own production-time table; its effects come from its own model family's container, so
// a model of another family plays none.
#include "game/machines/MachineResourceDependant.h"

class MachineContainerFurnaceStation;

class FurnaceStation : public MachineResourceDependant {
    WC_TYPE_NAME(FurnaceStation)
public:
    float GetProcessingTime() override;
    MachineContainerFurnaceStation* GetTypedContainer() const;

protected:
    bool HasFamilyContainer() const override { return GetTypedContainer() != nullptr; }
};
