/*
 * Packs and unpacks whole buffers in memory with zlib. Compression makes one call into a buffer
 * sized for the worst case, while decompression goes chunk by chunk because the final size is not
 * known beforehand. Both clear out on failure, so no partial result reaches the caller.
 */
#include "engine/platform/GZip.h"

#include <zlib.h>

namespace engine {
namespace {

// In zlib, 15 is the largest window and adding 16 selects the gzip wrapper instead of the zlib
// one.
constexpr int GZIP_WINDOW_BITS = 15 + 16;
constexpr std::size_t CHUNK = 64 * 1024;
// zlib counts input in 32-bit units; nothing we store comes near this.
constexpr std::size_t MAX_ZLIB_INPUT = 0x7FFFFFFF;

} // namespace

bool GZipCompress(std::string_view bytes, std::string& out) {
    out.clear();
    if (bytes.size() > MAX_ZLIB_INPUT) {
        return false;
    }
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        return false;
    }
    // With room for the worst case, a single Z_FINISH call can end the stream; another status is a
    // failure.
    out.resize(deflateBound(&stream, static_cast<uLong>(bytes.size())) + 32);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    int status = deflate(&stream, Z_FINISH);
    std::size_t written = stream.total_out;
    deflateEnd(&stream);
    if (status != Z_STREAM_END) {
        out.clear();
        return false;
    }
    out.resize(written);
    return true;
}

GZipResult GZipDecompress(std::string_view bytes, std::string& out, std::size_t maxBytes) {
    out.clear();
    if (bytes.size() > MAX_ZLIB_INPUT) {
        return GZipResult::TOO_LARGE;
    }
    z_stream stream{};
    if (inflateInit2(&stream, GZIP_WINDOW_BITS) != Z_OK) {
        return GZipResult::CORRUPT;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    GZipResult result = GZipResult::CORRUPT;
    char buffer[CHUNK];
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof(buffer);
        int status = inflate(&stream, Z_NO_FLUSH);
        std::size_t produced = sizeof(buffer) - stream.avail_out;
        // Checked before appending, so out stays within the limit. With maxBytes 100000, a first
        // full chunk of 65536 is kept and a second one stops the loop.
        if (out.size() + produced > maxBytes) {
            result = GZipResult::TOO_LARGE;
            break;
        }
        out.append(buffer, produced);
        if (status == Z_STREAM_END) {
            result = stream.avail_in == 0 ? GZipResult::OK : GZipResult::CORRUPT;
            break;
        }
        // Input that ends before the member does stops making progress; without this exit the loop
        // could not end on it.
        if (status != Z_OK || (produced == 0 && stream.avail_in == 0)) {
            break; // corrupt, or truncated input
        }
    }
    inflateEnd(&stream);
    if (result != GZipResult::OK) {
        out.clear();
    }
    return result;
}

} // namespace engine
