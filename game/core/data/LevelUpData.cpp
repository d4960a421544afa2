#include "game/core/data/LevelUpData.h"

#include "game/core/data/RecordJson.h"

#include <nlohmann/json.hpp>

LevelUpData LevelUpData::FromJson(const nlohmann::json& j) {
    constexpr const char* RECORD = "LevelUpData";
    LevelUpData data;
    if (!RecordJson::ExpectObject(j, RECORD)) {
        return data;
    }
    RecordJson::ReadEnum(j, "purchaseType", data.purchaseType, GameEnums::LevelUpPurchaseType::PRODUCTION,
                         RECORD);
    RecordJson::ReadString(j, "name", data.name, RECORD);
    RecordJson::ReadString(j, "icon", data.icon, RECORD);
    return data;
}

nlohmann::json LevelUpData::ToJson() const {
    return {{"purchaseType", static_cast<int>(purchaseType)}, {"name", name}, {"icon", icon}};
}
