#pragma once
// Items, pools and machine stand-ins for the carrying tests.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "game/core/data/ResourceItemData.h"
#include "game/persistence/records/HybridSaveManager.h"
#include "game/resources/ResourceItem.h"
#include "game/resources/ResourcePoolController.h"
#include "game/resources/ResourcePools.h"

#include <string>

namespace carrytest {

using RT = GameEnums::ResourceType;

inline const ResourceItemData* DataOf(RT type) {
    switch (type) {
    case RT::JERRY_CAN:
        return engine::Resources::Load<ResourceItemData>("ResourceItem/JerryCan");
    case RT::CANISTER:
        return engine::Resources::Load<ResourceItemData>("ResourceItem/Canister");
    default:
        return engine::Resources::Load<ResourceItemData>("ResourceItem/OilBarrel");
    }
}

// An item from the authored template of its type.
inline ResourceItem* MakeItem(RT type, engine::Vec3 position = {}) {
    ResourceItem* item = ResourcePools::CreateItem(type, nullptr);
    if (item) {
        item->GetTransform()->SetPosition(position);
    }
    return item;
}

// A resource pool with the authored templates and no elements made up front.
inline ResourcePoolController* MakePool(int oilBarrels = 0, int jerryCans = 0, int canisters = 0) {
    engine::GameObject* go = engine::GameObject::Create("Pool");
    go->SetActive(false);
    auto* pool = go->AddComponent<ResourcePoolController>();
    pool->SetTemplates({"Prefabs/Items/OilBarrel"}, {"Prefabs/Items/JerryCan"}, {"Prefabs/Items/Canister"});
    pool->SetInitialSizes(oilBarrels, jerryCans, canisters);
    go->SetActive(true);
    return pool;
}

// Stands in for a machine: an ID for the storage keys.
class FakeMachine : public engine::Component, public IRegisteredMachine {
public:
    static constexpr const char* TYPE_NAME = "FakeMachine";
    const char* GetTypeName() const override { return TYPE_NAME; }
    std::string GetMachineID() const override { return id; }
    const engine::Object* GetRegistryOwner() const override { return this; }
    std::string id = "station_a";
};

inline FakeMachine* MakeMachine(const std::string& id) {
    auto* machine = engine::GameObject::Create("Machine_" + id)->AddComponent<FakeMachine>();
    machine->id = id;
    return machine;
}

} // namespace carrytest
