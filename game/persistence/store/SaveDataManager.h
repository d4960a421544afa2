#pragma once

#include "game/persistence/store/BucketBase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class PreferenceStore;
}

namespace TQCore::SaveData {

class IProjectSaveData;

// The save store: values addressed by bucket key + sub key (joined with no separator), held by the
// bucket that registered the bucket key, written to the preference store only by Save.
class SaveDataManager {
public:
    // Entries outside the buckets hold a number or a short text (plain preferences); anything larger
    // is damage that every flush would write again.
    static constexpr std::size_t MAX_PLAIN_ENTRY_BYTES = std::size_t{64} << 10;

    explicit SaveDataManager(engine::PreferenceStore& preferences);
    ~SaveDataManager();
    SaveDataManager(const SaveDataManager&) = delete;
    SaveDataManager& operator=(const SaveDataManager&) = delete;

    // Creates the service buckets, then the project's; registers their keys, loads each bucket from its
    // entry and runs the key migration. A bucket whose entry cannot be read starts empty.
    void Start(IProjectSaveData* project);
    // A bucket whose storage key is already present is not added twice.
    void AddBucket(std::unique_ptr<BucketBase> bucket);
    // Adds a bucket to a started store, for a feature that keeps its keys only where it is used: its
    // keys are registered and its entry is loaded as Start would have. Not added twice.
    void AddStartedBucket(std::unique_ptr<BucketBase> bucket);

    // Reads never write. A full key holding a value of another kind answers the default.
    std::int32_t GetInt(std::string_view bucketKey, std::int32_t defaultValue,
                        std::string_view subKey = {}) const;
    float GetFloat(std::string_view bucketKey, float defaultValue, std::string_view subKey = {}) const;
    bool GetBool(std::string_view bucketKey, bool defaultValue, std::string_view subKey = {}) const;
    std::int64_t GetLong(std::string_view bucketKey, std::int64_t defaultValue,
                         std::string_view subKey = {}) const;
    std::string GetString(std::string_view bucketKey, std::string_view defaultValue,
                          std::string_view subKey = {}) const;
    // Text under the full key only (no plain-preference fallback); lists, dictionaries and records.
    std::optional<std::string> GetStoredText(std::string_view bucketKey, std::string_view subKey = {}) const;

    // Writes to a bucket key no bucket registered are ignored.
    void SetInt(std::string_view bucketKey, std::int32_t value, std::string_view subKey = {});
    // NaN and infinities are refused (false) and the old value stays.
    bool SetFloat(std::string_view bucketKey, float value, std::string_view subKey = {});
    void SetBool(std::string_view bucketKey, bool value, std::string_view subKey = {});
    void SetLong(std::string_view bucketKey, std::int64_t value, std::string_view subKey = {});
    void SetString(std::string_view bucketKey, std::string value, std::string_view subKey = {});
    // Saturates at the int range instead of wrapping.
    std::int32_t IncrementAndSetInt(std::string_view bucketKey, std::int32_t defaultValue,
                                    std::string_view subKey, std::int32_t increment);

    // Marks the bucket changed only when something was removed; never clears a pending change.
    void DeleteKey(std::string_view bucketKey, std::string_view subKey = {});
    // Removes every full key that starts with `bucketKey` and whose remainder `match` accepts. Other
    // bucket keys of the same bucket that begin with the same text are offered too.
    int DeleteKeysWhere(std::string_view bucketKey, const std::function<bool(std::string_view rest)>& match);
    void DeletePlainPreference(std::string_view key);

    // Writes every changed bucket's entry in creation order, then commits the preference store: Save
    // hands the snapshot to the writer thread and returns at once (false when the last write failed);
    // SaveAndWait returns once everything saved so far is on disk (true) or could not be written. After
    // a failed write the next save tries again with everything still pending.
    bool Save();
    bool SaveAndWait();

    bool IsRegistered(std::string_view bucketKey) const { return FindOwner(bucketKey) != nullptr; }
    BucketBase* FindOwner(std::string_view bucketKey) const;
    BucketBase* FindBucket(std::string_view storageKey) const;
    const std::vector<std::unique_ptr<BucketBase>>& GetBuckets() const { return m_buckets; }

    static std::string FullKey(std::string_view bucketKey, std::string_view subKey);

private:
    const SaveValue* FindValue(std::string_view bucketKey, std::string_view subKey) const;
    // A stored value that cannot be read as asked is answered with the default; said once per key.
    void ReportUnreadable(std::string_view bucketKey, std::string_view subKey, const char* why) const;
    void EncodeChangedBuckets();
    void Put(std::string_view bucketKey, std::string_view subKey, SaveValue value);
    // False when the entry was damaged (unreadable, or values dropped).
    bool LoadBucket(BucketBase& bucket);
    // True when any went.
    bool DropOversizedPlainEntries();
    bool HasPlainPreference(std::string_view bucketKey) const;

    engine::PreferenceStore& m_preferences;
    std::vector<std::unique_ptr<BucketBase>> m_buckets;
    KeyBucketDict m_keyBucketDict;
    std::unordered_map<std::string, BucketBase*, StringKeyHash, std::equal_to<>> m_storageKeyBucketDict;
    std::set<std::string, std::less<>> m_refusedFloatKeys;
    mutable std::set<std::string, std::less<>> m_unreadableKeys;
};

} // namespace TQCore::SaveData
