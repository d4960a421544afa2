#pragma once
// The sockets of a machine model and how much extension power is plugged into them. Zones only go
// from free to used; their authored order gives the indices extensions save.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class Transform;
}
class MachineExtensionConnectorZone;

class MachineExtensionConnectorArea : public engine::Component {
    WC_TYPE_NAME(MachineExtensionConnectorArea)
public:
    void Fields(engine::FieldSet& f) override;
    void Awake() override;

    // The spot of the free zone nearest position (ties keep the earlier zone) and its index in the
    // zone list; null and index -1 when every zone is used.
    engine::Transform* GetClosestZone(engine::Vec3 position, int& index);
    // The zone at index when it is free; otherwise the free zone nearest to it, with index replaced.
    // An index outside the list falls back to the free zone nearest `fallbackPosition`.
    engine::Transform* GetZoneFromIndex(int& index, engine::Vec3 fallbackPosition);
    // Index in the zone list, 0 when absent.
    int GetIndexOfZone(const MachineExtensionConnectorZone* zone) const;
    // Marks the zone at index used; an index outside the list does nothing.
    void RemovePointOnIndex(int index);
    bool IsZoneFree(int index) const;
    bool HasAnyZoneConnected() const;
    bool AllZonesConnected() const;

    // Purchase levels of the plugged extensions plus their later upgrades.
    int GetNumConnectionsAndUpgrades() const { return m_numConnectionsAndUpgrades; }
    void AddConnections(int count) { m_numConnectionsAndUpgrades += count; }

    int GetZoneCount() const { return static_cast<int>(m_zones.size()); }
    engine::Transform* GetSpotAt(int index) const;
    // Indices of the used zones, in zone order.
    std::vector<int> GetUsedIndices() const;

    // For areas built in code; authored areas list their zones.
    void SetZones(const std::vector<MachineExtensionConnectorZone*>& zones);

private:
    void ResetUnused();

    std::vector<engine::Handle<MachineExtensionConnectorZone>> m_zones;
    std::vector<int> m_zonesUnused; // indices into m_zones, in zone order
    int m_zoneClosest = -1;
    int m_numConnectionsAndUpgrades = 0;
};
