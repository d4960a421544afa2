#pragma once

#include <string>

namespace engine {

// One process per data folder: an exclusive lock on a file in the folder, held while the object
// lives. The system drops it when the process ends, however it ends, so a killed process never leaves
// it behind.
class DataFolderLock {
public:
    enum class Result {
        LOCKED,         // this process holds the folder
        HELD_ELSEWHERE, // another process holds it
        UNAVAILABLE,    // the lock file cannot be made (a folder that cannot be written)
    };

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // `lockFile`: the file to lock, in the folder it guards (made when missing).
    Result Acquire(const std::string& lockFile);
    void Release();

    // After a failed Acquire: who holds the lock ("process 1234"), or what went wrong.
    const std::string& Error() const { return m_error; }

private:
    int m_fd = -1;
    std::string m_error;
};

} // namespace engine
