/*
 * Loads small trees of volume groups with named snapshots from JSON and checks the volumes and
 * gains that result. A snapshot holds one decibel value per group, in the order the groups are
 * listed, and the first snapshot is current after loading. TransitionTo moves the mixer to another
 * one, at once for a time of 0 or gradually as the world runs its frames.
 */
#include "engine/audio/AudioMixer.h"
#include "AudioTestSupport.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace engine;

namespace {
// The volumes belong to Master, Music and SFX in that order, so "Quiet" puts Master at -6 dB,
// Music at -20 dB and SFX at -80 dB.
const char* MIXER = R"({"groups": [{"name": "Master"}, {"name": "Music", "parent": "Master"},
                                   {"name": "SFX", "parent": "Master"}],
    "snapshots": [{"name": "All", "volumes": [0, 0, 0]}, {"name": "Quiet", "volumes": [-6, -20, -80]},
                  {"name": "MusicOnly", "volumes": [0, 0, -80]}]})";
} // namespace

TEST(AudioMixerTest, GroupGainMultipliesDownTheTreeAndSilenceIsZero) {
    AudioMixer mixer;
    audiotest::LoadFields(mixer, MIXER);
    ASSERT_EQ(mixer.GetGroups().size(), 3u);
    AudioMixerGroup* music = mixer.FindGroup("Music");
    AudioMixerGroup* sfx = mixer.FindGroup("SFX");
    ASSERT_TRUE(music && sfx);
    EXPECT_EQ(music->GetParent(), mixer.FindGroup("Master"));
    EXPECT_EQ(mixer.GetCurrentSnapshot(), mixer.FindSnapshot("All"));
    EXPECT_FLOAT_EQ(AudioMixer::EffectiveGain(music), 1.0f);

    mixer.TransitionTo(mixer.FindSnapshot("Quiet"), 0);
    // Multiplying gains is adding decibels: -6 for Master and -20 for Music make -26 dB, a gain of
    // about 0.05.
    EXPECT_NEAR(AudioMixer::EffectiveGain(music), std::pow(10.0f, -26.0f / 20.0f), 1e-5f);
    // By the formula -80 dB would still leave a tiny gain; the exact zero shows that this level is
    // treated as silence.
    EXPECT_EQ(AudioMixer::EffectiveGain(sfx), 0.0f);
    // A sound without a group plays at full gain.
    EXPECT_EQ(AudioMixer::EffectiveGain(nullptr), 1.0f);
    mixer.TransitionTo(nullptr, 0); // ignored
    EXPECT_EQ(mixer.GetCurrentSnapshot(), mixer.FindSnapshot("Quiet"));
}

TEST(AudioMixerTest, ATransitionFadesInRealTime) {
    World world;
    AudioMixer mixer;
    audiotest::LoadFields(mixer, MIXER);
    AudioMixerGroup* sfx = mixer.FindGroup("SFX");
    mixer.TransitionTo(mixer.FindSnapshot("MusicOnly"), 1.0f);
    EXPECT_FLOAT_EQ(mixer.GetGroupVolume(sfx), 0.0f);
    // Thirty frames make half of the one-second fade, and the volume moves evenly in decibels, so
    // it stands at -40. One frame moves it by about 1.3 dB, so the tolerance of 0.5 would reveal a
    // fade that is a frame off.
    for (int i = 0; i < 30; ++i) {
        world.Frame(1.0 / 60.0);
    }
    EXPECT_NEAR(mixer.GetGroupVolume(sfx), -40.0f, 0.5f);
    // Seventy frames in all run past the end of the fade, and the volume must stop exactly at its
    // target.
    for (int i = 0; i < 40; ++i) {
        world.Frame(1.0 / 60.0);
    }
    EXPECT_FLOAT_EQ(mixer.GetGroupVolume(sfx), -80.0f);
    EXPECT_EQ(AudioMixer::EffectiveGain(sfx), 0.0f);
}

TEST(AudioMixerTest, BadParentsAndShortSnapshotsAreReported) {
    audiotest::LogLines log;
    AudioMixer mixer;
    audiotest::LoadFields(mixer, R"({"groups": [{"name": "Master"}, {"name": "Music", "parent": "Nowhere"}],
                    "snapshots": [{"name": "All", "volumes": [0]}]})");
    // One line is for the unknown parent and one for the snapshot that has a single volume for two
    // groups. Music then becomes a root, and the snapshot is filled up to one volume per group.
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(mixer.FindGroup("Music")->GetParent(), nullptr);
    EXPECT_EQ(mixer.FindSnapshot("All")->volumes.size(), 2u);
}
