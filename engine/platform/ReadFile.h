#pragma once

#include <cstddef>
#include <string>

namespace engine {

enum class ReadResult { OK, MISSING, TOO_LARGE, FAILED };

// The whole file into `out`, refusing (without reading further) one larger than `maxBytes`.
ReadResult ReadFileLimited(const std::string& path, std::string& out, std::size_t maxBytes);

} // namespace engine
