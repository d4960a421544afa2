#include "game/persistence/store/ProjectBuckets.h"

#include "game/persistence/store/SaveDataManager.h"

namespace TQCore::SaveData {

void BucketGameplaySubmodule::TransferAnyKeysToAnotherBucket(SaveDataManager& saveDataManager) {
    std::int32_t level = saveDataManager.GetInt(SaveKeys::PROGRESS_MANAGER_LEVEL, -1);
    if (level != -1) {
        saveDataManager.SetInt(SaveKeys::PROGRESS_MANAGER_LEVEL_INDEX, level);
    }
    std::int32_t stage = saveDataManager.GetInt(SaveKeys::PROGRESS_MANAGER_STAGE, -1);
    if (stage != -1) {
        saveDataManager.SetInt(SaveKeys::PROGRESS_MANAGER_STAGE_INDEX, stage);
    }
}

void BucketGameplaySubmodule::RemoveAnyOldKeys(SaveDataManager& saveDataManager) {
    saveDataManager.DeleteKey(SaveKeys::PROGRESS_MANAGER_LEVEL);
    saveDataManager.DeleteKey(SaveKeys::PROGRESS_MANAGER_STAGE);
    // A plain preference entry of the same name would otherwise be copied over the progress at every start.
    saveDataManager.DeletePlainPreference(SaveKeys::PROGRESS_MANAGER_LEVEL);
    saveDataManager.DeletePlainPreference(SaveKeys::PROGRESS_MANAGER_STAGE);
}

} // namespace TQCore::SaveData
