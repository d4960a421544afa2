/*
 * Marks one socket and gives the transform a rope end attaches to, using the component's own
 * transform when no separate spot resolves.
 */
#include "game/machines/extensions/MachineExtensionConnectorZone.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

WC_REGISTER_COMPONENT(MachineExtensionConnectorZone);

void MachineExtensionConnectorZone::Fields(engine::FieldSet& f) {
    f.Field("m_connectionSpot", m_connectionSpot);
}

engine::Transform* MachineExtensionConnectorZone::GetConnectionSpot() const {
    engine::Transform* spot = m_connectionSpot.Get();
    return spot ? spot : GetTransform();
}
