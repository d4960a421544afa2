/*
 * Generates one synthesised voice sample by sample and turns note names into frequencies. A
 * SynthVoice holds the settings; a VoiceRenderer works out rates and lengths from them in its
 * constructor, then Mix runs each sample through the oscillator, low-pass, high-pass and envelope
 * and adds it to the caller's buffer. Position, phase and filter state stay in the renderer, so it
 * plays its voice once, and a further call to Mix goes on from the sample where the last one
 * stopped.
 */
#include "engine/audio/SynthVoice.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr double TWO_PI = 2.0 * std::numbers::pi;
constexpr double RATE = AudioClip::SAMPLE_RATE;
constexpr float NYQUIST = AudioClip::SAMPLE_RATE / 2.0f;
// Filters recompute a swept cutoff this often (samples); finer steps are not audible.
constexpr int64_t FILTER_STEP = 32;

float Positive(float v, float fallback) {
    return std::isfinite(v) && v > 0 ? v : fallback;
}

// Band-limits the jump of a saw or square at the wrap of its phase.
double PolyBlep(double t, double dt) {
    // t is the phase and dt its step per sample. The correction climbs from 0 to 1 in the step
    // before the wrap and from -1 back to 0 in the step after it, so a saw passes through 0 at its
    // jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

float OnePoleLowPass(float cutoff) {
    // The share of the distance to the input covered in one sample: about 0.13 for 1000 Hz at
    // 44100 a second. It stays below 1 because the cutoff stops at half the rate.
    return static_cast<float>(1.0 - std::exp(-TWO_PI * std::min(cutoff, NYQUIST) / RATE));
}
} // namespace

void SynthVoice::Fields(FieldSet& f) {
    f.Field("wave", wave);
    f.Field("partials", partials);
    f.Field("frequency", frequency);
    f.Field("frequencyEnd", frequencyEnd);
    f.Field("duty", duty);
    f.Field("vibratoRate", vibratoRate);
    f.Field("vibratoDepth", vibratoDepth);
    f.Field("delay", delay);
    f.Field("duration", duration);
    f.Field("attack", attack);
    f.Field("decay", decay);
    f.Field("sustain", sustain);
    f.Field("release", release);
    f.Field("volume", volume);
    f.Field("lowPass", lowPass);
    f.Field("lowPassEnd", lowPassEnd);
    f.Field("highPass", highPass);
    static const std::pair<const char*, Waveform> NAMES[] = {{"sine", Waveform::SINE},
                                                             {"triangle", Waveform::TRIANGLE},
                                                             {"square", Waveform::SQUARE},
                                                             {"saw", Waveform::SAW},
                                                             {"noise", Waveform::NOISE}};
    m_waveform = Waveform::SINE;
    bool known = false;
    for (const auto& [name, form] : NAMES) {
        if (wave == name) {
            m_waveform = form;
            known = true;
        }
    }
    if (!known) {
        Log(f.GetContext() + ": unknown wave \"" + wave + "\"; it plays as a sine");
    }
}

float SynthVoice::SoundingLength() const {
    return std::max(0.0f, duration) + std::max(0.0f, release);
}

// A noise seed of 0 is replaced because the generator in NextNoise would stay at 0 for ever.
VoiceRenderer::VoiceRenderer(const SynthVoice& voice, float pitchScale, float gain, uint32_t noiseSeed)
    : m_voice(voice), m_waveform(voice.GetWaveform()), m_noise(noiseSeed ? noiseSeed : 0x2545F491u) {
    m_gain = std::isfinite(gain * voice.volume) ? gain * voice.volume : 0.0f;
    const float scale = Positive(pitchScale, 1.0f);
    m_startFrequency = Positive(voice.frequency, 440.0f) * scale;
    m_endFrequency = voice.frequencyEnd > 0 ? voice.frequencyEnd * scale : m_startFrequency;
    m_heldSamples = static_cast<int64_t>(std::max(0.0f, voice.duration) * RATE);
    m_totalSamples = m_heldSamples + static_cast<int64_t>(std::max(0.0f, voice.release) * RATE);
    m_frequency = m_startFrequency;
    // A factor per sample, so the pitch moves by equal intervals in equal times: a sweep from 880
    // to 440 Hz is at about 622 Hz halfway.
    m_sweep = m_heldSamples > 0
                  ? std::pow(m_endFrequency / m_startFrequency, 1.0 / static_cast<double>(m_heldSamples))
                  : 1.0;
    if (voice.lowPass > 0) {
        m_lowPassCoefficient = OnePoleLowPass(voice.lowPass);
    }
    if (voice.highPass > 0) {
        const double rc = 1.0 / (TWO_PI * std::min(voice.highPass, NYQUIST));
        m_highPassCoefficient = static_cast<float>(rc / (rc + 1.0 / RATE));
    }
    // A voice with no held time is all release: a pluck from full level.
    m_releaseLevel = m_heldSamples > 0 ? HeldLevel(static_cast<double>(m_heldSamples) / RATE) : 1.0f;
}

