#pragma once
// The distillation plant: turns one oil barrel from its input into one jerry can per cycle.
// It reads its own production-time table; its effects come from its own model family's container, so
// a model of another family plays none.
#include "game/machines/MachineResourceDependant.h"

class MachineContainerDistillationPlant;

class DistillationPlant : public MachineResourceDependant {
    WC_TYPE_NAME(DistillationPlant)
public:
    float GetProcessingTime() override;
    MachineContainerDistillationPlant* GetTypedContainer() const;

protected:
    bool HasFamilyContainer() const override { return GetTypedContainer() != nullptr; }
};
