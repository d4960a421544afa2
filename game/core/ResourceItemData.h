#pragma once
// Ties a resource type to its icon and the template of its carried item.
#include "game/core/GameEnums.h"

#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>

struct ResourceItemData {
    GameEnums::ResourceType type = GameEnums::ResourceType::OIL_BARREL;
    std::string sprite; // icon asset name (counters, speech bubbles)
    std::string item;   // resource path of the item template

    static ResourceItemData FromJson(const nlohmann::json& j);
    nlohmann::json ToJson() const;

    bool operator==(const ResourceItemData&) const = default;
};

// The first record of that type, or nullptr when none describes it.
const ResourceItemData* FindResourceItemData(std::span<const ResourceItemData> datas,
                                             GameEnums::ResourceType type);
