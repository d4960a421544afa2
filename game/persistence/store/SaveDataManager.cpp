/*
 * Keeps save values in memory, grouped into buckets, and writes each changed bucket as one entry
 * of the preference store. Start must run first: it adds the buckets, registers their keys, loads
 * their entries and then lets them move and delete old keys. After that a getter or setter finds
 * the owning bucket by bucket key and the value by bucket key plus sub key. Setters change memory
 * and flag the bucket; the save calls encode the flagged buckets and commit. Keys without an owner
 * read as the default and are ignored on writing.
 */
#include "game/persistence/store/SaveDataManager.h"

#include "engine/platform/NumberText.h"
#include "engine/platform/PlatformLog.h"
#include "engine/platform/PreferenceStore.h"
#include "game/persistence/store/BucketCodec.h"
#include "game/persistence/store/ProjectBuckets.h"
#include "game/persistence/store/ProjectSaveDataInterface.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace TQCore::SaveData {

SaveDataManager::SaveDataManager(engine::PreferenceStore& preferences) : m_preferences(preferences) {}

// Changes not yet saved are not encoded here, so a caller that wants them kept must save first.
SaveDataManager::~SaveDataManager() = default;

// The parts are joined without a separator, so "lives" with sub key "3" is stored as "lives3". The
// owner is still looked up by the bucket key alone.
std::string SaveDataManager::FullKey(std::string_view bucketKey, std::string_view subKey) {
    std::string full;
    full.reserve(bucketKey.size() + subKey.size());
    full.append(bucketKey);
    full.append(subKey);
    return full;
}

void SaveDataManager::AddBucket(std::unique_ptr<BucketBase> bucket) {
    std::string storageKey = bucket->GetBucketKey();
    // The first bucket for a storage key stays; a later one is destroyed on return. Two buckets on
    // one storage key would overwrite each other's entry.
    if (m_storageKeyBucketDict.count(storageKey) != 0) {
        return;
    }
    // The raw pointer stays good while the vector grows, since growth moves the owning pointers
    // and not the buckets.
    m_storageKeyBucketDict[storageKey] = bucket.get();
    m_buckets.push_back(std::move(bucket));
}

// For a bucket that arrives after Start: it registers its keys and loads at once, but its transfer
// and old-key hooks are not called.
void SaveDataManager::AddStartedBucket(std::unique_ptr<BucketBase> bucket) {
    if (!bucket || m_storageKeyBucketDict.count(bucket->GetBucketKey()) != 0) {
        return;
    }
    // Taken before the move, which leaves the parameter empty.
    BucketBase* added = bucket.get();
    AddBucket(std::move(bucket));
    added->AddKeys(m_keyBucketDict);
    LoadBucket(*added);
}

void SaveDataManager::Start(IProjectSaveData* project) {
    // The service buckets go in first, so a project bucket with the same storage key is the one
    // dropped.
    AddBucket(std::make_unique<BucketGameCore>());
    AddBucket(std::make_unique<BucketUseStats>());
    AddBucket(std::make_unique<BucketUserSettings>());
    if (project) {
        std::vector<std::unique_ptr<BucketBase>> projectBuckets;
        project->CreateProjectBuckets(projectBuckets);
        for (auto& bucket : projectBuckets) {
            AddBucket(std::move(bucket));
        }
    }
    // Every bucket registers before the hooks below run, because those reach values of any bucket
    // through the key dictionary.
    for (auto& bucket : m_buckets) {
        bucket->AddKeys(m_keyBucketDict);
    }
    bool damaged = false;
    for (auto& bucket : m_buckets) {
        if (!LoadBucket(*bucket)) {
            // The next flush replaces the damaged entry with what the bucket holds now.
            bucket->m_needsSaveToDisk = true;
            damaged = true;
        }
    }
    // The call stands left of the or, so the oversized entries are dropped even when a damaged
    // bucket was already found.
    damaged = DropOversizedPlainEntries() || damaged;
    // What is replaced or dropped stays readable in a copy of the file as it was loaded, as an
    // unreadable file is kept.
    if (damaged) {
        const std::string copy = m_preferences.KeepCopyAside();
        engine::PlatformLog(copy.empty() ? std::string("save: could not keep a copy of the damaged store")
                                         : "save: the store as loaded is kept in " + copy);
    }
    // All transfers finish before any removal begins; in one joint loop a bucket could delete an
    // old key that a later bucket still has to read.
    for (auto& bucket : m_buckets) {
        bucket->TransferAnyKeysToAnotherBucket(*this);
    }
    for (auto& bucket : m_buckets) {
        bucket->RemoveAnyOldKeys(*this);
    }
}

