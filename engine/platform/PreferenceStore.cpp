/*
 * Keeps typed settings in memory and persists them as one versioned JSON document. Load replaces
 * the entries with the file's and sets a damaged file aside, so that a later commit does not
 * destroy the only copy. Setters change m_entries and raise m_dirty; Commit and CommitInBackground
 * serialize all entries and hand the text to the background writer. m_submitted keeps the latest
 * ticket, which ties waiting and failure reporting to that snapshot. Values set before Load are
 * lost, as it clears the entries first.
 */
#include "engine/platform/PreferenceStore.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/BackgroundFileWriter.h"
#include "engine/platform/NumberText.h"
#include "engine/platform/PlatformLog.h"
#include "engine/platform/ReadFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <vector>

namespace engine {
namespace {

using nlohmann::json;

// One name shared by every store in the process. Parse and Serialize both use it, so it must be
// set before the first Load; a file carrying another name is rejected and moved aside.
std::string& FormatName() {
    static std::string name = "preferences";
    return name;
}
constexpr int FORMAT_VERSION = 1;

// Reads one tagged value such as {"i": 5}, where the single key names the type. An extra member,
// an unknown tag, a mismatched type or a number out of range gives false and leaves out untouched.
bool ReadEntry(const json& entry, PreferenceStore::Value& out) {
    if (!entry.is_object() || entry.size() != 1) {
        return false;
    }
    auto member = entry.begin();
    const std::string& tag = member.key();
    const json& value = member.value();
    if (tag == "s" && value.is_string()) {
        out = value.get<std::string>();
        return true;
    }
    if (tag == "i" && value.is_number_integer()) {
        // The parser keeps non-negative integers as unsigned and negative ones as signed, so each
        // is range-checked in its own type. 3000000000 is refused here instead of wrapping to a
        // negative number.
        if (value.is_number_unsigned()) {
            auto u = value.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
                return false;
            }
            out = static_cast<std::int32_t>(u);
            return true;
        }
        auto i = value.get<std::int64_t>();
        if (i < std::numeric_limits<std::int32_t>::min() || i > std::numeric_limits<std::int32_t>::max()) {
            return false;
        }
        out = static_cast<std::int32_t>(i);
        return true;
    }
    // Whole numbers are accepted too, so {"f": 2} loads as 2.0f.
    if (tag == "f" && value.is_number()) {
        float f = 0.0f;
        if (!DoubleToFiniteFloat(value.get<double>(), f)) {
            return false;
        }
        out = f;
        return true;
    }
    return false;
}

} // namespace

// The writer is built from the member, because the parameter has already been moved from. This
// needs m_filePath declared before m_writer in the class.
PreferenceStore::PreferenceStore(std::string filePath)
    : m_filePath(std::move(filePath)), m_writer(std::make_unique<BackgroundFileWriter>(m_filePath)) {}

// Destroying the writer finishes a snapshot it was already given, but changes still marked by
// m_dirty are not submitted; call Commit first to keep them.
PreferenceStore::~PreferenceStore() = default;

void PreferenceStore::SetFormatName(std::string name) {
    FormatName() = std::move(name);
}

// Checks from the outside in and stops at the first failure with out still empty. A single bad
// entry does not make the file invalid: it is counted and skipped, and the rest is kept.
PreferenceStore::ParseOutcome PreferenceStore::Parse(std::string_view text, Entries& out) {
    ParseOutcome outcome;
    out.clear();
    // The last argument turns exceptions off; a syntax error gives a discarded value instead.
    json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        outcome.error = "not JSON";
        return outcome;
    }
    // The object test must come first, since value() throws on other types. A missing "format"
    // becomes null, which never equals the name.
    if (!root.is_object() || root.value("format", json()) != FormatName()) {
        outcome.error = "not a preference file";
        return outcome;
    }
    auto version = root.find("version");
    if (version == root.end() || !version->is_number_integer() ||
        version->get<std::int64_t>() != FORMAT_VERSION) {
        outcome.error = "unknown version";
        return outcome;
    }
    auto entries = root.find("entries");
    if (entries == root.end() || !entries->is_object()) {
        outcome.error = "no entries";
        return outcome;
    }
    for (const auto& [key, entry] : entries->items()) {
        Value value;
        if (ReadEntry(entry, value)) {
            out.emplace(key, std::move(value));
        } else {
            ++outcome.badEntries;
        }
    }
    outcome.valid = true;
    return outcome;
}

