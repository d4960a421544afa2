#pragma once
// The row of heads-up counters: one per resource type as it becomes relevant (the initial type, then
// the product of every machine built), each kept in step with the player's bag.
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/data/GameEnums.h"
#include "game/resources/IResourceProducer.h"

#include <map>
#include <vector>

class ResourceCounter;
struct ResourceItemData;

class ResourceCounterContainer : public engine::Component {
    WC_TYPE_NAME(ResourceCounterContainer)
public:
    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Load();
    void CreateResourceCounter(const ResourceItemData* data);
    void SetResourceCounter(ResourceCounter* resourcesCounter, const ResourceItemData* resourceData);
    void Reorder(ResourceCounter* resourceCounter, GameEnums::ResourceType resourceType);

    ResourceCounter* GetCounter(GameEnums::ResourceType type) const;
    // Counter types in display (sibling) order.
    std::vector<GameEnums::ResourceType> GetDisplayOrder() const;

    // Where a counter of `type` goes among those shown (in display order): after every shown type
    // that ranks no later in `order`; types `order` does not list rank last, in creation order.
    static int InsertionIndex(const std::vector<GameEnums::ResourceType>& order,
                              const std::vector<GameEnums::ResourceType>& shown,
                              GameEnums::ResourceType type);

    void GameplayEvents_BagValueChangedEvent(int currentBagTotal, GameEnums::ResourceType type);
    void GameplayEvents_MachineBuiltEvent(GameEnums::MachineType machineType,
                                          const ResourceItemData* resourceData);

private:
    std::vector<GameEnums::ResourceType> OrderTypes() const;

    engine::Handle<engine::Transform> m_resourceParent;
    engine::TemplateRef m_resourceCounter;
    std::vector<ResourceItemData*> m_resourceCounterOrder;
    ResourceItemData* m_resourceCounterOrderInitial = nullptr;
    std::map<GameEnums::ResourceType, engine::Handle<ResourceCounter>> m_resourcesCounterContainer;
};
