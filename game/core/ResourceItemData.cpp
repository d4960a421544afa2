/*
 * Converts a resource record to and from JSON and finds records by type with a linear scan.
 */
#include "game/core/ResourceItemData.h"

#include "game/core/RecordJson.h"

#include <nlohmann/json.hpp>

namespace {
constexpr const char* RECORD = "ResourceItemData";
}

ResourceItemData ResourceItemData::FromJson(const nlohmann::json& j) {
    ResourceItemData data;
    if (!RecordJson::ExpectObject(j, RECORD)) {
        // Input that is not an object yields the defaults: OIL_BARREL with both strings empty.
        return data;
    }
    // COUNT is a filter, not a type a record can describe.
    RecordJson::ReadEnum(j, "type", data.type, GameEnums::ResourceType::CANISTER, RECORD);
    RecordJson::ReadString(j, "sprite", data.sprite, RECORD);
    RecordJson::ReadString(j, "item", data.item, RECORD);
    return data;
}

nlohmann::json ResourceItemData::ToJson() const {
    // The type is stored as its number, so reordering the enumeration changes what saved records
    // mean.
    return {{"type", static_cast<int>(type)}, {"sprite", sprite}, {"item", item}};
}

const ResourceItemData* FindResourceItemData(std::span<const ResourceItemData> datas,
                                             GameEnums::ResourceType type) {
    for (const ResourceItemData& data : datas) {
        if (data.type == type) {
            // Points into the caller's storage and lives no longer than it.
            return &data;
        }
    }
    return nullptr;
}
