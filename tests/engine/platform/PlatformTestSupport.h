#pragma once

#include "engine/platform/PlatformLog.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

// Collects platform log lines for the lifetime of the object.
class LogCapture {
public:
    LogCapture() {
        // The lines are static and shared by all captures, so leftovers from an earlier one are
        // dropped first.
        Lines().clear();
        engine::SetPlatformLogSink(&Sink);
    }
    // This clears the sink instead of restoring an earlier one, so captures must not be nested.
    ~LogCapture() { engine::SetPlatformLogSink(nullptr); }
    const std::vector<std::string>& GetLines() const { return Lines(); }

private:
    static std::vector<std::string>& Lines() {
        static std::vector<std::string> lines;
        return lines;
    }
    static void Sink(const std::string& line) { Lines().push_back(line); }
};

// A fresh folder under the system temporary folder, removed with the object.
class TempDir {
public:
    TempDir() {
        static int counter = 0;
        // The process id separates test processes running at once, the counter separates folders
        // within one.
        m_path = std::filesystem::temp_directory_path() /
                 ("wildcatter-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~TempDir() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    std::string Path() const { return m_path.string(); }
    std::string File(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

// While it lives, files of this process cannot grow past `bytes`: a write past it fails as on a full
// disk (EFBIG; the signal that would stop the process is ignored meanwhile).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

// A file that can't be opened gives an empty string.
inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void WriteText(const std::string& path, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text can be read back right
    // after.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Files in `dir` whose names start with `prefix`.
inline std::vector<std::string> FilesStartingWith(const std::string& dir, const std::string& prefix) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        // Searching backwards from position 0 can match only at the start of the name.
        if (name.rfind(prefix, 0) == 0) {
            found.push_back(entry.path().string());
        }
    }
    return found;
}

} // namespace testsupport
