/*
 * Keeps one counter per resource type, in a map from type to counter. Counters come from the
 * initial resource and the registered machines at Start, and later from machine-built events; each
 * passes through CreateResourceCounter, which drops duplicates, and SetResourceCounter, which sets
 * it up, places it in the row and records it. Bag events then look the counter up by type and
 * update it.
 */
#include "game/resources/ResourceCounterContainer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "game/core/data/BarrelColourSelection.h"
#include "game/core/data/ResourceItemData.h"
#include "game/core/events/GameplayEvents.h"
#include "game/persistence/records/HybridSaveManager.h"
#include "game/resources/LevelPalette.h"
#include "game/resources/ResourceCounter.h"

#include <algorithm>

WC_REGISTER_COMPONENT(ResourceCounterContainer);

using GE = GameplayEvents;
using RT = GameEnums::ResourceType;

void ResourceCounterContainer::Fields(engine::FieldSet& f) {
    f.Field("m_resourceParent", m_resourceParent);
    f.Field("m_resourceCounter", m_resourceCounter);
    f.Field("m_resourceCounterOrder", m_resourceCounterOrder);
    f.Field("m_resourceCounterOrderInitial", m_resourceCounterOrderInitial);
}

void ResourceCounterContainer::Awake() {
    m_resourcesCounterContainer.clear();
    GE::SubscribeBagValueChangedEvent(
        GE::BagValueDelegate::Bind(this, &ResourceCounterContainer::GameplayEvents_BagValueChangedEvent));
    GE::SubscribeMachineBuiltEvent(
        GE::MachineBuilt::Bind(this, &ResourceCounterContainer::GameplayEvents_MachineBuiltEvent));
}

void ResourceCounterContainer::OnDestroy() {
    // Both delegates are bound exactly as in Awake, so that no event reaches this object after it
    // is destroyed.
    GE::UnsubscribeBagValueChangedEvent(
        GE::BagValueDelegate::Bind(this, &ResourceCounterContainer::GameplayEvents_BagValueChangedEvent));
    GE::UnsubscribeMachineBuiltEvent(
        GE::MachineBuilt::Bind(this, &ResourceCounterContainer::GameplayEvents_MachineBuiltEvent));
}

void ResourceCounterContainer::Start() {
    Load();
}

void ResourceCounterContainer::Load() {
    // Created first, so the initial type is already in the row when the machines' products are
    // placed around it.
    if (m_resourceCounterOrderInitial) {
        CreateResourceCounter(m_resourceCounterOrderInitial);
    }
    for (IRegisteredMachine* machine : HybridSaveManager::GetAllRegisteredMachines()) {
        // The cast gives null for a machine that makes no product, and such machines get no
        // counter.
        if (auto* producer = dynamic_cast<IResourceProducer*>(machine)) {
            CreateResourceCounter(producer->GetProducedResourceData());
        }
    }
}

void ResourceCounterContainer::CreateResourceCounter(const ResourceItemData* data) {
    // Two machines with the same product share one counter: the second call finds the type in the
    // map and stops here.
    if (!data || m_resourcesCounterContainer.count(data->type) > 0) {
        return;
    }
    engine::GameObject* go = engine::Instantiate(m_resourceCounter, m_resourceParent.Get());
    ResourceCounter* counter = go ? go->GetComponent<ResourceCounter>() : nullptr;
    if (!counter) {
        // The template made an object without a ResourceCounter; it is destroyed so that no stray
        // child stays in the row.
        if (go) {
            engine::Destroy(go);
        }
        return;
    }
    SetResourceCounter(counter, data);
}

void ResourceCounterContainer::SetResourceCounter(ResourceCounter* resourcesCounter,
                                                  const ResourceItemData* resourceData) {
    const std::string& icon = SelectResourceIcon(*resourceData, LevelPalette::BarrelMaterials(),
                                                 LevelPalette::EnvironmentColours());
    resourcesCounter->Initialize(icon, resourceData->type);
    // Must come before the map entry below: Reorder reads the shown counters from the map, and the
    // new one would otherwise be counted among its own neighbours.
    Reorder(resourcesCounter, resourceData->type);
    m_resourcesCounterContainer[resourceData->type] = resourcesCounter;
}

