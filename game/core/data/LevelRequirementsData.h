#pragma once
// How many resources of each type a stage's vehicle requires.
#include "game/core/data/GameEnums.h"

#include <nlohmann/json_fwd.hpp>
#include <vector>

struct LevelRequirementsData {
    std::vector<int> RequiredResourcesArray; // indexed by resource type value

    // The count for a real type; a missing entry, a negative one or a type outside the real
    // types reads as 0, so short authored arrays never index past their end.
    int GetRequired(GameEnums::ResourceType type) const;

    static LevelRequirementsData FromJson(const nlohmann::json& j);
    nlohmann::json ToJson() const;

    bool operator==(const LevelRequirementsData&) const = default;
};
