/*
 * Points every registry key listed under a bucket's storage key at that bucket in the shared key
 * dictionary; the base class hooks do nothing unless a bucket overrides them.
 */
#include "game/persistence/store/BucketBase.h"

#include "game/persistence/store/SaveKeyRegistry.h"

namespace TQCore::SaveData {

void BucketBase::AddKeys(KeyBucketDict&) {}

void BucketBase::RemoveAnyOldKeys(SaveDataManager&) {}

void BucketBase::TransferAnyKeysToAnotherBucket(SaveDataManager&) {}

void RegistryBucket::AddKeys(KeyBucketDict& keyBucketDict) {
    BucketBase::AddKeys(keyBucketDict);
    for (const SaveKeyInfo& info : SaveKeyRegistry::All()) {
        if (m_storageKey == info.storageKey) {
            keyBucketDict[info.bucketKey] = this;
        }
    }
}

} // namespace TQCore::SaveData
