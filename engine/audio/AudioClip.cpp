/*
 * Renders a static clip once, on demand, and converts its float samples to 16 bits.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

const std::vector<int16_t>& AudioClip::GetSamples() {
    if (!m_rendered && !IsStreamed()) {
        // Marked even if Render gives nothing, so an empty clip isn't rendered at every call.
        m_rendered = true;
        std::vector<float> floats;
        Render(floats);
        m_samples.resize(floats.size());
        ConvertToPcm16(floats.data(), floats.size(), m_samples.data());
    }
    return m_samples;
}

void ConvertToPcm16(const float* in, size_t count, int16_t* out) {
    for (size_t i = 0; i < count; ++i) {
        // Clamping doesn't remove NaN, hence the separate test.
        const float v = std::isfinite(in[i]) ? std::clamp(in[i], -1.0f, 1.0f) : 0.0f;
        out[i] = static_cast<int16_t>(std::lrint(v * 32767.0f));
    }
}

} // namespace engine
