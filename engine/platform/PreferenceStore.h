#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The device key/value store: string, int and float entries kept in memory and written to one file
// only by Commit, which replaces the file atomically. A file that cannot be read is moved aside as
// "<name>.bad-<unix time>" and the store starts empty.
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

    explicit PreferenceStore(std::string filePath);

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

    void SetInt(std::string_view key, std::int32_t value);
    // NaN and infinities are refused and the entry keeps its value: they cannot be written back.
    bool SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file when something changed since the last load or commit. On failure the changes stay
    // pending for the next commit.
    bool Commit();
    bool HasUncommittedChanges() const { return m_dirty; }

    const std::string& FilePath() const { return m_filePath; }
    const Entries& GetEntries() const { return m_entries; }

    std::string Serialize() const;
    static ParseOutcome Parse(std::string_view text, Entries& out);

private:
    void Put(std::string_view key, Value value);
    std::string MoveAside(bool keepOriginal);

    std::string m_filePath;
    Entries m_entries;
    bool m_dirty = false;
    bool m_commitFailing = false;
};

} // namespace engine
