#pragma once
// A sound, mono at SAMPLE_RATE. A static clip keeps all its samples, made on first use; a streamed
// clip (long music) hands each player a stream that makes its samples as they are played.
#include "engine/core/Asset.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class IAudioStream {
public:
    virtual ~IAudioStream() = default;
    // Writes up to `frames` samples and answers how many; fewer only at the end of a stream that does
    // not loop. With `loop` the stream wraps back to its start instead of ending.
    virtual size_t Read(int16_t* out, size_t frames, bool loop) = 0;
};

class AudioClip : public Asset {
public:
    static constexpr int SAMPLE_RATE = 44100;

    // Seconds of sound; for a looping piece, one pass.
    virtual float GetLength() const = 0;
    virtual bool IsStreamed() const { return false; }
    // Every sample of a static clip, made on the first call and kept; empty for streamed clips.
    const std::vector<int16_t>& GetSamples();
    // A fresh stream from the start; null for static clips.
    virtual std::unique_ptr<IAudioStream> OpenStream() const { return nullptr; }

protected:
    // The whole of a static clip as floats, about -1..1 (clamped when converted).
    virtual void Render(std::vector<float>& out) const { out.clear(); }

private:
    std::vector<int16_t> m_samples;
    bool m_rendered = false;
};

// Float samples to 16 bits, clamped to the range.
void ConvertToPcm16(const float* in, size_t count, int16_t* out);

} // namespace engine
