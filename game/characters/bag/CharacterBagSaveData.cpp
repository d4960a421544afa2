/*
 * Converts a bag's carried types to and from JSON, as an array of integers under one key. Reading
 * clears the list first, so input of the wrong shape gives an empty stack.
 */
#include "game/characters/bag/CharacterBagSaveData.h"

#include <nlohmann/json.hpp>

void to_json(nlohmann::json& j, const CharacterBagSaveData& data) {
    nlohmann::json types = nlohmann::json::array();
    for (GameEnums::ResourceType type : data.storeditemTypes) {
        types.push_back(static_cast<int>(type));
    }
    j = {{"storeditemTypes", types}};
}

void from_json(const nlohmann::json& j, CharacterBagSaveData& data) {
    data.storeditemTypes.clear();
    if (!j.is_object()) {
        return;
    }
    auto it = j.find("storeditemTypes");
    if (it == j.end() || !it->is_array()) {
        return;
    }
    for (const nlohmann::json& value : *it) {
        if (!value.is_number_integer()) {
            continue;
        }
        // Read as 64 bits so that a huge number fails the range test instead of being cut down to
        // a valid type.
        const auto type = value.get<std::int64_t>();
        if (type >= 0 && type < static_cast<std::int64_t>(GameEnums::ResourceType::COUNT)) {
            data.storeditemTypes.push_back(static_cast<GameEnums::ResourceType>(type));
        }
    }
}