std::string PreferenceStore::Serialize() const {
    json entries = json::object();
    for (const auto& [key, value] : m_entries) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            entries[key] = {{"i", *i}};
        } else if (const auto* f = std::get_if<float>(&value)) {
            // Going through the shortest double writes 0.1f as 0.1. Non-finite floats must stay
            // out of m_entries, as SetFloat ensures for its part: JSON has no form for them, and
            // dump would write null, which ReadEntry refuses.
            entries[key] = {{"f", FloatToShortestDouble(*f)}};
        } else {
            entries[key] = {{"s", std::get<std::string>(value)}};
        }
    }
    json root = {{"format", FormatName()}, {"version", FORMAT_VERSION}, {"entries", std::move(entries)}};
    // Text that is not UTF-8 cannot be written as JSON; it is kept with replacement characters.
    return root.dump(-1, ' ', false, json::error_handler_t::replace);
}

namespace {

// "prefs.bad-1700000000-2" -> (1700000000, 2); false for names of other files.
bool SetAsideOrder(const std::string& name, const std::string& prefix, std::pair<long long, int>& order) {
    if (name.rfind(prefix, 0) != 0) {
        return false;
    }
    const std::string rest = name.substr(prefix.size());
    char* end = nullptr;
    const long long time = std::strtoll(rest.c_str(), &end, 10);
    if (end == rest.c_str()) {
        return false;
    }
    // A name without a counter counts as 0 and so sorts before "-1" of the same second.
    int n = 0;
    if (*end == '-') {
        n = std::atoi(end + 1);
    } else if (*end != '\0') {
        return false;
    }
    order = {time, n};
    return true;
}

} // namespace

