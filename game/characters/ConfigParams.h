#pragma once
// The game's configuration asset: movement and bag capacities of the characters. Loaded by type
// name from resources/ConfigParams.json (or resources/Configs/ConfigParams.json).
#include "engine/core/Asset.h"

class ConfigParams : public engine::Asset {
public:
    static constexpr const char* TYPE_NAME = "ConfigParams";
    static constexpr const char* CONFIG_LOCATION_OLD = "Configs";

    const char* GetTypeName() const override { return TYPE_NAME; }
    void Fields(engine::FieldSet& f) override;

    // The authored asset; when there is none, built-in values (logged once), so its users never
    // run without a configuration.
    static const ConfigParams& Instance();
    // The authored asset at either place, or null.
    static const ConfigParams* Find();

    float movementSpeed = 7.0f;
    float rotationSpeed = 900.0f;
    int bagSlotsMinPlayer = 10;
    int bagSlotsMinWorker = 5;
};
