#pragma once

#include "game/persistence/store/SaveValue.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace TQCore::SaveData {

class BucketBase;
class SaveDataManager;

// Lets string maps be searched with a string_view, without building a string per read.
struct StringKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// Registered bucket key -> the bucket that owns it. Registering a key again moves it.
using KeyBucketDict = std::unordered_map<std::string, BucketBase*, StringKeyHash, std::equal_to<>>;

// One preference entry of the save store: the values of the bucket keys it registered.
class BucketBase {
public:
    virtual ~BucketBase() = default;

    virtual void AddKeys(KeyBucketDict& keyBucketDict);
    virtual void RemoveAnyOldKeys(SaveDataManager& saveDataManager);
    virtual void TransferAnyKeysToAnotherBucket(SaveDataManager& saveDataManager);
    virtual std::string GetBucketKey() const = 0;

    BucketTable m_data;
    bool m_needsSaveToDisk = false;
};

// A bucket that registers the keys the key registry lists for its storage key.
class RegistryBucket : public BucketBase {
public:
    explicit RegistryBucket(std::string storageKey) : m_storageKey(std::move(storageKey)) {}

    void AddKeys(KeyBucketDict& keyBucketDict) override;
    std::string GetBucketKey() const override { return m_storageKey; }

private:
    std::string m_storageKey;
};

} // namespace TQCore::SaveData
