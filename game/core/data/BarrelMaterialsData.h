#pragma once
// The material and icon of each barrel colour variant.
#include "game/core/data/GameEnums.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

struct BarrelMaterial {
    GameEnums::BarrelColour BarrelColour = GameEnums::BarrelColour::DEFAULT;
    std::string Material; // material asset name
    std::string Sprite;   // icon asset name

    static BarrelMaterial FromJson(const nlohmann::json& j);
    nlohmann::json ToJson() const;

    bool operator==(const BarrelMaterial&) const = default;
};

struct BarrelMaterialsData {
    std::vector<BarrelMaterial> BarrelMaterialsList;

    // The first entry of that colour, or nullptr.
    const BarrelMaterial* FindMaterial(GameEnums::BarrelColour colour) const;

    static BarrelMaterialsData FromJson(const nlohmann::json& j);
    nlohmann::json ToJson() const;

    bool operator==(const BarrelMaterialsData&) const = default;
};