// Clears long texts that belong to no bucket out of the preference store and tells whether any
// were found. It needs the storage key dictionary filled, or the buckets' own entries would count
// as strays.
bool SaveDataManager::DropOversizedPlainEntries() {
    std::vector<std::string> dropped;
    std::size_t bytes = 0;
    for (const auto& [key, value] : m_preferences.GetEntries()) {
        const auto* text = std::get_if<std::string>(&value);
        if (text && text->size() > MAX_PLAIN_ENTRY_BYTES && !FindBucket(key)) {
            dropped.push_back(key);
            bytes += text->size();
        }
    }
    // Deleting waits until the walk is over, because removing an entry during it could invalidate
    // the iterator.
    for (const std::string& key : dropped) {
        m_preferences.DeleteKey(key);
    }
    if (!dropped.empty()) {
        // Gives one line for the whole clean-up, with at most 40 characters of the first key.
        engine::PlatformLog("save: dropped " + std::to_string(dropped.size()) +
                            " oversized entries outside the buckets (" + std::to_string(bytes) +
                            " bytes, first \"" + dropped.front().substr(0, 40) + "\")");
    }
    return !dropped.empty();
}

// Replaces the bucket's memory with its stored entry. False means that something stored could not
// be read; a missing entry is true, since a new player has none.
bool SaveDataManager::LoadBucket(BucketBase& bucket) {
    std::string storageKey = bucket.GetBucketKey();
    bucket.m_data.clear();
    bucket.m_needsSaveToDisk = false;
    if (!m_preferences.HasKey(storageKey)) {
        return true;
    }
    const std::string* entry = m_preferences.FindString(storageKey);
    if (!entry) {
        engine::PlatformLog("save: bucket " + storageKey + " is not text; it starts from defaults");
        return false;
    }
    BucketCodec::DecodeOutcome outcome = BucketCodec::DecodeEntry(*entry, bucket.m_data);
    if (outcome.status != BucketCodec::Status::OK) {
        engine::PlatformLog("save: bucket " + storageKey + " is unreadable (" +
                            BucketCodec::StatusText(outcome.status) + "); it starts from defaults");
        return false;
    }
    if (outcome.droppedValues > 0) {
        engine::PlatformLog("save: bucket " + storageKey + ": " + std::to_string(outcome.droppedValues) +
                            " values of an unknown kind dropped");
        // The readable values stay in the bucket. Answering false makes Start flag it, so the next
        // save writes the entry without the dropped ones.
        return false;
    }
    return true;
}

BucketBase* SaveDataManager::FindOwner(std::string_view bucketKey) const {
    auto it = m_keyBucketDict.find(bucketKey);
    return it == m_keyBucketDict.end() ? nullptr : it->second;
}

BucketBase* SaveDataManager::FindBucket(std::string_view storageKey) const {
    auto it = m_storageKeyBucketDict.find(storageKey);
    return it == m_storageKeyBucketDict.end() ? nullptr : it->second;
}

// The pointer leads into the bucket's own table, so use it before that value is erased or the
// bucket is loaded again.
const SaveValue* SaveDataManager::FindValue(std::string_view bucketKey, std::string_view subKey) const {
    BucketBase* bucket = FindOwner(bucketKey);
    if (!bucket) {
        return nullptr;
    }
    auto it = bucket->m_data.find(FullKey(bucketKey, subKey));
    return it == bucket->m_data.end() ? nullptr : &it->second;
}

void SaveDataManager::ReportUnreadable(std::string_view bucketKey, std::string_view subKey,
                                       const char* why) const {
    std::string full = FullKey(bucketKey, subKey);
    // The insert succeeds only the first time, so a value read over and over is logged once per
    // full key.
    if (m_unreadableKeys.insert(full).second) {
        engine::PlatformLog("save: " + full + " " + why + "; read as the default");
    }
}

// Lets GetInt, GetFloat and GetString fall back to an entry stored outside the buckets. The entry
// is looked up by bucket key alone, without the sub key.
bool SaveDataManager::HasPlainPreference(std::string_view bucketKey) const {
    return IsRegistered(bucketKey) && m_preferences.HasKey(bucketKey);
}

