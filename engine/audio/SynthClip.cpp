/*
 * Renders a whole sound effect at once: GetLength finds when the last voice ends, and Render mixes
 * each voice into a buffer of that length, starting at its delay.
 */
#include "engine/audio/SynthClip.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

#include <algorithm>
#include <cmath>

namespace engine {

WC_REGISTER_ASSET(SynthClip);

void SynthClip::Fields(FieldSet& f) {
    f.StructList("voices", voices);
    f.Field("volume", volume);
    f.Field("seed", seed);
}

float SynthClip::GetLength() const {
    float length = 0;
    for (const SynthVoice& v : voices) {
        length = std::max(length, std::max(0.0f, v.delay) + v.SoundingLength());
    }
    return length;
}

void SynthClip::Render(std::vector<float>& out) const {
    const auto total = static_cast<size_t>(std::ceil(GetLength() * SAMPLE_RATE));
    out.assign(total, 0.0f);
    for (size_t i = 0; i < voices.size(); ++i) {
        const SynthVoice& v = voices[i];
        // Held to total, so total - start cannot wrap below 0. A delay of 0.5 s starts at sample
        // 22050 at 44100 a second.
        const auto start = std::min(total, static_cast<size_t>(std::max(0.0f, v.delay) * SAMPLE_RATE));
        VoiceRenderer renderer(v, 1.0f, volume,
                               static_cast<uint32_t>(seed) * 2654435761u + static_cast<uint32_t>(i));
        renderer.Mix(out.data() + start, total - start);
    }
}

} // namespace engine
