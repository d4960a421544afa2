/*
 * Settles one root folder at construction and builds file paths beneath it. The folder is created
 * only by Ensure, so PathFor may name a file in a folder that does not exist yet.
 */
#include "engine/platform/DataFolders.h"

#include "engine/platform/PlatformLog.h"

#include <cstdlib>
#include <filesystem>

namespace engine {

// An empty variable counts as unset; with neither variable usable, the folder goes under the
// current directory.
std::string DataFolders::DefaultRoot(const std::string& appFolder) {
    namespace fs = std::filesystem;
    // The XDG rules ignore a relative XDG_DATA_HOME.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute()) {
        return (fs::path(xdg) / appFolder).string();
    }
    const char* home = std::getenv("HOME");
    if (home && *home) {
        return (fs::path(home) / ".local" / "share" / appFolder).string();
    }
    return (fs::current_path() / appFolder).string();
}

DataFolders::DataFolders(const std::string& appFolder, const std::string& overrideRoot)
    : m_root(overrideRoot.empty() ? DefaultRoot(appFolder) : overrideRoot) {}

std::string DataFolders::PathFor(const std::string& fileName) const {
    // An absolute fileName replaces the root when joined, so names should be relative.
    return (std::filesystem::path(m_root) / fileName).string();
}

bool DataFolders::Ensure() const {
    std::error_code ec;
    std::filesystem::create_directories(m_root, ec);
    // When creation fails, the second test is skipped and ec keeps the reason for the log line.
    if (ec || !std::filesystem::is_directory(m_root, ec)) {
        PlatformLog("data folder: cannot create " + m_root + " (" +
                    (ec ? ec.message() : std::string("not a folder")) + "); playing on without saving");
        return false;
    }
    return true;
}

} // namespace engine
