/*
 * Loads and saves the table that ties barrel colours to asset names, and searches it by colour.
 * Loading runs from the outer record to its list entries, and the RecordJson readers leave
 * defaults where input is unusable. Colours are saved as integers, the form the reader accepts.
 */
#include "game/core/data/BarrelMaterialsData.h"

#include "game/core/data/RecordJson.h"

#include <nlohmann/json.hpp>

BarrelMaterial BarrelMaterial::FromJson(const nlohmann::json& j) {
    constexpr const char* RECORD = "BarrelMaterial";
    BarrelMaterial entry;
    if (!RecordJson::ExpectObject(j, RECORD)) {
        return entry;
    }
    // YELLOW, 6, is the highest colour value: 7 is logged and the entry stays DEFAULT. A colour
    // added after it needs this limit raised.
    RecordJson::ReadEnum(j, "BarrelColour", entry.BarrelColour, GameEnums::BarrelColour::YELLOW, RECORD);
    RecordJson::ReadString(j, "Material", entry.Material, RECORD);
    RecordJson::ReadString(j, "Sprite", entry.Sprite, RECORD);
    return entry;
}

nlohmann::json BarrelMaterial::ToJson() const {
    return {{"BarrelColour", static_cast<int>(BarrelColour)}, {"Material", Material}, {"Sprite", Sprite}};
}

// The result points into BarrelMaterialsList, so changing that list can leave it dangling.
const BarrelMaterial* BarrelMaterialsData::FindMaterial(GameEnums::BarrelColour colour) const {
    for (const BarrelMaterial& entry : BarrelMaterialsList) {
        if (entry.BarrelColour == colour) {
            return &entry;
        }
    }
    return nullptr;
}

BarrelMaterialsData BarrelMaterialsData::FromJson(const nlohmann::json& j) {
    constexpr const char* RECORD = "BarrelMaterialsData";
    BarrelMaterialsData data;
    if (!RecordJson::ExpectObject(j, RECORD)) {
        return data;
    }
    if (const nlohmann::json* list = RecordJson::FindArray(j, "BarrelMaterialsList", RECORD)) {
        for (const nlohmann::json& entry : *list) {
            // An element that is not an object still adds a default entry, which a search for
            // DEFAULT can then find.
            data.BarrelMaterialsList.push_back(BarrelMaterial::FromJson(entry));
        }
    }
    return data;
}

nlohmann::json BarrelMaterialsData::ToJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (const BarrelMaterial& entry : BarrelMaterialsList) {
        list.push_back(entry.ToJson());
    }
    return {{"BarrelMaterialsList", list}};
}
