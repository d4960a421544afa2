/*
 * Fills a level-up offer either from a JSON record or from a template's field set, and writes it
 * back as JSON. Both ways in check the purchase type before it becomes an enum value.
 */
#include "game/core/data/LevelUpData.h"

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "game/core/GameLog.h"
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

void LevelUpData::Fields(engine::FieldSet& f) {
    // Starts from the current value, so if Field leaves type alone, purchaseType does not change.
    int type = static_cast<int>(purchaseType);
    f.Field("purchaseType", type);
    // PRODUCTION is 2, so 3 or -1 is logged and never cast to the enum.
    if (type < 0 || type > static_cast<int>(GameEnums::LevelUpPurchaseType::PRODUCTION)) {
        GameLog(f.GetContext() +
                ": field purchaseType should be a level-up purchase from 0 to 2; default kept");
    } else {
        purchaseType = static_cast<GameEnums::LevelUpPurchaseType>(type);
    }
    f.Field("name", name);
    // Read as a template reference, so the content check proves the icon exists.
    engine::TemplateRef iconTemplate{icon};
    f.Field("icon", iconTemplate);
    // Field works on the local reference, so its path has to be copied back to reach the record.
    icon = iconTemplate.path;
}
