/*
 * Reads a file in 64 KiB chunks and empties the output on every result but OK, so a partial read
 * never reaches the caller.
 */
#include "engine/platform/ReadFile.h"

#include <cerrno>
#include <cstdio>

namespace engine {

ReadResult ReadFileLimited(const std::string& path, std::string& out, std::size_t maxBytes) {
    out.clear();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        // A path through something that is not a folder names no file either.
        return errno == ENOENT || errno == ENOTDIR ? ReadResult::MISSING : ReadResult::FAILED;
    }
    char buffer[64 * 1024];
    ReadResult result = ReadResult::OK;
    for (;;) {
        std::size_t n = std::fread(buffer, 1, sizeof(buffer), file);
        // Tested before the append, so the string never outgrows the limit; a file of exactly
        // maxBytes still passes.
        if (out.size() + n > maxBytes) {
            result = ReadResult::TOO_LARGE;
            break;
        }
        out.append(buffer, n);
        // A short read means end of file or an error, and ferror tells which.
        if (n < sizeof(buffer)) {
            result = std::ferror(file) ? ReadResult::FAILED : ReadResult::OK;
            break;
        }
    }
    std::fclose(file);
    if (result != ReadResult::OK) {
        out.clear();
    }
    return result;
}

} // namespace engine
