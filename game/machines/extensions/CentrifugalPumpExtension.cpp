/*
 * Starts the pump model's wind effect on entering CONNECTED, after the base class has started the
 * model's own animation.
 */
#include "game/machines/extensions/CentrifugalPumpExtension.h"

#include "engine/core/ComponentRegistry.h"
#include "game/machines/MachineBase.h"
#include "game/machines/extensions/MachineExtensionContainer.h"

WC_REGISTER_COMPONENT(CentrifugalPumpExtension);

MachineExtensionContainerCentrifugalPump* CentrifugalPumpExtension::GetTypedContainer() const {
    return dynamic_cast<MachineExtensionContainerCentrifugalPump*>(GetContainer());
}

void CentrifugalPumpExtension::ConnectedOnEnter() {
    MachineExtensionBase::ConnectedOnEnter();
    // Null when there is no model or its container is of another kind; the wind is then skipped.
    if (MachineExtensionContainerCentrifugalPump* container = GetTypedContainer()) {
        MachineBase::PlayParticle(container->GetWind());
    }
}
