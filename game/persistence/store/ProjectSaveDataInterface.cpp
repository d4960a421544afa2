/*
 * Supplies the project's buckets to the save store; order matters, because a later bucket
 * registering the same key takes it over from an earlier one.
 */
#include "game/persistence/store/ProjectSaveDataInterface.h"

#include "game/persistence/store/ProjectBuckets.h"

using namespace TQCore::SaveData;

void ProjectSaveDataInterface::CreateProjectBuckets(std::vector<std::unique_ptr<BucketBase>>& bucketsToAdd) {
    bucketsToAdd.push_back(std::make_unique<BucketGameplaySubmodule>());
    bucketsToAdd.push_back(std::make_unique<BucketGameplay>());
    bucketsToAdd.push_back(std::make_unique<BucketHybrid>());
    bucketsToAdd.push_back(std::make_unique<BucketLevelUp>());
}
