#pragma once
// The site's three machines: the central oil station (oil barrels, driven by extensions), the
// distillation plant (jerry cans) and the furnace station (gas canisters), each reading its own
// production-time table. Their effects come from their own model family's container: a model of
// another family plays none.
#include "game/machines/MachineResourceDependant.h"

class MachineContainerCentralOilStation;
class MachineContainerDistillationPlant;
class MachineContainerFurnaceStation;

class CentralOilStation : public MachineExtensionDependant {
    WC_TYPE_NAME(CentralOilStation)
public:
    float GetProcessingTime() override;
    MachineContainerCentralOilStation* GetTypedContainer() const;

protected:
    bool HasFamilyContainer() const override { return GetTypedContainer() != nullptr; }
};

class DistillationPlant : public MachineResourceDependant {
    WC_TYPE_NAME(DistillationPlant)
public:
    float GetProcessingTime() override;
    MachineContainerDistillationPlant* GetTypedContainer() const;

protected:
    bool HasFamilyContainer() const override { return GetTypedContainer() != nullptr; }
};

class FurnaceStation : public MachineResourceDependant {
    WC_TYPE_NAME(FurnaceStation)
public:
    float GetProcessingTime() override;
    MachineContainerFurnaceStation* GetTypedContainer() const;

protected:
    bool HasFamilyContainer() const override { return GetTypedContainer() != nullptr; }
};
