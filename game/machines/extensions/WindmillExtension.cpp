/*
 * Plays the wind particle of the windmill's current model when it becomes connected and when its
 * model changes while connected. Both paths fetch the container through GetTypedContainer and skip
 * the effect if the model has none of the windmill type.
 */
#include "game/machines/extensions/WindmillExtension.h"

#include "engine/core/ComponentRegistry.h"
#include "game/machines/MachineBase.h"
#include "game/machines/extensions/MachineExtensionContainer.h"

WC_REGISTER_COMPONENT(WindmillExtension);

MachineExtensionContainerWindmill* WindmillExtension::GetTypedContainer() const {
    // Gives null when there is no container or it belongs to another kind of extension.
    return dynamic_cast<MachineExtensionContainerWindmill*>(GetContainer());
}

void WindmillExtension::OnModelChanged() {
    // The windmill blows again on its new model when upgraded while plugged in; the pump does not.
    if (IsState(States::CONNECTED)) {
        if (MachineExtensionContainerWindmill* container = GetTypedContainer()) {
            MachineBase::PlayParticle(container->GetWind());
        }
    }
}

void WindmillExtension::ConnectedOnEnter() {
    MachineExtensionBase::ConnectedOnEnter();
    if (MachineExtensionContainerWindmill* container = GetTypedContainer()) {
        MachineBase::PlayParticle(container->GetWind());
    }
}
