/*
 * Takes an exclusive flock on a file and keeps the descriptor open for as long as the lock is
 * wanted. The holder writes its process id into the file, so that a process refused the lock can
 * name it.
 */
#include "engine/platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

DataFolderLock::~DataFolderLock() {
    Release();
}

void DataFolderLock::Release() {
    if (m_fd >= 0) {
        ::close(m_fd); // closing drops the lock
        m_fd = -1;
    }
}

DataFolderLock::Result DataFolderLock::Acquire(const std::string& lockFile) {
    // flock treats a second open of the same file as a rival even within one process, so a lock
    // kept from an earlier call would refuse this one.
    Release();
    m_error.clear();
    const std::string& path = lockFile;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        m_error = "cannot create " + path + ": " + std::strerror(errno);
        return Result::UNAVAILABLE;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        m_error = held ? "another process" : std::string("cannot lock ") + path + ": " + std::strerror(errno);
        if (held) {
            char pid[32] = {};
            const ssize_t n = ::pread(fd, pid, sizeof pid - 1, 0);
            // An empty file, or one that cannot be read, leaves the message at "another process".
            if (n > 0) {
                pid[n] = '\0';
                pid[std::strcspn(pid, "\n")] = '\0';
                m_error = std::string("process ") + pid;
            }
        }
        ::close(fd);
        return held ? Result::HELD_ELSEWHERE : Result::UNAVAILABLE;
    }
    // Who holds it, for the message another process prints.
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Only done once the lock is held, or a refused process would erase the holder's id.
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
    }
    m_fd = fd;
    return Result::LOCKED;
}

} // namespace engine
