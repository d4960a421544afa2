#pragma once
// The central oil station: pumps oil barrels while at least one extension is plugged in; the more
// extension power, the shorter its cycle.
// It reads its own production-time table; its effects come from its own model family's container, so
// a model of another family plays none.
#include "game/machines/MachineResourceDependant.h"

class MachineContainerCentralOilStation;

class CentralOilStation : public MachineExtensionDependant {
    WC_TYPE_NAME(CentralOilStation)
public:
    float GetProcessingTime() override;
    MachineContainerCentralOilStation* GetTypedContainer() const;

protected:
    bool HasFamilyContainer() const override { return GetTypedContainer() != nullptr; }
};
