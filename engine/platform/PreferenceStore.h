#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/platform/FileWriterStats.h"

namespace engine {

class BackgroundFileWriter;

// The device key/value store: string, int and float entries kept in memory and written to one file
// only by a commit, which replaces the file atomically from a writer thread (the caller hands over a
// snapshot of the entries). A file that cannot be read is moved aside as "<name>.bad-<unix time>"
// (the newest few of those are kept) and the store starts empty.
class PreferenceStore {
public:
    using Value = std::variant<std::int32_t, float, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;

    enum class LoadResult { MISSING, LOADED, LOADED_PARTLY, RESET };

    struct ParseOutcome {
        bool valid = false; // false: the file as a whole is unusable
        int badEntries = 0; // entries skipped in a file that is otherwise valid
        std::string error;
    };

    static constexpr std::size_t MAX_FILE_BYTES = std::size_t{64} << 20;
    // Files set aside as unreadable that are kept; older ones are removed.
    static constexpr int KEPT_SET_ASIDE_FILES = 3;

    explicit PreferenceStore(std::string filePath);
    // Finishes the write in flight and the one waiting, if any.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // The "format" tag every store file of this program carries; a file with another tag is not
    // read as a store. A program sets its own once, before the first load, and never changes it
    // (stored files name it).
    static void SetFormatName(std::string name);

    LoadResult Load();

    bool HasKey(std::string_view key) const;
    // A missing entry or one of another type answers the default.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    // The text entry itself, without a copy; null when there is none.
    const std::string* FindString(std::string_view key) const;

    void SetInt(std::string_view key, std::int32_t value);
    // NaN and infinities are refused and the entry keeps its value: they cannot be written back.
    bool SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Both commits write only when something changed since the last load or commit, or when the last
    // write failed: on failure the changes stay pending for the next commit. A failure is logged once
    // per run of failures.
    //
    // Hands a snapshot to the writer thread and returns at once; false when the newest finished write
    // failed (what is handed over now may still succeed).
    bool CommitInBackground();
    // Hands over what changed and waits until everything committed so far is on disk; true when it is.
    bool Commit();
    bool HasUncommittedChanges() const;
    // What the writer thread has done so far (for traces).
    FileWriterStats GetWriterStats() const;
    // The caller has already said that the file cannot be written: failures are not logged again
    // until a write succeeds.
    void SetFailureReported() { m_commitFailing = true; }

    // Copies the file as loaded to "<name>.bad-<unix time>" (for a part of it found damaged later);
    // the copy's path, or empty when it could not be made.
    std::string KeepCopyAside();

    const std::string& FilePath() const { return m_filePath; }
    const Entries& GetEntries() const { return m_entries; }

    std::string Serialize() const;
    static ParseOutcome Parse(std::string_view text, Entries& out);

private:
    void Put(std::string_view key, Value value);
    std::string MoveAside(bool keepOriginal);
    // Files set aside so far, oldest first, with their (time, number) order.
    std::vector<std::pair<std::pair<long long, int>, std::string>> FindSetAside() const;
    // Hands the entries over when they need writing.
    void SubmitIfNeeded();
    // Logs a failure the writer met, once per run of failures.
    void ReportFailures();

    std::string m_filePath;
    Entries m_entries;
    bool m_dirty = false;
    bool m_commitFailing = false;
    std::unique_ptr<BackgroundFileWriter> m_writer;
    std::uint64_t m_submitted = 0; // ticket of the newest snapshot handed over
};

} // namespace engine
