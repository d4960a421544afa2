#include "game/resources/ResourcePools.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/core/ResourceItemData.h"
#include "game/resources/ResourceItem.h"
#include "game/resources/ResourceItemDataAsset.h"
#include "game/resources/ResourcePoolController.h"

namespace {
engine::Handle<ResourcePoolController>& Registered() {
    static engine::Handle<ResourcePoolController> controller;
    return controller;
}
} // namespace

void ResourcePools::Register(ResourcePoolController* controller) {
    Registered() = controller;
}

void ResourcePools::Unregister(ResourcePoolController* controller) {
    if (Registered().Get() == controller) {
        Registered() = nullptr;
    }
}

ResourcePoolController* ResourcePools::Get() {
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

ResourceItem* ResourcePools::CreateItem(GameEnums::ResourceType type, engine::Transform* parent) {
    const std::vector<ResourceItemData*> table = ResourceItemDataAsset::LoadAll();
    const ResourceItemData* data = FindResourceItemData(table, type);
    if (!data || data->item.empty()) {
        engine::Log("resources: no item template for resource type " + std::to_string(static_cast<int>(type)));
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(data->item, parent, true);
    if (!go) {
        return nullptr;
    }
    ResourceItem* item = go->GetComponent<ResourceItem>();
    if (!item) {
        engine::Log("resources: template " + data->item + " has no ResourceItem");
        engine::Destroy(go);
    }
    return item;
}
