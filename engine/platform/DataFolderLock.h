#pragma once

#include <string>

namespace engine {

// One game per data folder: an exclusive lock on a file in the folder, held while the object lives.
// The system drops it when the process ends, however it ends, so a killed game never leaves it behind.
class DataFolderLock {
public:
    static constexpr const char* LOCK_FILE = "wildcatter.lock";

    enum class Result {
        LOCKED,         // this process holds the folder
        HELD_ELSEWHERE, // another process holds it
        UNAVAILABLE,    // the lock file cannot be made (a folder that cannot be written)
    };

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    Result Acquire(const std::string& folder);
    void Release();

    // After a failed Acquire: what went wrong, in words (with the holder's process id when known).
    const std::string& Error() const { return m_error; }

private:
    int m_fd = -1;
    std::string m_error;
};

} // namespace engine
