#pragma once
// One plug socket of a machine: the spot a rope end is plugged into.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

class MachineExtensionConnectorZone : public engine::Component {
    WC_TYPE_NAME(MachineExtensionConnectorZone)
public:
    void Fields(engine::FieldSet& f) override;

    // The authored spot, or this zone's own transform when none was authored.
    engine::Transform* GetConnectionSpot() const;
    void SetConnectionSpot(engine::Transform* spot) { m_connectionSpot = spot; }

private:
    engine::Handle<engine::Transform> m_connectionSpot;
};
