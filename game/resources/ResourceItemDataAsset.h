#pragma once
// A ResourceItemData record as an authored data asset under resources/ResourceItem/:
//     {"type": "ResourceItemData", "resourceType": 0, "sprite": "icon_barrel", "item": "Prefabs/Items/OilBarrel"}
// The file's "type" names the asset class, so the resource type is authored as "resourceType".
#include "engine/core/Asset.h"
#include "game/core/ResourceItemData.h"

#include <vector>

class ResourceItemDataAsset : public engine::Asset {
public:
    static constexpr const char* TYPE_NAME = "ResourceItemData";
    static constexpr const char* FOLDER = "ResourceItem";

    const char* GetTypeName() const override { return TYPE_NAME; }
    void Fields(engine::FieldSet& f) override;

    const ResourceItemData& GetData() const { return m_data; }
    GameEnums::ResourceType GetResourceType() const { return m_data.type; }

    // Every record under FOLDER, in path order.
    static std::vector<ResourceItemData> LoadAll();

private:
    ResourceItemData m_data;
};
