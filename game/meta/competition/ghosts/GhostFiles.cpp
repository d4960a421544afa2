/*
 * Ghost recordings go to and from disk here, each reached by a file name built from a level id and
 * a number. Every access to a recording takes its path from PathOf, which gives an empty path for
 * a refused name or when there is no data folder. Read and Write pass that refusal on, while
 * Exists turns it into false. The data folder is looked up afresh on each call, so SetDataFolder
 * takes effect at once.
 */
#include "game/meta/competition/ghosts/GhostFiles.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/ReadFile.h"
#include "game/meta/competition/ghosts/GhostDataJson.h"
#include "game/services/Trellis.h"
#include "game/util/files/DataFileName.h"

#include <filesystem>
#include <system_error>

namespace TQGameplay {

namespace {
// Held in a function-local static, so it is built on first use and can be set even during another
// file's static initialisation.
std::string& DataFolderOverride() {
    static std::string folder;
    return folder;
}
} // namespace

void GhostFiles::SetDataFolder(std::string folder) {
    DataFolderOverride() = std::move(folder);
}

std::string GhostFiles::DataFolder() {
    if (!DataFolderOverride().empty()) {
        return DataFolderOverride();
    }
    return Trellis::DataDir();
}

std::string GhostFiles::Folder() {
    return (std::filesystem::path(DataFolder()) / DATA_SUBFOLDER).string();
}

std::string GhostFiles::FileName(const std::string& levelId, int ghostNum) {
    return "Track_l" + levelId + "_g" + std::to_string(ghostNum);
}

std::string GhostFiles::PathOf(const std::string& fileName, std::string* why) {
    // Without a data folder nothing is read or written (never the working folder).
    if (DataFolder().empty()) {
        if (why) {
            *why = "there is no data folder";
        }
        return {};
    }
    return TQCore::DataFileName::PathInside(Folder(), fileName + FILE_EXTENSION, why);
}

bool GhostFiles::Exists(const std::string& fileName) {
    const std::string path = PathOf(fileName);
    // With an error code passed in, a failed query counts as not existing instead of throwing. A
    // directory of that name does not count either.
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

int GhostFiles::Count(const std::string& levelId) {
    int n = 0;
    // With files 0, 1 and 3 this stops at 2, so the result is also the first free number.
    while (Exists(FileName(levelId, n))) {
        ++n;
    }
    return n;
}

GhostFiles::ReadStatus GhostFiles::Read(const std::string& fileName, GhostData& out, std::string* why) {
    const std::string path = PathOf(fileName, why);
    if (path.empty()) {
        return ReadStatus::REFUSED;
    }
    std::string text;
    switch (engine::ReadFileLimited(path, text, GhostDataJson::MAX_TEXT_BYTES)) {
    case engine::ReadResult::OK:
        break;
    case engine::ReadResult::TOO_LARGE:
        if (why) {
            *why = "the file is larger than a ghost file can be";
        }
        return ReadStatus::DAMAGED;
    // Any other failure to read counts as missing, and why is left as it was.
    default:
        return ReadStatus::MISSING;
    }
    return GhostDataJson::Parse(text, out, why) ? ReadStatus::OK : ReadStatus::DAMAGED;
}

// error and creating must not be null. creating stays true until the folder is ready, so on
// failure it tells a path or folder problem from a failed file write.
bool GhostFiles::Write(const std::string& fileName, const GhostData& data, std::string* error,
                       bool* creating) {
    *creating = true;
    const std::string path = PathOf(fileName, error);
    if (path.empty()) {
        return false;
    }
    std::error_code ec;
    // A folder that already exists is no error here. PathOf comes first, so an empty data folder
    // never creates a relative one.
    std::filesystem::create_directories(Folder(), ec);
    if (ec) {
        *error = ec.message();
        return false;
    }
    *creating = false;
    return engine::AtomicFile::Write(path, GhostDataJson::Write(data), error);
}

} // namespace TQGameplay
