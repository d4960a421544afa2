#pragma once
// Writes 16-bit PCM as a .wav file (for the sound tool and for listening to what the game makes).
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

// False when the file cannot be written.
bool WriteWaveFile(const std::string& path, const int16_t* samples, size_t count, int sampleRate,
                   int channels = 1);

} // namespace engine
