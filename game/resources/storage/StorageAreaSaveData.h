#pragma once
// What a storage area persists: how many items of each type it holds.
#include "game/core/data/GameEnums.h"

#include <nlohmann/json_fwd.hpp>
#include <vector>

struct SavedItemStruct {
    GameEnums::ResourceType type = GameEnums::ResourceType::OIL_BARREL;
    int numStored = 0;
};

struct StorageAreaSaveData {
    std::vector<SavedItemStruct> savedItems; // at most one entry per type

    // The stored count of a type; 0 when absent, never negative.
    int GetNumStored(GameEnums::ResourceType type) const;
    // Sets the entry of the type, adding it when missing.
    void SetNumStored(GameEnums::ResourceType type, int numStored);
};

void to_json(nlohmann::json& j, const StorageAreaSaveData& data);
// Tolerant: entries that are not objects or name no resource type are skipped.
void from_json(const nlohmann::json& j, StorageAreaSaveData& data);
