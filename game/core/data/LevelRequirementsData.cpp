/*
 * Loads and saves the per-type resource counts, and guards lookups against short or odd arrays.
 */
#include "game/core/data/LevelRequirementsData.h"

#include "game/core/data/RecordJson.h"

#include <nlohmann/json.hpp>

int LevelRequirementsData::GetRequired(GameEnums::ResourceType type) const {
    auto index = static_cast<int>(type);
    // COUNT is a filter, not an index, so it gives 0 even if the array has a fourth entry. With
    // [5, -2], OIL_BARREL gives 5, while JERRY_CAN and CANISTER give 0.
    if (index < 0 || index >= static_cast<int>(GameEnums::ResourceType::COUNT) ||
        static_cast<std::size_t>(index) >= RequiredResourcesArray.size()) {
        return 0;
    }
    int required = RequiredResourcesArray[static_cast<std::size_t>(index)];
    return required > 0 ? required : 0;
}

LevelRequirementsData LevelRequirementsData::FromJson(const nlohmann::json& j) {
    constexpr const char* RECORD = "LevelRequirementsData";
    LevelRequirementsData data;
    if (RecordJson::ExpectObject(j, RECORD)) {
        // One bad element rejects the whole array, and then no resource is required.
        RecordJson::ReadIntArray(j, "RequiredResourcesArray", data.RequiredResourcesArray, RECORD);
    }
    return data;
}

nlohmann::json LevelRequirementsData::ToJson() const {
    return {{"RequiredResourcesArray", RequiredResourcesArray}};
}
