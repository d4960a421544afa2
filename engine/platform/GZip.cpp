/*
 * Compresses and inflates whole buffers in memory as gzip through zlib streams. Compression reuses
 * one stream per thread and finishes in a single deflate call; decompression sets up a stream for
 * each call and grows the output chunk by chunk, so that the size cap can be checked on the way.
 * Both leave out empty when they report failure.
 */
#include "engine/platform/GZip.h"

#include <zlib.h>

namespace engine {
namespace {

// For zlib, 15 is the largest window (32 KB) and adding 16 selects the gzip wrapper instead of the
// zlib one.
constexpr int GZIP_WINDOW_BITS = 15 + 16;
constexpr std::size_t CHUNK = 64 * 1024;
// zlib counts input in 32-bit units; nothing we store comes near this.
constexpr std::size_t MAX_ZLIB_INPUT = 0x7FFFFFFF;

} // namespace

namespace {

// One deflater per thread, reset between uses: setting one up and freeing it again (a few hundred
// kilobytes of tables) costs more than compressing a bucket. A reset stream writes exactly what a
// fresh one would.
class Deflater {
public:
    Deflater() {
        m_ok = deflateInit2(&m_stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, 8,
                            Z_DEFAULT_STRATEGY) == Z_OK;
    }
    ~Deflater() {
        if (m_ok) {
            deflateEnd(&m_stream);
        }
    }
    // A copy would share zlib's internal state, and both objects would then free it.
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;
    // The reset also sets total_out back to zero, which GZipCompress reads as the compressed size.
    z_stream* Take() { return m_ok && deflateReset(&m_stream) == Z_OK ? &m_stream : nullptr; }

private:
    z_stream m_stream{};
    bool m_ok = false;
};

} // namespace

bool GZipCompress(std::string_view bytes, std::string& out) {
    out.clear();
    if (bytes.size() > MAX_ZLIB_INPUT) {
        return false;
    }
    thread_local Deflater deflater;
    z_stream* stream = deflater.Take();
    if (!stream) {
        return false;
    }
    // deflateBound gives the worst case, so one Z_FINISH call has room to reach the end of the
    // stream; any other status is treated as failure.
    out.resize(deflateBound(stream, static_cast<uLong>(bytes.size())) + 32);
    stream->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream->avail_in = static_cast<uInt>(bytes.size());
    stream->next_out = reinterpret_cast<Bytef*>(out.data());
    stream->avail_out = static_cast<uInt>(out.size());
    int status = deflate(stream, Z_FINISH);
    std::size_t written = stream->total_out;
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
        // Tested before appending, so out never grows past maxBytes, while exactly maxBytes is
        // still accepted. With a cap of 100000, a first full chunk of 65536 fits and a second one
        // (131072) stops the loop.
        if (out.size() + produced > maxBytes) {
            result = GZipResult::TOO_LARGE;
            break;
        }
        out.append(buffer, produced);
        if (status == Z_STREAM_END) {
            result = stream.avail_in == 0 ? GZipResult::OK : GZipResult::CORRUPT;
            break;
        }
        // Input that ends early leaves inflate with nothing to read or produce; result then keeps
        // its initial CORRUPT.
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