// Lists the set-aside files oldest first. Sorting compares time and counter as numbers, so "-10"
// follows "-9", which plain text order would get wrong. A folder that cannot be read ends the loop
// quietly with what was found so far.
std::vector<std::pair<std::pair<long long, int>, std::string>> PreferenceStore::FindSetAside() const {
    namespace fs = std::filesystem;
    const fs::path original(m_filePath);
    // A bare file name has an empty parent path, which cannot be opened as a folder.
    const fs::path folder = original.parent_path().empty() ? fs::path(".") : original.parent_path();
    const std::string prefix = original.stem().string() + ".bad-";
    std::vector<std::pair<std::pair<long long, int>, std::string>> found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::pair<long long, int> order;
        if (SetAsideOrder(it->path().filename().string(), prefix, order)) {
            found.emplace_back(order, it->path().string());
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Copies or renames the file to a name that sorts after all earlier ones, then deletes the oldest
// beyond the limit. Gives the new path, or an empty string on failure, in which case nothing is
// deleted.
std::string PreferenceStore::MoveAside(bool keepOriginal) {
    namespace fs = std::filesystem;
    fs::path original(m_filePath);
    const long long now = std::time(nullptr);
    std::string target = (original.parent_path() / original.stem()).string() + ".bad-" + std::to_string(now);
    // Names only ever grow, so the newest file is the last one in order even after older ones went.
    auto found = FindSetAside();
    // Covers a second file within the same second and a clock that was set back. If the newest is
    // ".bad-1700000000" and now is 1700000000 or less, the new name is ".bad-1700000000-1".
    if (!found.empty() && found.back().first.first >= now) {
        const auto [time, n] = found.back().first;
        target = (original.parent_path() / original.stem()).string() + ".bad-" + std::to_string(time) + "-" +
                 std::to_string(n + 1);
    }
    std::error_code ec;
    if (keepOriginal) {
        fs::copy_file(original, target, ec);
    } else {
        fs::rename(original, target, ec);
    }
    if (ec) {
        return std::string();
    }
    found = FindSetAside();
    // Written as a sum because found.size() minus the limit would wrap around when fewer files
    // exist. With a limit of 3 and 5 files, i takes 0 and 1, the two oldest.
    for (std::size_t i = 0; i + KEPT_SET_ASIDE_FILES < found.size(); ++i) {
        fs::remove(found[i].second, ec);
    }
    return target;
}

std::string PreferenceStore::KeepCopyAside() {
    return MoveAside(true);
}

PreferenceStore::LoadResult PreferenceStore::Load() {
    m_entries.clear();
    m_dirty = false;
    // A temporary file left by an interrupted commit was never committed.
    std::error_code ec;
    std::filesystem::remove(AtomicFile::TempPathFor(m_filePath), ec);

    std::string text;
    ReadResult read = ReadFileLimited(m_filePath, text, MAX_FILE_BYTES);
    if (read == ReadResult::MISSING) {
        return LoadResult::MISSING;
    }
    ParseOutcome outcome;
    if (read == ReadResult::OK) {
        outcome = Parse(text, m_entries);
    } else {
        outcome.error = read == ReadResult::TOO_LARGE ? "larger than the size limit" : "cannot be read";
    }
    if (!outcome.valid) {
        m_entries.clear();
        // Renaming frees the path, so the next commit writes a new file instead of replacing the
        // damaged one. If it fails, the old file stays in place and loading still goes on with no
        // entries.
        std::string aside = MoveAside(false);
        PlatformLog("preferences: " + m_filePath + " is unusable (" + outcome.error +
                    "); starting from defaults" +
                    (aside.empty() ? std::string(", could not move it aside") : ", moved to " + aside));
        return LoadResult::RESET;
    }
    if (outcome.badEntries > 0) {
        // A copy, because the original still holds the good entries. The next commit writes only
        // those that were read, so the skipped ones survive only in the copy.
        std::string copy = MoveAside(true);
        PlatformLog("preferences: " + m_filePath + " has " + std::to_string(outcome.badEntries) +
                    " unreadable entries, skipped" +
                    (copy.empty() ? std::string() : "; original copied to " + copy));
        return LoadResult::LOADED_PARTLY;
    }
    return LoadResult::LOADED;
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return m_entries.find(key) != m_entries.end();
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    auto it = m_entries.find(key);
    // get_if gives null when the key holds another type, so an int read of a stored float returns
    // the default; nothing is converted.
    const auto* value = it == m_entries.end() ? nullptr : std::get_if<std::int32_t>(&it->second);
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = m_entries.find(key);
    const auto* value = it == m_entries.end() ? nullptr : std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = m_entries.find(key);
    const auto* value = it == m_entries.end() ? nullptr : std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

// The pointer leads into m_entries, so it must not be kept past a change to the key, DeleteAll or
// Load. Null means the key is missing or holds another type.
const std::string* PreferenceStore::FindString(std::string_view key) const {
    auto it = m_entries.find(key);
    return it == m_entries.end() ? nullptr : std::get_if<std::string>(&it->second);
}

void PreferenceStore::Put(std::string_view key, Value value) {
    auto it = m_entries.find(key);
    if (it == m_entries.end()) {
        m_entries.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    // Raised even when the new value equals the old one, so setting the same value again still
    // causes a write.
    m_dirty = true;
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    Put(key, value);
}

bool PreferenceStore::SetFloat(std::string_view key, float value) {
    // The entry keeps its earlier value when the new one is refused.
    if (!std::isfinite(value)) {
        return false;
    }
    Put(key, value);
    return true;
}

void PreferenceStore::SetString(std::string_view key, std::string value) {
    Put(key, std::move(value));
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = m_entries.find(key);
    // Removing a key that is not there leaves m_dirty alone and so causes no write.
    if (it != m_entries.end()) {
        m_entries.erase(it);
        m_dirty = true;
    }
}

void PreferenceStore::DeleteAll() {
    if (!m_entries.empty()) {
        m_entries.clear();
        m_dirty = true;
    }
}

FileWriterStats PreferenceStore::GetWriterStats() const {
    return m_writer->GetStats();
}

// m_dirty is cleared when a snapshot is handed over, before its outcome is known. Counting a
// failed last write as uncommitted makes the next commit submit the entries again.
bool PreferenceStore::HasUncommittedChanges() const {
    return m_dirty || m_writer->LastWriteFailed();
}

// With nothing to submit, m_submitted keeps its earlier ticket, which Commit then waits on.
void PreferenceStore::SubmitIfNeeded() {
    if (!HasUncommittedChanges()) {
        return;
    }
    m_submitted = m_writer->Submit(Serialize());
    m_dirty = false;
}

// m_commitFailing spans a run of failures: the first is logged, the following ones are silent, and
// the flag drops once the latest submitted snapshot is on disk, so a later failure is logged
// again.
void PreferenceStore::ReportFailures() {
    if (std::optional<std::string> error = m_writer->TakeFailure()) {
        // Auto-save retries every few seconds; one line per run of failures is enough.
        if (!m_commitFailing) {
            PlatformLog("preferences: cannot write " + m_filePath + "; changes kept in memory (" + *error +
                        ")");
        }
        m_commitFailing = true;
    } else if (m_commitFailing && m_submitted != 0 && m_writer->IsWritten(m_submitted)) {
        m_commitFailing = false;
    }
}

bool PreferenceStore::CommitInBackground() {
    ReportFailures();
    // Read before submitting, so the result speaks of the last finished write; the snapshot queued
    // below has no outcome yet.
    const bool lastFailed = m_writer->LastWriteFailed();
    SubmitIfNeeded();
    return !lastFailed;
}

bool PreferenceStore::Commit() {
    SubmitIfNeeded();
    // This may also wait for a snapshot that CommitInBackground handed over earlier.
    const bool written = m_writer->WaitUntilWritten(m_submitted);
    // Comes after the wait so that a failure of this very write is logged now and not at the next
    // commit.
    ReportFailures();
    return written;
}

} // namespace engine
