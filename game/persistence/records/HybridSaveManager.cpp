#include "game/persistence/records/HybridSaveManager.h"

#include "engine/platform/PlatformLog.h"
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

namespace {

// Per-level flags under "bool_value": these sub keys end in the level they belong to.
bool IsPerLevelFlag(std::string_view subKey) {
    for (const char* prefix :
         {SaveKeys::SUB_INTRO_COMPLETED, SaveKeys::SUB_INTRO_LEVEL_COMPLETED, SaveKeys::SUB_RESOURCES_USED}) {
        if (subKey.substr(0, std::string_view(prefix).size()) == prefix) {
            return true;
        }
    }
    // Keys made with GetLevelAdjustment: "..._l" + level.
    std::size_t digitsFrom = subKey.size();
    while (digitsFrom > 0 && std::isdigit(static_cast<unsigned char>(subKey[digitsFrom - 1]))) {
        --digitsFrom;
    }
    return digitsFrom < subKey.size() && digitsFrom >= 2 && subKey.substr(digitsFrom - 2, 2) == "_l";
}

// Whether a per-level key whose sub key is `rest` belongs to a level that is over once `level` is.
//
// The level is the trailing digits, or only their end when the key's own ID ends in digits too
// ("s1_oil_pipe1" + 10 and "s1_oil_pipe11" + 0 read alike). Every reading of a stored key is a level
// no later than the counter (records are written for the level being played), so a key goes when one
// of its readings is `level` or earlier and none is a level still to be played, up to `current`.
bool BelongsToLevelsUpTo(std::string_view rest, int level, int current) {
    constexpr std::size_t MAX_DIGITS = 9; // readings stay inside an int
    std::size_t digitsFrom = rest.size();
    while (digitsFrom > 0 && std::isdigit(static_cast<unsigned char>(rest[digitsFrom - 1]))) {
        --digitsFrom;
    }
    bool over = false;
    for (std::size_t from = rest.size(); from > digitsFrom && rest.size() - from < MAX_DIGITS; --from) {
        const std::string_view digits = rest.substr(from - 1);
        if (digits.size() > 1 && digits[0] == '0') {
            continue; // a level is written without leading zeros
        }
        const int reading = std::stoi(std::string(digits));
        if (reading > level && reading <= current) {
            return false;
        }
        over = over || reading <= level;
    }
    return over;
}

} // namespace

int HybridSaveManager::DeleteLevelRecords(int level) {
    TQCore::TrellisCore* core = Trellis::Core();
    if (!core || level < 0) {
        return 0;
    }
    const std::string levelText = std::to_string(level);
    auto& store = core->GetSaveData();
    // A sub key is data key + level. Any sub key ending in this level's number can be split that way,
    // and records are only ever written for the level being played: a later level whose number ends
    // in the same digits (12, 22 after 2) has not been reached yet, so nothing else can match.
    int removed = store.DeleteKeysWhere(
        SaveKeys::JSON_DATA, [&levelText](std::string_view rest) { return rest.ends_with(levelText); });
    // The per-level flags go too, and with them those of earlier levels, which nothing else drops:
    // they were kept before levels pruned them. Called once the counters have moved on, so the next
    // level's flags, if any, stay.
    const int current = std::max(level + 1, Trellis::CurrentLevel());
    removed += store.DeleteKeysWhere(SaveKeys::BOOL_VALUE, [&](std::string_view rest) {
        return IsPerLevelFlag(rest) && BelongsToLevelsUpTo(rest, level, current);
    });
    return removed;
}

int HybridSaveManager::DropRecordsNoObjectOwns(const std::vector<std::string>& ownerKeys) {
    TQCore::TrellisCore* core = Trellis::Core();
    if (!core) {
        return 0;
    }
    const std::string levelText = std::to_string(Trellis::CurrentLevel());
    auto owned = [&](std::string_view rest) {
        if (!rest.ends_with(levelText)) {
            return false;
        }
        const std::string_view dataKey = rest.substr(0, rest.size() - levelText.size());
        return std::any_of(ownerKeys.begin(), ownerKeys.end(), [&](const std::string& owner) {
            // The owner's own key, or one it derives by a suffix ("_connected", "...input"); a
            // derived key ends in a non-digit too, so "s3_still2" + level 2 is not "s3_still"'s.
            return !owner.empty() && dataKey.starts_with(owner) &&
                   (dataKey.size() == owner.size() || IsValidDataKey(dataKey));
        });
    };
    std::string example;
    const int dropped = core->GetSaveData().DeleteKeysWhere(SaveKeys::JSON_DATA, [&](std::string_view rest) {
        if (owned(rest)) {
            return false;
        }
        if (example.empty()) {
            example = std::string(SaveKeys::JSON_DATA) + std::string(rest);
        }
        return true;
    });
    if (dropped > 0) {
        engine::PlatformLog("save: dropped " + std::to_string(dropped) + " record" +
                            (dropped == 1 ? "" : "s") + " that no object of this stage owns (" + example +
                            (dropped > 1 ? ", ..." : "") + ")");
    }
    return dropped;
}

bool HybridSaveManager::IsValidDataKey(std::string_view dataKey) {
    return !dataKey.empty() && !std::isdigit(static_cast<unsigned char>(dataKey.back()));
}
