#pragma once

#include "game/persistence/store/BucketBase.h"
#include "game/persistence/store/SaveKeys.h"

namespace TQCore::SaveData {

// The game's buckets; their keys and defaults are in SaveKeyRegistry.

class BucketGameplaySubmodule : public RegistryBucket {
public:
    BucketGameplaySubmodule() : RegistryBucket(SaveKeys::BUCKET_GAMEPLAYSUBMODULE) {}
    // Old progress keys move to the progress counters' keys, then go.
    void TransferAnyKeysToAnotherBucket(SaveDataManager& saveDataManager) override;
    void RemoveAnyOldKeys(SaveDataManager& saveDataManager) override;
};

class BucketGameplay : public RegistryBucket {
public:
    BucketGameplay() : RegistryBucket(SaveKeys::BUCKET_GAMEPLAY) {}
};

class BucketHybrid : public RegistryBucket {
public:
    BucketHybrid() : RegistryBucket(SaveKeys::BUCKET_HYBRID) {}
};

class BucketLevelUp : public RegistryBucket {
public:
    BucketLevelUp() : RegistryBucket(SaveKeys::BUCKET_LEVEL_UP) {}
};

// Defined but not among the project buckets, so tournament keys are not kept.
class BucketTournaments : public RegistryBucket {
public:
    BucketTournaments() : RegistryBucket(SaveKeys::BUCKET_TOURNAMENT) {}
};

// The service layer's own buckets, created before the project's.
class BucketGameCore : public RegistryBucket {
public:
    BucketGameCore() : RegistryBucket(SaveKeys::BUCKET_GAME_CORE) {}
};

class BucketUseStats : public RegistryBucket {
public:
    BucketUseStats() : RegistryBucket(SaveKeys::BUCKET_USE_STATS) {}
};

class BucketUserSettings : public RegistryBucket {
public:
    BucketUserSettings() : RegistryBucket(SaveKeys::BUCKET_USER_SETTINGS) {}
};

} // namespace TQCore::SaveData
