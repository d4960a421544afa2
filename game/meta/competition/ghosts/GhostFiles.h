#pragma once
// Where ghost files live: "Resources/GhostData/" in the data folder, one file per recording named
// "Track_l" + level id + "_g" + n + ".bytes", n counting from 0 with no gaps. Level ids and file names
// that come from data are used only when they make one plain file name (DataFileName), so no id or
// name can read or write outside that folder; a refused one reads as missing and is never written.
#include "game/meta/competition/ghosts/GhostData.h"

#include <optional>
#include <string>

namespace TQGameplay {

class GhostFiles {
public:
    static constexpr const char* FILE_EXTENSION = ".bytes";
    static constexpr const char* STORE_PATH = "GhostData/";
    static constexpr const char* DATA_SUBFOLDER = "Resources/GhostData";
    // How many recordings a level keeps (see GhostManager).
    static constexpr int MAX_RECORDINGS_PER_LEVEL = 20;

    // The data folder the files go under; the service layer's when none was set.
    static void SetDataFolder(std::string folder);
    static std::string DataFolder();
    static std::string Folder();

    // "Track_l<id>_g<n>" (no extension).
    static std::string FileName(const std::string& levelId, int ghostNum);
    // The file's path, or empty (with why) when the name is not a plain file name.
    static std::string PathOf(const std::string& fileName, std::string* why = nullptr);
    static bool Exists(const std::string& fileName);
    // The recordings 0, 1, … of a level that exist, counted up to the first gap.
    static int Count(const std::string& levelId);

    enum class ReadStatus { OK, MISSING, DAMAGED, REFUSED };
    // Reads and parses one recording; `why` says what was wrong with a damaged or refused one.
    static ReadStatus Read(const std::string& fileName, GhostData& out, std::string* why = nullptr);
    // Writes (or replaces) a recording; false with the failure's text and which step failed.
    static bool Write(const std::string& fileName, const GhostData& data, std::string* error, bool* creating);
};

} // namespace TQGameplay
