/*
 * Finds the stage's pool and the item templates, with or without a game manager. Both are looked
 * up in the manager first; the registered handle and the authored records under "ResourceItem"
 * stand in when there is no manager or it has none to give.
 */
#include "game/resources/ResourcePools.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/core/GameManager.h"
#include "game/core/data/ResourceItemData.h"
#include "game/resources/ResourceItem.h"
#include "game/resources/ResourcePoolController.h"

namespace {
// Without a game manager (tools, tests) the stage's pool is still found.
engine::Handle<ResourcePoolController>& Registered() {
    static engine::Handle<ResourcePoolController> controller;
    return controller;
}

GameManager* Manager() {
    return GameManager::Exist() ? GameManager::Instance() : nullptr;
}

std::string TemplateOf(GameEnums::ResourceType type) {
    if (GameManager* manager = Manager()) {
        if (!manager->GetAllResourceDatas().empty()) {
            return manager->GetResourceItemFromType(type);
        }
    }
    const std::vector<ResourceItemData*> table = engine::Resources::LoadAll<ResourceItemData>("ResourceItem");
    // A type with no record yields an empty string, which CreateItem logs and turns into null.
    const ResourceItemData* data = FindResourceItemData(table, type);
    return data ? data->item : std::string();
}
} // namespace

void ResourcePools::Register(ResourcePoolController* controller) {
    Registered() = controller;
    if (GameManager* manager = Manager()) {
        manager->SetResourcePoolController(controller);
    }
}

void ResourcePools::Unregister(ResourcePoolController* controller) {
    // Only the controller still on record is cleared: if B registered after A, a late Unregister
    // from A leaves B in place.
    if (Registered().Get() == controller) {
        Registered() = nullptr;
    }
}

ResourcePoolController* ResourcePools::Get() {
    if (GameManager* manager = Manager()) {
        if (ResourcePoolController* pool = manager->GetResourcePoolController()) {
            return pool;
        }
    }
    return Registered().Get();
}

void ResourcePools::ReturnToPool(ResourceItem* item) {
    if (!item) {
        return;
    }
    if (ResourcePoolController* pool = Get()) {
        pool->DisableResource(item);
    } else {
        engine::Destroy(item->GetGameObject());
    }
}

// Builds a new object on each call and leaves the pool's stock alone.
ResourceItem* ResourcePools::CreateItem(GameEnums::ResourceType type, engine::Transform* parent) {
    const std::string path = TemplateOf(type);
    if (path.empty()) {
        engine::Log("resources: no item template for resource type " +
                    std::to_string(static_cast<int>(type)));
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(path, parent, true);
    if (!go) {
        return nullptr;
    }
    ResourceItem* item = go->GetComponent<ResourceItem>();
    if (!item) {
        engine::Log("resources: template " + path + " has no ResourceItem");
        // An object without the component is of no use to the caller, so it is removed again and
        // the null item is returned.
        engine::Destroy(go);
    }
    return item;
}