// Every setter ends here. A key without an owner is ignored silently, and the bucket is flagged
// even if the new value equals the old one.
void SaveDataManager::Put(std::string_view bucketKey, std::string_view subKey, SaveValue value) {
    BucketBase* bucket = FindOwner(bucketKey);
    if (!bucket) {
        return;
    }
    bucket->m_data.insert_or_assign(FullKey(bucketKey, subKey), std::move(value));
    bucket->m_needsSaveToDisk = true;
}

// The bucket's value comes first, then a plain preference, then the default. A value of the wrong
// kind goes straight to the default, without a look at the plain preference.
std::int32_t SaveDataManager::GetInt(std::string_view bucketKey, std::int32_t defaultValue,
                                     std::string_view subKey) const {
    if (const SaveValue* value = FindValue(bucketKey, subKey)) {
        if (const auto* i = std::get_if<std::int32_t>(value)) {
            return *i;
        }
        ReportUnreadable(bucketKey, subKey,
                         std::holds_alternative<std::int64_t>(*value) ? "is out of the int range"
                                                                      : "holds another kind of value");
        return defaultValue;
    }
    return HasPlainPreference(bucketKey) ? m_preferences.GetInt(bucketKey, defaultValue) : defaultValue;
}

float SaveDataManager::GetFloat(std::string_view bucketKey, float defaultValue,
                                std::string_view subKey) const {
    if (const SaveValue* value = FindValue(bucketKey, subKey)) {
        double number = 0.0;
        // A number stored without a fraction or exponent is loaded as an integer, so all three
        // number kinds have to count as a float here.
        if (const auto* i = std::get_if<std::int32_t>(value)) {
            number = *i;
        } else if (const auto* l = std::get_if<std::int64_t>(value)) {
            number = static_cast<double>(*l);
        } else if (const auto* d = std::get_if<double>(value)) {
            number = *d;
        } else {
            ReportUnreadable(bucketKey, subKey, "holds another kind of value");
            return defaultValue;
        }
        float result = defaultValue;
        if (!engine::DoubleToFiniteFloat(number, result)) {
            ReportUnreadable(bucketKey, subKey, "is out of the float range");
            return defaultValue;
        }
        return result;
    }
    return HasPlainPreference(bucketKey) ? m_preferences.GetFloat(bucketKey, defaultValue) : defaultValue;
}

// Only 1 is true, so a stored 2 reads as false. Unlike GetInt, this does not fall back to a plain
// preference.
bool SaveDataManager::GetBool(std::string_view bucketKey, bool defaultValue, std::string_view subKey) const {
    const SaveValue* value = FindValue(bucketKey, subKey);
    if (!value) {
        return defaultValue;
    }
    const auto* i = std::get_if<std::int32_t>(value);
    if (!i) {
        ReportUnreadable(bucketKey, subKey, "holds another kind of value");
        return defaultValue;
    }
    return *i == 1;
}

// Expects the decimal text that SetLong writes; a value held as an integer counts as another kind.
// There is no fallback to a plain preference.
std::int64_t SaveDataManager::GetLong(std::string_view bucketKey, std::int64_t defaultValue,
                                      std::string_view subKey) const {
    const SaveValue* value = FindValue(bucketKey, subKey);
    if (!value) {
        return defaultValue;
    }
    const auto* text = std::get_if<std::string>(value);
    std::int64_t parsed = 0;
    if (text) {
        auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), parsed);
        // Both checks are needed: "12x" parses 12 without an error but stops before the end, and a
        // number too large for 64 bits sets the error.
        if (error == std::errc() && end == text->data() + text->size()) {
            return parsed;
        }
    }
    ReportUnreadable(bucketKey, subKey,
                     text ? "is not a whole number in the long range" : "holds another kind of value");
    return defaultValue;
}

std::string SaveDataManager::GetString(std::string_view bucketKey, std::string_view defaultValue,
                                       std::string_view subKey) const {
    if (const SaveValue* value = FindValue(bucketKey, subKey)) {
        if (const auto* text = std::get_if<std::string>(value)) {
            return *text;
        }
        ReportUnreadable(bucketKey, subKey, "holds another kind of value");
        return std::string(defaultValue);
    }
    return HasPlainPreference(bucketKey) ? m_preferences.GetString(bucketKey, defaultValue)
                                         : std::string(defaultValue);
}

