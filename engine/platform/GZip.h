#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Gzip framing (RFC 1952) over zlib's deflate.
bool GZipCompress(std::string_view bytes, std::string& out);

enum class GZipResult { OK, CORRUPT, TOO_LARGE };

// Inflates one gzip member. Output beyond `maxBytes` is never allocated: the call stops and answers
// TOO_LARGE. Trailing bytes after the member count as corrupt.
GZipResult GZipDecompress(std::string_view bytes, std::string& out, std::size_t maxBytes);

} // namespace engine
