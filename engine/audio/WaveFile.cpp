/*
 * Writes a 44-byte RIFF/WAVE header field by field, then the samples in one block. Header numbers
 * go out a byte at a time, lowest first, so their layout does not depend on the host's byte order.
 */
#include "engine/audio/WaveFile.h"

#include <cstdio>
#include <memory>

namespace engine {

namespace {
void PutU32(std::FILE* f, uint32_t v) {
    const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    std::fwrite(b, 1, 4, f);
}
void PutU16(std::FILE* f, uint16_t v) {
    const unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
    std::fwrite(b, 1, 2, f);
}
} // namespace

bool WriteWaveFile(const std::string& path, const int16_t* samples, size_t count, int sampleRate,
                   int channels) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) {
        return false;
    }
    std::FILE* f = file.get();
    // The count is of single values over all channels, not of frames.
    const auto bytes = static_cast<uint32_t>(count * sizeof(int16_t));
    std::fwrite("RIFF", 1, 4, f);
    // This size leaves out the 8 bytes up to and including itself: 100 samples take 200 bytes and
    // give 236.
    PutU32(f, 36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    PutU32(f, 16);
    PutU16(f, 1); // PCM
    PutU16(f, static_cast<uint16_t>(channels));
    PutU32(f, static_cast<uint32_t>(sampleRate));
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
    PutU32(f, static_cast<uint32_t>(sampleRate * channels * 2));
    PutU16(f, static_cast<uint16_t>(channels * 2));
    PutU16(f, 16);
    std::fwrite("data", 1, 4, f);
    PutU32(f, bytes);
    // Samples are little-endian on every platform we build for.
    const bool ok = std::fwrite(samples, sizeof(int16_t), count, f) == count;
    return ok && std::fflush(f) == 0;
}

} // namespace engine
