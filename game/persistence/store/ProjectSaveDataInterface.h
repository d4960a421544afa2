#pragma once

#include "game/persistence/store/BucketBase.h"

#include <memory>
#include <vector>

namespace TQCore::SaveData {

// The save store asks the project for its buckets once, at start-up.
class IProjectSaveData {
public:
    virtual ~IProjectSaveData() = default;
    virtual void CreateProjectBuckets(std::vector<std::unique_ptr<BucketBase>>& bucketsToAdd) = 0;
};

} // namespace TQCore::SaveData

// The game's answer: gameplay submodule, gameplay, hybrid and level-up buckets, in that order.
class ProjectSaveDataInterface : public TQCore::SaveData::IProjectSaveData {
public:
    void
    CreateProjectBuckets(std::vector<std::unique_ptr<TQCore::SaveData::BucketBase>>& bucketsToAdd) override;
};
