/*
 * Describes a resource type's icon and item template as an engine asset, checks the authored type,
 * and finds the record for a type in a span of assets.
 */
#include "game/core/data/ResourceItemData.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "game/core/GameLog.h"

WC_REGISTER_ASSET(ResourceItemData);

// Inside the initialisers the bracketed names mean the parameters, not the members, so the moves
// empty the by-value arguments.
ResourceItemData::ResourceItemData(GameEnums::ResourceType type, std::string sprite, std::string item)
    : type(type), sprite(std::move(sprite)), item(std::move(item)) {}

void ResourceItemData::Fields(engine::FieldSet& f) {
    // Authored as "resourceType": an asset file's "type" names its class.
    int value = static_cast<int>(type);
    f.Field("resourceType", value);
    // CANISTER, 2, is the last real type; COUNT, 3, is refused so that no record can claim to
    // describe the filter value.
    if (value < 0 || value > static_cast<int>(GameEnums::ResourceType::CANISTER)) {
        GameLog(f.GetContext() + ": field resourceType should be a resource type from 0 to 2; default kept");
    } else {
        type = static_cast<GameEnums::ResourceType>(value);
    }
    f.Field("sprite", sprite);
    f.Field("item", item);
}

const ResourceItemData* FindResourceItemData(std::span<ResourceItemData* const> datas,
                                             GameEnums::ResourceType type) {
    for (const ResourceItemData* data : datas) {
        if (data && data->type == type) {
            // The span's owner keeps the record; the caller gets only a borrowed pointer.
            return data;
        }
    }
    return nullptr;
}
