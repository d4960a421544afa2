#include "game/resources/ResourceItemDataAsset.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

WC_REGISTER_ASSET(ResourceItemDataAsset);

void ResourceItemDataAsset::Fields(engine::FieldSet& f) {
    int type = static_cast<int>(m_data.type);
    f.Field("resourceType", type);
    // COUNT is a filter, never the type of an item.
    if (type < 0 || type >= static_cast<int>(GameEnums::ResourceType::COUNT)) {
        engine::Log(f.GetContext() + ": resourceType " + std::to_string(type) + " is not a resource; oil barrel used");
        type = 0;
    }
    m_data.type = static_cast<GameEnums::ResourceType>(type);
    f.Field("sprite", m_data.sprite);
    f.Field("item", m_data.item);
}

std::vector<ResourceItemData> ResourceItemDataAsset::LoadAll() {
    std::vector<ResourceItemData> out;
    for (const ResourceItemDataAsset* asset : engine::Resources::LoadAll<ResourceItemDataAsset>(FOLDER)) {
        out.push_back(asset->GetData());
    }
    return out;
}
