/*
 * Keeps one pool per item type and picks the pool by the type asked for or, on return, by the type
 * the item itself reports. Awake publishes the controller through ResourcePools and then builds
 * the pools from the templates and sizes held at that moment, so both setters have to run before
 * it. Requests, returns and counts share one type lookup, which is why an item created outside the
 * pools can still be taken in.
 */
#include "game/resources/ResourcePoolController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/resources/ResourceItem.h"
#include "game/resources/ResourcePools.h"

WC_REGISTER_COMPONENT(ResourcePoolController);

void ResourcePoolController::Fields(engine::FieldSet& f) {
    f.Field("m_oilBarrel", m_oilBarrel);
    f.Field("m_jerryCan", m_jerryCan);
    f.Field("m_canister", m_canister);
}

void ResourcePoolController::Awake() {
    ResourcePools::Register(this);
    engine::Transform* parent = GetTransform();
    // Sizes are read by position, in the order SetInitialSizes writes them: barrels, jerry cans,
    // canisters.
    m_poolOilBarrel = TQGameplay::Pool<ResourceItem>(true, m_oilBarrel, m_sizes[0], parent);
    m_poolJerryCan = TQGameplay::Pool<ResourceItem>(true, m_jerryCan, m_sizes[1], parent);
    m_poolCanister = TQGameplay::Pool<ResourceItem>(true, m_canister, m_sizes[2], parent);
}

void ResourcePoolController::OnDestroy() {
    ResourcePools::Unregister(this);
}

void ResourcePoolController::SetTemplates(engine::TemplateRef oilBarrel, engine::TemplateRef jerryCan,
                                          engine::TemplateRef canister) {
    m_oilBarrel = std::move(oilBarrel);
    m_jerryCan = std::move(jerryCan);
    m_canister = std::move(canister);
}

void ResourcePoolController::SetInitialSizes(int oilBarrel, int jerryCan, int canister) {
    m_sizes[0] = oilBarrel;
    m_sizes[1] = jerryCan;
    m_sizes[2] = canister;
}

TQGameplay::Pool<ResourceItem>* ResourcePoolController::PoolOf(GameEnums::ResourceType resourceType) {
    switch (resourceType) {
    case GameEnums::ResourceType::OIL_BARREL:
        return &m_poolOilBarrel;
    case GameEnums::ResourceType::JERRY_CAN:
        return &m_poolJerryCan;
    case GameEnums::ResourceType::CANISTER:
        return &m_poolCanister;
    // COUNT and unknown values end here; callers turn the null into no item, a destroyed object or
    // a count of 0.
    default:
        return nullptr;
    }
}

const TQGameplay::Pool<ResourceItem>*
ResourcePoolController::PoolOf(GameEnums::ResourceType resourceType) const {
    return const_cast<ResourcePoolController*>(this)->PoolOf(resourceType);
}

ResourceItem* ResourcePoolController::EnableResource(GameEnums::ResourceType resourceType) {
    TQGameplay::Pool<ResourceItem>* pool = PoolOf(resourceType);
    return pool ? pool->GetElement() : nullptr;
}

void ResourcePoolController::DisableResource(ResourceItem* resourceItem) {
    if (!resourceItem) {
        return;
    }
    // The storage link is dropped before the item is queued, because from then on it can be handed
    // out again.
    resourceItem->OnReturnedToPool();
    if (TQGameplay::Pool<ResourceItem>* pool = PoolOf(resourceItem->GetResourceType())) {
        pool->ReturnElement(resourceItem);
    } else {
        engine::Destroy(resourceItem->GetGameObject());
    }
}

int ResourcePoolController::QueuedCount(GameEnums::ResourceType resourceType) const {
    const TQGameplay::Pool<ResourceItem>* pool = PoolOf(resourceType);
    return pool ? pool->QueuedCount() : 0;
}