// The level while the note is held. The constructor also asks for it at the end of the hold, so a
// note of 0.05 s with an attack of 0.1 s releases from 0.5 without a jump.
float VoiceRenderer::HeldLevel(double t) const {
    const double attack = std::max(0.0f, m_voice.attack);
    const double decay = std::max(0.0f, m_voice.decay);
    const double sustain = std::clamp(m_voice.sustain, 0.0f, 1.0f);
    if (t < attack) {
        return static_cast<float>(t / attack);
    }
    if (t < attack + decay) {
        return static_cast<float>(1.0 - (1.0 - sustain) * (t - attack) / decay);
    }
    return static_cast<float>(sustain);
}

float VoiceRenderer::Envelope(int64_t sample) const {
    if (sample < m_heldSamples) {
        return HeldLevel(static_cast<double>(sample) / RATE);
    }
    // The floor keeps the division below from being by 0 when there is no release.
    const double release = std::max(1e-4f, m_voice.release);
    const double left = std::max(0.0, 1.0 - static_cast<double>(sample - m_heldSamples) / RATE / release);
    // Squared, so the tail fades the way the ear expects rather than stopping short.
    return static_cast<float>(m_releaseLevel * left * left);
}

// Mix calls this only when a low-pass is set, so lowPass is above 0 where it divides. The cutoff
// glides by ratio over the held time, 4000 to 1000 Hz passing 2000 halfway, and stays at its end
// through the release.
float VoiceRenderer::LowPassCoefficient(int64_t sample) const {
    if (m_voice.lowPassEnd <= 0 || m_heldSamples <= 0) {
        return m_lowPassCoefficient;
    }
    const double x = std::min(1.0, static_cast<double>(sample) / static_cast<double>(m_heldSamples));
    return OnePoleLowPass(
        static_cast<float>(m_voice.lowPass * std::pow(m_voice.lowPassEnd / m_voice.lowPass, x)));
}

float VoiceRenderer::NextNoise() {
    m_noise ^= m_noise << 13;
    m_noise ^= m_noise >> 17;
    m_noise ^= m_noise << 5;
    return static_cast<float>(m_noise) / 2147483648.0f - 1.0f;
}

