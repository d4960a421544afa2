#pragma once

#include <string>
#include <string_view>

namespace engine {

// Replaces a file so that a crash at any moment leaves either the old or the new contents on disk:
// the bytes go to "<path>.tmp", are flushed and synced, and the temporary file is renamed over `path`.
class AtomicFile {
public:
    static bool Write(const std::string& path, std::string_view bytes, std::string* error = nullptr);

    // The two halves of Write, apart so a test can stop between them as a crash would.
    static bool WriteTemp(const std::string& path, std::string_view bytes, std::string* error = nullptr);
    static bool PublishTemp(const std::string& path, std::string* error = nullptr);

    static std::string TempPathFor(const std::string& path);
};

} // namespace engine
