#pragma once
// The environment colour set of a build and the barrel colour that goes with it.
#include "engine/core/Math.h"
#include "game/core/data/GameEnums.h"

#include <nlohmann/json_fwd.hpp>
#include <vector>

struct MaterialColourData {
    std::vector<engine::Color> Colours; // by a material swapper's colour index
    GameEnums::BarrelColour BarrelColour = GameEnums::BarrelColour::DEFAULT;

    // False, leaving out untouched, when the index is outside Colours.
    bool TryGetColour(int index, engine::Color& out) const;

    static MaterialColourData FromJson(const nlohmann::json& j);
    nlohmann::json ToJson() const;

    bool operator==(const MaterialColourData&) const = default;
};
