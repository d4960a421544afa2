/*
 * Supplies the character settings from a loaded asset, or from the defaults in the class when Find
 * gets nothing from either place.
 */
#include "game/characters/ConfigParams.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <algorithm>
#include <string>

WC_REGISTER_ASSET(ConfigParams);

void ConfigParams::Fields(engine::FieldSet& f) {
    f.Field("movementSpeed", movementSpeed);
    f.Field("rotationSpeed", rotationSpeed);
    f.Field("bagSlotsMinPlayer", bagSlotsMinPlayer);
    f.Field("bagSlotsMinWorker", bagSlotsMinWorker);
    // Capacities size the bag's slot list.
    bagSlotsMinPlayer = std::clamp(bagSlotsMinPlayer, 0, 1000);
    bagSlotsMinWorker = std::clamp(bagSlotsMinWorker, 0, 1000);
}

const ConfigParams* ConfigParams::Find() {
    if (const ConfigParams* config = engine::Resources::Load<ConfigParams>(TYPE_NAME)) {
        return config;
    }
    // Tried only when the first lookup gives null; the name becomes "Configs/ConfigParams".
    return engine::Resources::Load<ConfigParams>(std::string(CONFIG_LOCATION_OLD) + "/" + TYPE_NAME);
}

const ConfigParams& ConfigParams::Instance() {
    // Looked up each time: the resource cache owns the asset and may be cleared.
    if (const ConfigParams* config = Find()) {
        return *config;
    }
    // Static, so the returned reference stays valid after the call.
    static const ConfigParams builtIn;
    static bool reported = false;
    if (!reported) {
        reported = true;
        engine::Log("config: no ConfigParams asset; built-in values used");
    }
    return builtIn;
}
