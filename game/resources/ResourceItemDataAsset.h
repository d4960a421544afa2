#pragma once
// A ResourceItemData record as an authored data asset under resources/ResourceItem/:
//     {"type": "ResourceItemData", "resourceType": 0, "sprite": "icon_barrel", "item":
//     "Prefabs/Items/OilBarrel"}
// The file's "type" names the asset class, so the resource type is authored as "resourceType". This is
// the class registered under that name, so every loaded record is both.
#include "game/core/ResourceItemData.h"

#include <vector>

class ResourceItemDataAsset final : public ResourceItemData {
public:
    static constexpr const char* FOLDER = "ResourceItem";

    const ResourceItemData& GetData() const { return *this; }
    GameEnums::ResourceType GetResourceType() const { return type; }

    // Every record under FOLDER, in path order.
    static std::vector<ResourceItemData*> LoadAll();
};
