#pragma once
// Which machine and socket an extension is plugged into, saved per level under the extension's ID +
// "_connected".
#include <nlohmann/json_fwd.hpp>
#include <string>

struct MachineExtensionSaveData {
    std::string connectedMachineID;
    int connectionIndex = 0;
};

void to_json(nlohmann::json& j, const MachineExtensionSaveData& data);
// Tolerant: a member of the wrong kind keeps its default.
void from_json(const nlohmann::json& j, MachineExtensionSaveData& data);
