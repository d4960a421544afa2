/*
 * Tracks a requirement with two separate counts: Fill lowers the remaining count when an item
 * leaves a bag, while landing raises the delivered count, so items in flight are the gap between
 * them.
 */
#include "game/purchasing/PurchaseAreaData.h"

#include "engine/core/Fields.h"
#include "game/core/data/ResourceItemData.h"

#include <algorithm>

PurchaseAreaData::PurchaseAreaData(const ResourceItemData* resource, int numRequired)
    : m_resource(resource), m_numRequired(std::max(0, numRequired)) {}

void PurchaseAreaData::Fields(engine::FieldSet& f) {
    ResourceItemData* resource = nullptr;
    f.Field("m_resource", resource);
    // An absent field leaves the local null, and the resource set earlier is kept.
    if (resource) {
        m_resource = resource;
    }
    f.Field("m_numRequired", m_numRequired);
    m_numRequired = std::max(0, m_numRequired);
}

GameEnums::ResourceType PurchaseAreaData::GetResourceType() const {
    return m_resource ? m_resource->type : GameEnums::ResourceType::OIL_BARREL;
}

void PurchaseAreaData::OverrideNumRequired(int numRequired) {
    m_numRequired = std::max(0, numRequired);
}

void PurchaseAreaData::Initialize(int overrideNumRemaining) {
    // With 10 required, a saved 4 gives 6 delivered; a saved 15 is cut to 10, giving 0.
    m_numRemaining = overrideNumRemaining < 0 ? m_numRequired : std::min(overrideNumRemaining, m_numRequired);
    m_numResourcesDelivered = m_numRequired - m_numRemaining;
}

void PurchaseAreaData::Fill() {
    if (m_numRemaining > 0) {
        --m_numRemaining;
    }
}
