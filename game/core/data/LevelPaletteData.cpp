/*
 * Converts a level's palette between JSON and engine colours, field by field, so one bad colour
 * does not affect the others.
 */
#include "game/core/data/LevelPaletteData.h"

#include "game/core/data/RecordJson.h"

#include <nlohmann/json.hpp>

LevelPaletteData LevelPaletteData::FromJson(const nlohmann::json& j) {
    constexpr const char* RECORD = "LevelPaletteData";
    LevelPaletteData data;
    if (!RecordJson::ExpectObject(j, RECORD)) {
        return data;
    }
    // A colour authored as [r, g, b] gets alpha 1; ToJson then writes it back with four channels.
    RecordJson::ReadColor(j, "oilSpotColor1", data.oilSpotColor1, RECORD);
    RecordJson::ReadColor(j, "tyreMarkColor", data.tyreMarkColor, RECORD);
    RecordJson::ReadColor(j, "particleColor1", data.particleColor1, RECORD);
    RecordJson::ReadColor(j, "particleColor2", data.particleColor2, RECORD);
    // Fields that were missing or rejected still hold the engine::Color default.
    return data;
}

nlohmann::json LevelPaletteData::ToJson() const {
    return {{"oilSpotColor1", RecordJson::ColorToJson(oilSpotColor1)},
            {"tyreMarkColor", RecordJson::ColorToJson(tyreMarkColor)},
            {"particleColor1", RecordJson::ColorToJson(particleColor1)},
            {"particleColor2", RecordJson::ColorToJson(particleColor2)}};
}
