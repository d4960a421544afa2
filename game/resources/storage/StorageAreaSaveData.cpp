/*
 * Holds the item counts of a storage area, one entry per type, and converts them to and from JSON.
 * Reading tolerates malformed data: a wrong shape gives an empty record, and an entry of unknown
 * type is dropped.
 */
#include "game/resources/storage/StorageAreaSaveData.h"

#include "game/persistence/records/HybridSaveRecords.h"

#include <algorithm>
#include <cstdint>

// A type without an entry counts as 0, and so does a negative count, which SetNumStored would keep
// as given.
int StorageAreaSaveData::GetNumStored(GameEnums::ResourceType type) const {
    for (const SavedItemStruct& entry : savedItems) {
        if (entry.type == type) {
            return std::max(0, entry.numStored);
        }
    }
    return 0;
}

void StorageAreaSaveData::SetNumStored(GameEnums::ResourceType type, int numStored) {
    for (SavedItemStruct& entry : savedItems) {
        if (entry.type == type) {
            entry.numStored = numStored;
            return;
        }
    }
    savedItems.push_back({type, numStored});
}

void to_json(nlohmann::json& j, const StorageAreaSaveData& data) {
    nlohmann::json items = nlohmann::json::array();
    for (const SavedItemStruct& entry : data.savedItems) {
        // The type is written as its enum number, so reordering ResourceType would change what
        // existing saves mean.
        items.push_back({{"type", static_cast<int>(entry.type)}, {"numStored", entry.numStored}});
    }
    j = {{"savedItems", items}};
}

void from_json(const nlohmann::json& j, StorageAreaSaveData& data) {
    data.savedItems.clear();
    if (!j.is_object()) {
        return;
    }
    auto it = j.find("savedItems");
    if (it == j.end() || !it->is_array()) {
        return;
    }
    for (const nlohmann::json& entry : *it) {
        // Starts out invalid, so an entry whose type is not filled in gets skipped below.
        std::int64_t type = -1;
        std::int64_t numStored = 0;
        SaveJson::ReadField(entry, "type", type);
        SaveJson::ReadField(entry, "numStored", numStored);
        if (type < 0 || type >= static_cast<int>(GameEnums::ResourceType::COUNT)) {
            continue;
        }
        // A damaged count cannot make a restore loop for ever; the area cuts it to its capacity anyway.
        constexpr std::int64_t MAX_COUNT = 1 << 20;
        // Clamped while still 64 bits wide, so narrowing cannot wrap: 5000000000 becomes 1048576
        // and -3 becomes 0. If a type appears twice, the later entry wins.
        data.SetNumStored(static_cast<GameEnums::ResourceType>(type),
                          static_cast<int>(std::clamp<std::int64_t>(numStored, 0, MAX_COUNT)));
    }
}
