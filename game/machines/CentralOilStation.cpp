/*
 * Supplies the oil station's processing time from the game settings, read again on each call, and
 * its container under the specific type.
 */
#include "game/machines/CentralOilStation.h"

#include "engine/core/ComponentRegistry.h"
#include "game/machines/MachineContainer.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/settings/GameSettings.h"

WC_REGISTER_COMPONENT(CentralOilStation);

float CentralOilStation::GetProcessingTime() {
    return ProductionTime(
        Corvane::GetGameSettings().gushwellSettings.resourceProducingSettings.oilProductionTimes);
}

MachineContainerCentralOilStation* CentralOilStation::GetTypedContainer() const {
    // Gives null when the container is of another type, so callers must check the result.
    return dynamic_cast<MachineContainerCentralOilStation*>(GetContainer());
}
