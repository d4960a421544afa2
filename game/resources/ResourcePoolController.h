#pragma once
// The stage's pools of oil barrels, jerry cans and canisters. Items made elsewhere from the item
// templates (restored areas and bags) join these pools when they are returned.
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "game/core/data/GameEnums.h"
#include "game/resources/Pool.h"

class ResourceItem;

class ResourcePoolController : public engine::Component {
    WC_TYPE_NAME(ResourcePoolController)
public:
    static constexpr int POOL_SIZE_OIL_BARREL = 100;
    static constexpr int POOL_SIZE_JERRY_CAN = 50;
    static constexpr int POOL_SIZE_CANISTER = 25;

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void OnDestroy() override;

    // An active item of that type, under this controller; null for any other type (COUNT included).
    ResourceItem* EnableResource(GameEnums::ResourceType resourceType);
    // Back into the pool of its type, kept under this controller. An item of no known type is destroyed.
    void DisableResource(ResourceItem* resourceItem);

    // Pool sizes at creation; tests make small pools.
    void SetTemplates(engine::TemplateRef oilBarrel, engine::TemplateRef jerryCan,
                      engine::TemplateRef canister);
    void SetInitialSizes(int oilBarrel, int jerryCan, int canister);
    int QueuedCount(GameEnums::ResourceType resourceType) const;

private:
    TQGameplay::Pool<ResourceItem>* PoolOf(GameEnums::ResourceType resourceType);
    const TQGameplay::Pool<ResourceItem>* PoolOf(GameEnums::ResourceType resourceType) const;

    engine::TemplateRef m_oilBarrel;
    engine::TemplateRef m_jerryCan;
    engine::TemplateRef m_canister;
    int m_sizes[3] = {POOL_SIZE_OIL_BARREL, POOL_SIZE_JERRY_CAN, POOL_SIZE_CANISTER};
    TQGameplay::Pool<ResourceItem> m_poolOilBarrel;
    TQGameplay::Pool<ResourceItem> m_poolJerryCan;
    TQGameplay::Pool<ResourceItem> m_poolCanister;
};
