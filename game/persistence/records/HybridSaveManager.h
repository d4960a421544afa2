#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

// What the machine registry needs of a machine. Machines are scene objects; the registry holds them
// weakly, so a destroyed machine simply stops being found.
class IRegisteredMachine {
public:
    virtual ~IRegisteredMachine() = default;
    virtual std::string GetMachineID() const = 0;
    // The scene object whose destruction ends the registration.
    virtual const engine::Object* GetRegistryOwner() const = 0;
};

// The machines of the current stage, and the per-level records stored as JSON text under "json_data"
// with sub key = data key + level number.
// Static, because it is the stage's registry: machines register when they are set up and the game
// manager clears it on every restart; the records themselves live in the save store behind Corvane.
class HybridSaveManager {
public:
    static void RegisterMachine(IRegisteredMachine* machine);
    static IRegisteredMachine* GetMachineFromID(std::string_view id);
    static std::vector<IRegisteredMachine*> GetAllRegisteredMachines();
    static bool DoesHaveMachineContainingKey(std::string_view key);
    static void ClearRegisteredMachines();

    // "_l" + the current level.
    static std::string GetLevelAdjustment();
    static void SaveToDisk();

    // Records of any type with to_json/from_json; defined in HybridSaveRecords.h. A negative
    // `levelOverride` means the current level. A record that is absent or does not parse reads as none.
    template <class T>
    static void SaveDataUsingKey(const std::string& dataKey, const T& jsonDataSet, int levelOverride = -1);
    template <class T>
    static std::optional<T> GetSavedDataFromKey(const std::string& dataKey, int levelOverride = -1);

    static void SaveJsonUsingKey(const std::string& dataKey, std::string jsonText, int levelOverride = -1);
    // Empty when nothing is stored.
    static std::string GetSavedJsonFromKey(const std::string& dataKey, int levelOverride = -1);

    // Drops every record of `level`, whatever its data key looks like, and the per-level flags under
    // "bool_value" (intro walks, drilled deposits, used hand-placed items) of `level` and earlier
    // levels. Run when a level is completed, after the counters moved on, so the save does not grow
    // without bound. Returns how many went.
    static int DeleteLevelRecords(int level);
    // Drops the records that no object can read: every record that is not one of the owners' data
    // keys (or a key derived from one by a suffix ending in a non-digit) + the current level. Run
    // when a stage has loaded, so a save written before an object was renamed or removed does not
    // restore into whatever now has a matching key. One log line when anything went; returns how many.
    static int DropRecordsNoObjectOwns(const std::vector<std::string>& ownerKeys);

    // Data keys must end in a non-digit, or "key1" + level 23 and "key12" + level 3 would collide.
    static bool IsValidDataKey(std::string_view dataKey);
    static std::string RecordSubKey(const std::string& dataKey, int levelOverride);
};