std::vector<RT> ResourceCounterContainer::OrderTypes() const {
    // Unset entries are left out, so ranks count only the resources actually listed.
    std::vector<RT> order;
    for (const ResourceItemData* data : m_resourceCounterOrder) {
        if (data) {
            order.push_back(data->type);
        }
    }
    return order;
}

int ResourceCounterContainer::InsertionIndex(const std::vector<RT>& order, const std::vector<RT>& shown,
                                             RT type) {
    auto rank = [&order](RT t) {
        auto it = std::find(order.begin(), order.end(), t);
        return static_cast<int>(it - order.begin()); // unlisted: order.size(), after every listed type
    };
    const int own = rank(type);
    // With order {A, B, C} and shown {A, C}, B has rank 1; only A (rank 0) ranks no later, so the
    // result is 1, between A and C. An unlisted type has rank 3, counts both and goes last.
    return static_cast<int>(std::count_if(shown.begin(), shown.end(), [&](RT t) { return rank(t) <= own; }));
}

std::vector<RT> ResourceCounterContainer::GetDisplayOrder() const {
    // The map iterates by type value, not by place in the row, so the types are paired with their
    // sibling index and sorted on it. Counters that no longer exist are left out.
    std::vector<std::pair<int, RT>> bySibling;
    for (const auto& [type, counter] : m_resourcesCounterContainer) {
        if (ResourceCounter* c = counter.Get()) {
            bySibling.emplace_back(c->GetTransform()->GetSiblingIndex(), type);
        }
    }
    std::sort(bySibling.begin(), bySibling.end());
    std::vector<RT> types;
    for (const auto& entry : bySibling) {
        types.push_back(entry.second);
    }
    return types;
}

// Each counter goes after the shown counters whose types rank earlier; taking the raw index of its
// type in the order list would misplace it whenever types appear out of order.
void ResourceCounterContainer::Reorder(ResourceCounter* resourceCounter, RT resourceType) {
    const std::vector<RT> shown = GetDisplayOrder();
    const int index = InsertionIndex(OrderTypes(), shown, resourceType);
    // Siblings of the shown counters, in display order; the new one goes to the index-th counter's place.
    std::vector<int> siblings;
    for (RT type : shown) {
        // GetCounter cannot give null here, as GetDisplayOrder has just listed only types whose
        // counter exists.
        siblings.push_back(GetCounter(type)->GetTransform()->GetSiblingIndex());
    }
    engine::Transform* t = resourceCounter->GetTransform();
    // The row's parent may hold other children, so the index among counters is turned into a real
    // sibling index: with counters at siblings 2, 3 and 5, index 1 means sibling 3.
    if (index < static_cast<int>(siblings.size())) {
        t->SetSiblingIndex(siblings[index]);
    } else if (!siblings.empty()) {
        // Directly after the last shown counter. When none is shown, the new counter stays where
        // it was instantiated.
        t->SetSiblingIndex(siblings.back() + 1);
    }
}

ResourceCounter* ResourceCounterContainer::GetCounter(RT type) const {
    auto it = m_resourcesCounterContainer.find(type);
    return it == m_resourcesCounterContainer.end() ? nullptr : it->second.Get();
}

void ResourceCounterContainer::GameplayEvents_BagValueChangedEvent(int currentBagTotal, RT type) {
    // A change for a type without a counter is dropped, and the total is not kept for a counter
    // made later.
    if (ResourceCounter* counter = GetCounter(type)) {
        counter->PlayCountChange();
        counter->SetQuantityText(currentBagTotal);
    }
}

void ResourceCounterContainer::GameplayEvents_MachineBuiltEvent(GameEnums::MachineType,
                                                                const ResourceItemData* resourceData) {
    // Fires for every machine built; a null product or a type already shown is turned away in
    // CreateResourceCounter.
    CreateResourceCounter(resourceData);
}
