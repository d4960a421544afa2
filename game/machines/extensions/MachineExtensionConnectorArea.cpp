/*
 * Keeps the list of a machine's sockets and a second list of the indices still free, and answers
 * which one an extension should take. Awake and SetZones fill the free list with all indices;
 * RemovePointOnIndex takes them out one at a time, and the queries about used zones are worked out
 * from what is left. The lookups only propose a zone, so a caller that plugs something in has to
 * pass the index it got back to RemovePointOnIndex, or the next lookup can return the same zone.
 */
#include "game/machines/extensions/MachineExtensionConnectorArea.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "game/machines/extensions/MachineExtensionConnectorZone.h"

#include <algorithm>
#include <limits>

WC_REGISTER_COMPONENT(MachineExtensionConnectorArea);

void MachineExtensionConnectorArea::Fields(engine::FieldSet& f) {
    // Only the zones are listed as a field; the free list is derived from them in Awake.
    f.Field("m_zones", m_zones);
}

void MachineExtensionConnectorArea::Awake() {
    ResetUnused();
}

void MachineExtensionConnectorArea::SetZones(const std::vector<MachineExtensionConnectorZone*>& zones) {
    m_zones.assign(zones.begin(), zones.end());
    // The free indices point into m_zones, so a new list makes the old ones meaningless. Zones
    // marked used before this call count as free again.
    ResetUnused();
}

void MachineExtensionConnectorArea::ResetUnused() {
    m_zonesUnused.clear();
    for (int i = 0; i < GetZoneCount(); ++i) {
        m_zonesUnused.push_back(i);
    }
}

engine::Transform* MachineExtensionConnectorArea::GetSpotAt(int index) const {
    if (index < 0 || index >= GetZoneCount()) {
        return nullptr;
    }
    const MachineExtensionConnectorZone* zone = m_zones[index].Get();
    // Null covers both an index outside the list and a zone object that is gone, so callers can
    // pass -1 without a check.
    return zone ? zone->GetConnectionSpot() : nullptr;
}

engine::Transform* MachineExtensionConnectorArea::GetClosestZone(engine::Vec3 position, int& index) {
    m_zoneClosest = -1;
    float best = std::numeric_limits<float>::infinity();
    for (int candidate : m_zonesUnused) {
        const engine::Transform* spot = GetSpotAt(candidate);
        if (!spot) {
            continue; // a zone destroyed with part of its model cannot take a rope
        }
        const float distance = engine::Vec3::Distance(spot->GetPosition(), position);
        // The strict comparison keeps the earlier zone on a tie: at distances 4, 2 and 2 the
        // result is index 1. It relies on m_zonesUnused staying in ascending order.
        if (distance < best) {
            best = distance;
            m_zoneClosest = candidate;
        }
    }
    index = m_zoneClosest;
    // With no usable free zone m_zoneClosest is still -1, which GetSpotAt turns into null.
    return GetSpotAt(m_zoneClosest);
}

engine::Transform* MachineExtensionConnectorArea::GetZoneFromIndex(int& index,
                                                                   engine::Vec3 fallbackPosition) {
    if (index < 0 || index >= GetZoneCount()) {
        // Saved data can name a zone this model does not have.
        return GetClosestZone(fallbackPosition, index);
    }
    // Being free is not enough: a destroyed zone stays in the free list but has no spot, so it
    // goes on to the search below.
    if (IsZoneFree(index) && GetSpotAt(index)) {
        return GetSpotAt(index);
    }
    // The wanted spot is read before GetClosestZone overwrites index through the reference. If
    // zone 1 of three is used, the search measures from zone 1's spot and sets index to 0 or 2.
    const engine::Transform* wanted = GetSpotAt(index);
    return GetClosestZone(wanted ? wanted->GetPosition() : fallbackPosition, index);
}

int MachineExtensionConnectorArea::GetIndexOfZone(const MachineExtensionConnectorZone* zone) const {
    for (int i = 0; i < GetZoneCount(); ++i) {
        if (m_zones[i].Get() == zone) {
            return i;
        }
    }
    return 0;
}

void MachineExtensionConnectorArea::RemovePointOnIndex(int index) {
    // remove and erase keep the remaining indices in order, and an index already taken out changes
    // nothing.
    m_zonesUnused.erase(std::remove(m_zonesUnused.begin(), m_zonesUnused.end(), index), m_zonesUnused.end());
}

bool MachineExtensionConnectorArea::IsZoneFree(int index) const {
    return std::find(m_zonesUnused.begin(), m_zonesUnused.end(), index) != m_zonesUnused.end();
}

bool MachineExtensionConnectorArea::HasAnyZoneConnected() const {
    // Three zones with two free give 2 < 3, so at least one is used. An area without zones gives
    // false.
    return m_zonesUnused.size() < m_zones.size();
}

bool MachineExtensionConnectorArea::AllZonesConnected() const {
    return m_zonesUnused.empty();
}

std::vector<int> MachineExtensionConnectorArea::GetUsedIndices() const {
    std::vector<int> used;
    for (int i = 0; i < GetZoneCount(); ++i) {
        if (!IsZoneFree(i)) {
            used.push_back(i);
        }
    }
    return used;
}
