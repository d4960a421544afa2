#pragma once
// One requirement of a purchase level: how many items of one resource type it takes, how many are
// still to leave a bag for it, and how many have landed.
#include "game/core/data/GameEnums.h"

namespace engine {
class FieldSet;
}
struct ResourceItemData;

class PurchaseAreaData {
public:
    PurchaseAreaData() = default;
    PurchaseAreaData(const ResourceItemData* resource, int numRequired);

    // Authored: "m_resource" (a ResourceItemData asset path) and "m_numRequired".
    void Fields(engine::FieldSet& f);

    const ResourceItemData* GetResourceData() const { return m_resource; }
    // The resource's type; OIL_BARREL when no resource is set.
    GameEnums::ResourceType GetResourceType() const;
    int GetNumRequired() const { return m_numRequired; }
    int GetNumRemaining() const { return m_numRemaining; }
    int GetNumResourcesDelivered() const { return m_numResourcesDelivered; }

    void OverrideItemData(const ResourceItemData* dataToOverride) { m_resource = dataToOverride; }
    void OverrideNumRequired(int numRequired);
    // Remaining = the override (cut into 0..required), or the required count when the override is
    // negative; delivered = required - remaining.
    void Initialize(int overrideNumRemaining);
    // An item has left a bag for this requirement.
    void Fill();
    // An item has landed.
    void ResourceReceived() { ++m_numResourcesDelivered; }
    bool AllResourcesDelivered() const { return m_numResourcesDelivered >= m_numRequired; }
    bool IsFilled() const { return m_numRemaining <= 0; }

private:
    const ResourceItemData* m_resource = nullptr;
    int m_numRequired = 0;
    int m_numRemaining = 0;
    int m_numResourcesDelivered = 0;
};