float VoiceRenderer::Oscillator(double dt) {
    const double p = m_phase;
    switch (m_waveform) {
    case Waveform::SINE: {
        const double angle = TWO_PI * p;
        const double s1 = std::sin(angle);
        if (m_voice.partials.empty()) {
            return static_cast<float>(s1);
        }
        // Harmonics by the recurrence sin((k+1)a) = 2 cos(a) sin(ka) - sin((k-1)a): two calls of
        // the maths library a sample, however many partials.
        const double twoCos = 2.0 * std::cos(angle);
        const double frequency = dt * RATE;
        double previous = s1, current = twoCos * s1, v = s1;
        for (size_t k = 0; k < m_voice.partials.size(); ++k) {
            const double harmonic = static_cast<double>(k + 2);
            // partials[0] is the second harmonic. Harmonics at or above half the sample rate would
            // fold back as false tones: for 5000 Hz at 44100 a second the 4th still sounds and the
            // 5th ends the loop.
            if (harmonic * frequency >= NYQUIST) {
                break;
            }
            v += m_voice.partials[k] * current;
            const double next = twoCos * current - previous;
            previous = current;
            current = next;
        }
        return static_cast<float>(v);
    }
    case Waveform::TRIANGLE:
        return static_cast<float>(4.0 * std::abs(p - 0.5) - 1.0);
    case Waveform::SQUARE: {
        const double duty = std::clamp(static_cast<double>(m_voice.duty), 0.05, 0.95);
        double v = p < duty ? 1.0 : -1.0;
        // The wave rises at phase 0 and falls at duty; the second term shifts the phase so that
        // the fall sits at 0, where PolyBlep expects a jump.
        v += PolyBlep(p, dt) - PolyBlep(std::fmod(p + 1.0 - duty, 1.0), dt);
        return static_cast<float>(v);
    }
    case Waveform::SAW:
        return static_cast<float>(2.0 * p - 1.0 - PolyBlep(p, dt));
    case Waveform::NOISE:
        // Mix draws a new value when the phase wraps, so the frequency sets how fast the noise
        // changes.
        return m_heldValue;
    }
    return 0.0f;
}

bool VoiceRenderer::Mix(float* out, size_t count) {
    const bool vibrato = m_voice.vibratoRate > 0 && m_voice.vibratoDepth != 0;
    float lowPass = m_lowPassCoefficient;
    for (size_t i = 0; i < count && m_sample < m_totalSamples; ++i, ++m_sample) {
        double frequency = m_frequency;
        // From the end of the hold the exact end frequency is used, which drops the rounding
        // gathered by repeated multiplication.
        m_frequency = m_sample + 1 < m_heldSamples ? m_frequency * m_sweep : m_endFrequency;
        if (vibrato) {
            // The depth is in semitones: 12 doubles the frequency at the peak. m_frequency itself
            // is left out of it, so the sweep is not disturbed.
            frequency *= std::exp2(m_voice.vibratoDepth * std::sin(TWO_PI * m_vibratoPhase) / 12.0);
            m_vibratoPhase = std::fmod(m_vibratoPhase + m_voice.vibratoRate / RATE, 1.0);
        }
        // At most half a cycle a sample, so taking 1 off the phase once is enough to bring it back
        // below 1.
        const double dt = std::min(0.5, frequency / RATE);
        float v = Oscillator(dt);
        m_phase += dt;
        if (m_phase >= 1.0) {
            m_phase -= 1.0;
            if (m_waveform == Waveform::NOISE) {
                m_heldValue = NextNoise();
            }
        }
        if (m_lowPassCoefficient > 0) {
            if (m_sample % FILTER_STEP == 0) {
                lowPass = LowPassCoefficient(m_sample);
            }
            m_lowPassState += lowPass * (v - m_lowPassState);
            v = m_lowPassState;
        }
        if (m_highPassCoefficient > 0) {
            const float input = v;
            m_highPassState = m_highPassCoefficient * (m_highPassState + input - m_highPassInput);
            m_highPassInput = input;
            v = m_highPassState;
        }
        out[i] += v * Envelope(m_sample) * m_gain;
    }
    return !IsFinished();
}

// Gives 0 for a name it cannot read, which SequenceClip::BuildNotes tests for.
float NoteFrequency(const std::string& name) {
    static const int STEPS[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G, semitones above C
    if (name.size() < 2) {
        return 0.0f;
    }
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') {
        return 0.0f;
    }
    int semitone = STEPS[letter - 'A'];
    size_t i = 1;
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b') {
        // C flat becomes -1, which the sum below turns into the B of the octave under it: Cb4 is
        // 10 semitones below A4, the same as B3.
        --semitone;
        ++i;
    }
    // Exactly one digit must remain, so octaves run from 0 to 9 and "C10" is refused. The length
    // is tested first, so "C#" is refused before a digit is looked for.
    if (i + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[i]))) {
        return 0.0f;
    }
    const int octave = name[i] - '0';
    const int fromA4 = (octave - 4) * 12 + semitone - 9;
    return static_cast<float>(440.0 * std::exp2(fromA4 / 12.0));
}

} // namespace engine
