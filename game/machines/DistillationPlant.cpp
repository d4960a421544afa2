/*
 * Ties the machine to the jerry can time table and to its own container class, whose cast yields
 * null for no model or for a model of another family.
 */
#include "game/machines/DistillationPlant.h"

#include "engine/core/ComponentRegistry.h"
#include "game/machines/MachineContainer.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/settings/GameSettings.h"

WC_REGISTER_COMPONENT(DistillationPlant);

float DistillationPlant::GetProcessingTime() {
    return ProductionTime(
        Corvane::GetGameSettings().gushwellSettings.resourceProducingSettings.jerryCanProductionTimes);
}

MachineContainerDistillationPlant* DistillationPlant::GetTypedContainer() const {
    return dynamic_cast<MachineContainerDistillationPlant*>(GetContainer());
}
