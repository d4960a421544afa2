#pragma once
// A bag's saved stack: one resource type per occupied slot, in slot order.
#include "game/core/data/GameEnums.h"

#include <nlohmann/json_fwd.hpp>
#include <vector>

struct CharacterBagSaveData {
    std::vector<GameEnums::ResourceType> storeditemTypes;
};

void to_json(nlohmann::json& j, const CharacterBagSaveData& data);
// Tolerant: values that name no resource type are skipped, so the rest still restores in order.
void from_json(const nlohmann::json& j, CharacterBagSaveData& data);
