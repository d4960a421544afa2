/*
 * Writes a file in two steps: WriteTemp puts the bytes on disk under a temporary name, then
 * PublishTemp renames that file over the target. Write runs the second step only if the first
 * succeeded, so a failed write leaves the target untouched.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

bool Fail(std::string* error, const std::string& what) {
    // Reads errno, so it has to run before another call can change it.
    if (error) {
        *error = what + ": " + std::strerror(errno);
    }
    return false;
}

// Makes the rename itself durable; failure here is not fatal, the data is already in place.
void SyncParentFolder(const std::string& path) {
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    int fd = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::string AtomicFile::TempPathFor(const std::string& path) {
    return path + ".tmp";
}

bool AtomicFile::WriteTemp(const std::string& path, std::string_view bytes, std::string* error) {
    std::string temp = TempPathFor(path);
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file) {
        return Fail(error, "cannot create " + temp);
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Order matters: fflush hands the stdio buffer to the kernel, and only then can fsync push
    // those bytes to disk.
    ok = ok && std::fflush(file) == 0;
    ok = ok && ::fsync(::fileno(file)) == 0;
    if (!ok) {
        Fail(error, "cannot write " + temp);
    }
    // fclose runs even after a failure, so the handle is released; testing ok second keeps the
    // first error message.
    if (std::fclose(file) != 0 && ok) {
        ok = Fail(error, "cannot close " + temp);
    }
    if (!ok) {
        std::remove(temp.c_str());
    }
    return ok;
}

bool AtomicFile::PublishTemp(const std::string& path, std::string* error) {
    std::string temp = TempPathFor(path);
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        return Fail(error, "cannot rename " + temp + " to " + path);
    }
    SyncParentFolder(path);
    return true;
}

bool AtomicFile::Write(const std::string& path, std::string_view bytes, std::string* error) {
    return WriteTemp(path, bytes, error) && PublishTemp(path, error);
}

} // namespace engine
