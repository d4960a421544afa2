/*
 * Loads and saves a build's colour set with its matching barrel colour, and gives bounds-checked
 * access to the colours by index.
 */
#include "game/core/data/MaterialColourData.h"

#include "game/core/data/RecordJson.h"

#include <nlohmann/json.hpp>

bool MaterialColourData::TryGetColour(int index, engine::Color& out) const {
    if (index < 0 || static_cast<std::size_t>(index) >= Colours.size()) {
        return false;
    }
    out = Colours[static_cast<std::size_t>(index)];
    return true;
}

MaterialColourData MaterialColourData::FromJson(const nlohmann::json& j) {
    constexpr const char* RECORD = "MaterialColourData";
    MaterialColourData data;
    if (!RecordJson::ExpectObject(j, RECORD)) {
        return data;
    }
    // One malformed colour rejects the whole list rather than being dropped, since a dropped entry
    // would shift the index of those after it.
    RecordJson::ReadColorArray(j, "Colours", data.Colours, RECORD);
    // Values above YELLOW, 6, are logged and leave DEFAULT.
    RecordJson::ReadEnum(j, "BarrelColour", data.BarrelColour, GameEnums::BarrelColour::YELLOW, RECORD);
    return data;
}

nlohmann::json MaterialColourData::ToJson() const {
    nlohmann::json colours = nlohmann::json::array();
    for (const engine::Color& c : Colours) {
        colours.push_back(RecordJson::ColorToJson(c));
    }
    return {{"Colours", colours}, {"BarrelColour", static_cast<int>(BarrelColour)}};
}
