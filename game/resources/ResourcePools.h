#pragma once
// Where items come from and go back to: the stage's resource pool and the item templates of the
// resource-type table.
#include "game/core/data/GameEnums.h"

namespace engine {
class Transform;
}
class ResourceItem;
class ResourcePoolController;

class ResourcePools {
public:
    static void Register(ResourcePoolController* controller);
    static void Unregister(ResourcePoolController* controller);
    // The stage's pool controller, or null.
    static ResourcePoolController* Get();

    // Into the stage's pool; with no pool the item is destroyed, so it never lingers in the stage.
    static void ReturnToPool(ResourceItem* item);
    // A new active item of that type from its template, under parent; null when the type has no
    // template or the template has no ResourceItem.
    static ResourceItem* CreateItem(GameEnums::ResourceType type, engine::Transform* parent);
};
