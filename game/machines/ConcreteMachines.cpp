/*
 * Gives each of three machines its own production-time table and its own container type. The base
 * class turns the table into seconds and plays a model's effects only when the typed container is
 * found.
 */
#include "game/machines/ConcreteMachines.h"

#include "engine/core/ComponentRegistry.h"
#include "game/machines/MachineContainer.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/settings/GameSettings.h"

WC_REGISTER_COMPONENT(CentralOilStation);
WC_REGISTER_COMPONENT(DistillationPlant);
WC_REGISTER_COMPONENT(FurnaceStation);

namespace {
// Shared path to the tables; each call looks them up again, so nothing is cached in a machine.
const TQGameSettings::ResourceProducingSettings& Production() {
    return Corvane::GetGameSettings().gushwellSettings.resourceProducingSettings;
}
} // namespace

float CentralOilStation::GetProcessingTime() {
    return ProductionTime(Production().oilProductionTimes);
}

MachineContainerCentralOilStation* CentralOilStation::GetTypedContainer() const {
    // The cast gives null both without a model and for a container of another class, so
    // HasFamilyContainer is false in either case.
    return dynamic_cast<MachineContainerCentralOilStation*>(GetContainer());
}

float DistillationPlant::GetProcessingTime() {
    return ProductionTime(Production().jerryCanProductionTimes);
}

MachineContainerDistillationPlant* DistillationPlant::GetTypedContainer() const {
    return dynamic_cast<MachineContainerDistillationPlant*>(GetContainer());
}

float FurnaceStation::GetProcessingTime() {
    return ProductionTime(Production().gasProductionTimes);
}

MachineContainerFurnaceStation* FurnaceStation::GetTypedContainer() const {
    return dynamic_cast<MachineContainerFurnaceStation*>(GetContainer());
}
