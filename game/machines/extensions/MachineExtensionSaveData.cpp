/*
 * Converts an extension's saved connection to and from a JSON object with two members.
 */
#include "game/machines/extensions/MachineExtensionSaveData.h"

#include "game/persistence/records/HybridSaveRecords.h"

void to_json(nlohmann::json& j, const MachineExtensionSaveData& data) {
    j = {{"connectedMachineID", data.connectedMachineID}, {"connectionIndex", data.connectionIndex}};
}

void from_json(const nlohmann::json& j, MachineExtensionSaveData& data) {
    // Starting from defaults stops values already in data from surviving when a field is not read.
    data = MachineExtensionSaveData{};
    SaveJson::ReadField(j, "connectedMachineID", data.connectedMachineID);
    SaveJson::ReadField(j, "connectionIndex", data.connectionIndex);
}
