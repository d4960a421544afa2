#pragma once
// One synthesised voice: an oscillator (or noise) with a pitch sweep and vibrato, an ADSR envelope,
// and one-pole low- and high-pass filters. Sound effects stack a few voices; music plays one per note.
//
// Authored fields (times in seconds, frequencies in Hz):
//   "wave": "sine", "triangle", "square", "saw" or "noise"; "partials": extra harmonics of a sine,
//   amplitudes of the 2nd, 3rd... harmonic; "frequency", "frequencyEnd" (an exponential sweep over
//   the held time, 0 = none); "duty" (square); "vibratoRate", "vibratoDepth" (semitones); "delay" (start
//   within the clip); "duration" (held time); "attack", "decay", "sustain" (level 0..1), "release";
//   "volume"; "lowPass", "lowPassEnd" (a swept cutoff, 0 = none); "highPass" (0 = none).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FieldSet;

enum class Waveform { SINE, TRIANGLE, SQUARE, SAW, NOISE };

struct SynthVoice {
    std::string wave = "sine";
    std::vector<float> partials;
    float frequency = 440.0f;
    float frequencyEnd = 0.0f;
    float duty = 0.5f;
    float vibratoRate = 0.0f;
    float vibratoDepth = 0.0f;
    float delay = 0.0f;
    float duration = 0.2f;
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.1f;
    float volume = 0.5f;
    float lowPass = 0.0f;
    float lowPassEnd = 0.0f;
    float highPass = 0.0f;

    // Reads the fields and logs what it cannot use (an unknown wave plays as a sine).
    void Fields(FieldSet& f);
    Waveform GetWaveform() const { return m_waveform; }
    // From its start (delay excluded) to the end of its release.
    float SoundingLength() const;

private:
    Waveform m_waveform = Waveform::SINE;
};

// Plays a voice sample after sample, keeping its oscillator and filter state between calls, so a long
// piece can be made in pieces of any size. Keeps its own copy of the voice.
class VoiceRenderer {
public:
    // `pitchScale` multiplies the voice's frequencies (a note's pitch), `gain` its volume.
    VoiceRenderer(const SynthVoice& voice, float pitchScale, float gain, uint32_t noiseSeed);

    // Adds the next `count` samples into `out`; false once the release has ended.
    bool Mix(float* out, size_t count);
    bool IsFinished() const { return m_sample >= m_totalSamples; }
    int64_t RemainingSamples() const { return m_totalSamples - m_sample; }

private:
    float Oscillator(double phaseStep);
    float NextNoise();
    float Envelope(int64_t sample) const;
    // Attack, decay and sustain at `seconds` into the note.
    float HeldLevel(double seconds) const;
    float LowPassCoefficient(int64_t sample) const;

    SynthVoice m_voice;
    Waveform m_waveform;
    float m_gain;
    double m_startFrequency;
    double m_sweep; // frequency ratio per sample over the held time
    double m_endFrequency;
    double m_frequency;
    int64_t m_sample = 0;
    int64_t m_heldSamples;
    int64_t m_totalSamples;
    double m_phase = 0;
    double m_vibratoPhase = 0;
    uint32_t m_noise;
    float m_heldValue = 0; // noise holds each draw for one cycle of its frequency
    float m_lowPassCoefficient = 0;
    float m_highPassCoefficient = 0;
    float m_releaseLevel = 0;
    float m_lowPassState = 0;
    float m_highPassState = 0;
    float m_highPassInput = 0;
};

// The frequency of a note name such as "A4" (440 Hz), "C#3" or "Bb5"; 0 when it is not one.
float NoteFrequency(const std::string& name);

} // namespace engine
