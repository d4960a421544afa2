#include "game/persistence/records/HybridSaveManager.h"

#include "game/persistence/Corvane.h"
#include "game/persistence/store/SaveDataManager.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/services/Trellis.h"
#include "game/services/TrellisCore.h"

#include <algorithm>
#include <cctype>

namespace {

struct Entry {
    IRegisteredMachine* machine;
    engine::HandleBase owner;
    IRegisteredMachine* Live() const { return owner.GetObject() ? machine : nullptr; }
};

std::vector<Entry>& Registry() {
    static std::vector<Entry> machines;
    return machines;
}

void DropDestroyed() {
    auto& machines = Registry();
    machines.erase(std::remove_if(machines.begin(), machines.end(), [](const Entry& e) { return !e.Live(); }),
                   machines.end());
}

} // namespace

void HybridSaveManager::RegisterMachine(IRegisteredMachine* machine) {
    if (!machine || !machine->GetRegistryOwner()) {
        return;
    }
    DropDestroyed();
    auto& machines = Registry();
    bool known =
        std::any_of(machines.begin(), machines.end(), [&](const Entry& e) { return e.machine == machine; });
    if (!known) {
        machines.push_back({machine, engine::HandleBase(machine->GetRegistryOwner())});
    }
}

IRegisteredMachine* HybridSaveManager::GetMachineFromID(std::string_view id) {
    for (const Entry& e : Registry()) {
        IRegisteredMachine* m = e.Live();
        if (m && m->GetMachineID() == id) {
            return m;
        }
    }
    return nullptr;
}

std::vector<IRegisteredMachine*> HybridSaveManager::GetAllRegisteredMachines() {
    std::vector<IRegisteredMachine*> live;
    for (const Entry& e : Registry()) {
        if (IRegisteredMachine* m = e.Live()) {
            live.push_back(m);
        }
    }
    return live;
}

bool HybridSaveManager::DoesHaveMachineContainingKey(std::string_view key) {
    for (const Entry& e : Registry()) {
        IRegisteredMachine* m = e.Live();
        if (m && m->GetMachineID().find(key) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void HybridSaveManager::ClearRegisteredMachines() {
    Registry().clear();
}

std::string HybridSaveManager::GetLevelAdjustment() {
    return "_l" + std::to_string(Trellis::CurrentLevel());
}

void HybridSaveManager::SaveToDisk() {
    Corvane::Save();
}

std::string HybridSaveManager::RecordSubKey(const std::string& dataKey, int levelOverride) {
    int level = levelOverride >= 0 ? levelOverride : Trellis::CurrentLevel();
    return dataKey + std::to_string(level);
}

void HybridSaveManager::SaveJsonUsingKey(const std::string& dataKey, std::string jsonText,
                                         int levelOverride) {
    Corvane::SetString(SaveKeys::JSON_DATA, std::move(jsonText), RecordSubKey(dataKey, levelOverride));
}

std::string HybridSaveManager::GetSavedJsonFromKey(const std::string& dataKey, int levelOverride) {
    return Corvane::GetStoredText(SaveKeys::JSON_DATA, RecordSubKey(dataKey, levelOverride))
        .value_or(std::string());
}

int HybridSaveManager::DeleteLevelRecords(int level) {
    TQCore::TrellisCore* core = Trellis::Core();
    if (!core || level < 0) {
        return 0;
    }
    std::string levelText = std::to_string(level);
    // The rest after "json_data" is data key + level; data keys end in a non-digit, so the trailing
    // digits are exactly the level.
    return core->GetSaveData().DeleteKeysWhere(SaveKeys::JSON_DATA, [&levelText](std::string_view rest) {
        std::size_t digitsFrom = rest.size();
        while (digitsFrom > 0 && std::isdigit(static_cast<unsigned char>(rest[digitsFrom - 1]))) {
            --digitsFrom;
        }
        return digitsFrom > 0 && rest.substr(digitsFrom) == levelText;
    });
}

bool HybridSaveManager::IsValidDataKey(std::string_view dataKey) {
    return !dataKey.empty() && !std::isdigit(static_cast<unsigned char>(dataKey.back()));
}