// An absent value and one that is not text both give nothing, and neither is logged.
std::optional<std::string> SaveDataManager::GetStoredText(std::string_view bucketKey,
                                                          std::string_view subKey) const {
    const SaveValue* value = FindValue(bucketKey, subKey);
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

void SaveDataManager::SetInt(std::string_view bucketKey, std::int32_t value, std::string_view subKey) {
    Put(bucketKey, subKey, value);
}

bool SaveDataManager::SetFloat(std::string_view bucketKey, float value, std::string_view subKey) {
    // JSON has no way to write NaN or infinity, so one such value could make the bucket's whole
    // entry unreadable. The log line comes once per full key, the false result every time.
    if (!std::isfinite(value)) {
        std::string full = FullKey(bucketKey, subKey);
        if (m_refusedFloatKeys.insert(full).second) {
            engine::PlatformLog("save: refused a non-finite value for " + full + "; the old value is kept");
        }
        return false;
    }
    Put(bucketKey, subKey, engine::FloatToShortestDouble(value));
    return true;
}

void SaveDataManager::SetBool(std::string_view bucketKey, bool value, std::string_view subKey) {
    // Held as a 32-bit 1 or 0, the kind GetBool looks for.
    Put(bucketKey, subKey, std::int32_t{value ? 1 : 0});
}

void SaveDataManager::SetLong(std::string_view bucketKey, std::int64_t value, std::string_view subKey) {
    Put(bucketKey, subKey, std::to_string(value));
}

void SaveDataManager::SetString(std::string_view bucketKey, std::string value, std::string_view subKey) {
    Put(bucketKey, subKey, std::move(value));
}

std::int32_t SaveDataManager::IncrementAndSetInt(std::string_view bucketKey, std::int32_t defaultValue,
                                                 std::string_view subKey, std::int32_t increment) {
    // Adds in 64 bits and then clamps, so 2147483647 plus 1 stays 2147483647 instead of
    // overflowing. The result is returned even when the key has no owner and nothing is stored.
    std::int64_t sum = std::int64_t{GetInt(bucketKey, defaultValue, subKey)} + increment;
    sum = std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                   std::numeric_limits<std::int32_t>::max());
    auto result = static_cast<std::int32_t>(sum);
    SetInt(bucketKey, result, subKey);
    return result;
}

void SaveDataManager::DeleteKey(std::string_view bucketKey, std::string_view subKey) {
    BucketBase* bucket = FindOwner(bucketKey);
    if (!bucket) {
        return;
    }
    // The bucket is flagged only if something was erased, so deleting an absent key causes no
    // rewrite.
    if (bucket->m_data.erase(FullKey(bucketKey, subKey)) > 0) {
        bucket->m_needsSaveToDisk = true;
    }
}

// Offers each stored key that begins with the bucket key to the matcher, which sees just the part
// after it: "3" for "lives3", empty for "lives" itself. Another key that starts with the same text
// is offered too, so the matcher must tell them apart.
int SaveDataManager::DeleteKeysWhere(std::string_view bucketKey,
                                     const std::function<bool(std::string_view rest)>& match) {
    BucketBase* bucket = FindOwner(bucketKey);
    if (!bucket) {
        return 0;
    }
    int removed = 0;
    // The table is sorted, so keys with this prefix stand together. Among "life", "lives",
    // "lives3" and "map", the walk for "lives" starts at the second and ends at "map".
    for (auto it = bucket->m_data.lower_bound(bucketKey); it != bucket->m_data.end();) {
        std::string_view key = it->first;
        if (key.substr(0, bucketKey.size()) != bucketKey) {
            break;
        }
        if (match(key.substr(bucketKey.size()))) {
            it = bucket->m_data.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    if (removed > 0) {
        bucket->m_needsSaveToDisk = true;
    }
    return removed;
}

// Goes straight to the preference store, so the key needs no owner and a value of that name inside
// a bucket stays.
void SaveDataManager::DeletePlainPreference(std::string_view key) {
    m_preferences.DeleteKey(key);
}

void SaveDataManager::EncodeChangedBuckets() {
    for (auto& bucket : m_buckets) {
        if (bucket->m_needsSaveToDisk) {
            m_preferences.SetString(bucket->GetBucketKey(), BucketCodec::EncodeEntry(bucket->m_data));
            // From here the preference store holds the encoded text, so the bucket is encoded
            // again only after another change.
            bucket->m_needsSaveToDisk = false;
        }
    }
}

// A failed write keeps the entries pending in the preference store, so the next save writes them.
bool SaveDataManager::Save() {
    EncodeChangedBuckets();
    return m_preferences.CommitInBackground();
}

// Does the same encoding as Save but commits in the call itself, so the answer is the result of
// that commit.
bool SaveDataManager::SaveAndWait() {
    EncodeChangedBuckets();
    return m_preferences.Commit();
}

} // namespace TQCore::SaveData
