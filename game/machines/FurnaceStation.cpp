/*
 * Supplies the gas time table for the cycle length and a checked cast to the machine's own
 * container, null when the current model has none of that class.
 */
#include "game/machines/FurnaceStation.h"

#include "engine/core/ComponentRegistry.h"
#include "game/machines/MachineContainer.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/settings/GameSettings.h"

WC_REGISTER_COMPONENT(FurnaceStation);

float FurnaceStation::GetProcessingTime() {
    return ProductionTime(
        Corvane::GetGameSettings().gushwellSettings.resourceProducingSettings.gasProductionTimes);
}

MachineContainerFurnaceStation* FurnaceStation::GetTypedContainer() const {
    return dynamic_cast<MachineContainerFurnaceStation*>(GetContainer());
}
