#include "AudioTestSupport.h"
#include "engine/audio/SequenceClip.h"
#include "engine/audio/SynthClip.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using audiotest::LoadFields;
using audiotest::LogLines;

namespace {

double Rms(const int16_t* s, size_t n) {
    double sum = 0;
    for (size_t i = 0; i < n; ++i) {
        sum += (s[i] / 32767.0) * (s[i] / 32767.0);
    }
    return n ? std::sqrt(sum / static_cast<double>(n)) : 0.0;
}

int Crossings(const int16_t* s, size_t n) {
    int c = 0;
    for (size_t i = 1; i < n; ++i) {
        c += (s[i - 1] < 0) != (s[i] < 0);
    }
    return c;
}

} // namespace

TEST(NoteFrequencyTest, NamesToHertz) {
    const struct {
        const char* name;
        float hz;
    } cases[] = {{"A4", 440.0f},    {"A3", 220.0f},    {"C4", 261.626f}, {"C#4", 277.183f},
                 {"Db4", 277.183f}, {"Bb5", 932.328f}, {"G2", 97.9989f}, {"H4", 0.0f},
                 {"C", 0.0f},       {"C44", 0.0f},     {"", 0.0f},       {"A#x", 0.0f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(NoteFrequency(c.name), c.hz, 0.01f) << c.name;
    }
}

TEST(SynthClipTest, ASineSoundsAtItsPitchAndLevelThenFadesOut) {
    SynthClip clip;
    LoadFields(clip, R"({"voices": [{"wave": "sine", "frequency": 1000, "duration": 0.5, "attack": 0.01,
                                "decay": 0, "sustain": 1, "release": 0.1, "volume": 0.5}]})");
    EXPECT_FLOAT_EQ(clip.GetLength(), 0.6f);
    const std::vector<int16_t>& s = clip.GetSamples();
    ASSERT_NEAR(static_cast<double>(s.size()), 0.6 * AudioClip::SAMPLE_RATE, 1.0);
    // Held part: 0.1..0.4 s, a sine of amplitude 0.5 has an RMS of 0.5 / sqrt(2).
    const size_t from = AudioClip::SAMPLE_RATE / 10, count = 3 * AudioClip::SAMPLE_RATE / 10;
    EXPECT_NEAR(Rms(s.data() + from, count), 0.5 / std::sqrt(2.0), 0.01);
    EXPECT_NEAR(Crossings(s.data() + from, count), 600, 2); // 1000 Hz for 0.3 s, two crossings a cycle
    // The release ends in silence.
    EXPECT_LT(std::abs(s.back()), 40);
}

TEST(SynthClipTest, ADownwardSweepEndsLowerAndVoicesStartAtTheirDelay) {
    SynthClip clip;
    LoadFields(clip, R"({"voices": [
        {"wave": "square", "frequency": 2000, "frequencyEnd": 500, "duration": 0.4, "release": 0, "volume": 0.4},
        {"wave": "noise", "frequency": 22050, "delay": 0.5, "duration": 0.1, "release": 0, "volume": 0.4}]})");
    const std::vector<int16_t>& s = clip.GetSamples();
    const size_t tenth = AudioClip::SAMPLE_RATE / 10;
    EXPECT_GT(Crossings(s.data(), tenth), 2 * Crossings(s.data() + 3 * tenth, tenth));
    // Silence between the sweep's end (0.4 s) and the noise (0.5 s).
    EXPECT_LT(Rms(s.data() + 4 * tenth + 100, tenth - 200), 0.001);
    EXPECT_GT(Rms(s.data() + 5 * tenth, tenth), 0.1);
}

TEST(SynthClipTest, AnUnknownWaveIsReportedAndPlaysAsASine) {
    LogLines log;
    SynthClip clip;
    LoadFields(clip, R"({"voices": [{"wave": "sqaure", "duration": 0.1}]})");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("sqaure"), std::string::npos);
    EXPECT_EQ(clip.voices[0].GetWaveform(), Waveform::SINE);
    EXPECT_GT(Rms(clip.GetSamples().data(), 2000), 0.05);
}

namespace {
// Two beats at 60 beats a minute: two seconds a pass.
const char* TWO_BEATS = R"({"tempo": 60, "beats": 2, "volume": 1,
    "instruments": [{"wave": "sine", "frequency": 440, "attack": 0.001, "decay": 0, "sustain": 1,
                     "release": 0.5, "volume": 0.5}],
    "tracks": [{"instrument": 0, "notes": ["A4 0.5 0.25", "E5 1.5 0.5 0.5"]}]})";
} // namespace

TEST(SequenceClipTest, NotesPlayAtTheirBeatsAndALoopRingsOverItsStart) {
    SequenceClip clip;
    LoadFields(clip, TWO_BEATS);
    EXPECT_FLOAT_EQ(clip.GetLength(), 2.0f);
    EXPECT_TRUE(clip.GetSamples().empty()); // music streams
    auto stream = clip.OpenStream();
    ASSERT_TRUE(stream);
    const size_t second = AudioClip::SAMPLE_RATE;
    std::vector<int16_t> s(3 * second);
    ASSERT_EQ(stream->Read(s.data(), s.size(), true), s.size());
    // Silence until A4 at 0.5 s; it is held a quarter second and rings out by 1.25 s; E5 at 1.5 s.
    EXPECT_LT(Rms(s.data() + second / 20, 2 * second / 5), 0.001);
    EXPECT_NEAR(Rms(s.data() + 11 * second / 20, second / 8), 0.5 / std::sqrt(2.0), 0.02);
    EXPECT_LT(Rms(s.data() + 13 * second / 10, second / 10), 0.001);
    EXPECT_NEAR(Rms(s.data() + 31 * second / 20, second / 4), 0.25 / std::sqrt(2.0), 0.02);
    // The next pass starts silent, but the E5's release rings on over its start.
    EXPECT_GT(Rms(s.data() + 2 * second, second / 10), 0.05);
}

TEST(SequenceClipTest, WithoutLoopTheStreamEndsAfterTheLastTail) {
    SequenceClip clip;
    LoadFields(clip, TWO_BEATS);
    auto stream = clip.OpenStream();
    std::vector<int16_t> s(10 * AudioClip::SAMPLE_RATE);
    const size_t got = stream->Read(s.data(), s.size(), false);
    // The E5 ends at 2.0 s and its release runs 0.5 s more.
    EXPECT_NEAR(static_cast<double>(got) / AudioClip::SAMPLE_RATE, 2.5, 0.01);
    EXPECT_EQ(stream->Read(s.data(), 100, false), 0u);
}

TEST(SequenceClipTest, NotesAndTracksThatCannotBeReadAreReportedAndSkipped) {
    LogLines log;
    SequenceClip clip;
    LoadFields(clip, R"({"tempo": 60, "beats": 4, "instruments": [{"wave": "sine"}],
        "tracks": [{"instrument": 0, "notes": ["A4 0 1", "Q4 1 1", "A4 1", "A4 5 1", "A4 -1 1"]},
                   {"instrument": 3, "notes": ["A4 0 1"]}]})");
    EXPECT_EQ(log.lines.size(), 5u);
    auto stream = clip.OpenStream();
    std::vector<int16_t> s(6 * AudioClip::SAMPLE_RATE);
    // Only the first note plays: 1 beat held plus the default release.
    EXPECT_NEAR(static_cast<double>(stream->Read(s.data(), s.size(), false)) / AudioClip::SAMPLE_RATE, 4.0,
                0.01);
    EXPECT_LT(Rms(s.data() + 2 * AudioClip::SAMPLE_RATE, AudioClip::SAMPLE_RATE), 0.001);
}
