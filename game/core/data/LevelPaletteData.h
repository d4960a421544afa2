#pragma once
// Per-level colours of oil spots, tyre marks and build particles.
#include "engine/core/Math.h"

#include <nlohmann/json_fwd.hpp>

struct LevelPaletteData {
    engine::Color oilSpotColor1;  // first and third material of each oil-spot renderer
    engine::Color tyreMarkColor;  // start colour of a truck's wheel particles
    engine::Color particleColor1; // build particles pick their start colour between these two
    engine::Color particleColor2;

    static LevelPaletteData FromJson(const nlohmann::json& j);
    nlohmann::json ToJson() const;

    bool operator==(const LevelPaletteData&) const = default;
};
