/*
 * Drives the audio manager, mostly through Corvane's calls, and reads the outcome from the
 * engine's sources, the mixer's current snapshot and the one-shot count. Music shows up on channel
 * 1 and effects on channel 2, while one-shots are counted on the output. Callbacks, volume changes
 * and fades need time to pass, so the tests step frames to just short of or just past the moment
 * they expect.
 */
#include "AudioFixture.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/util/audio/PlayOneShotAudio.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

using TQAudio::AudioClipReference;
using TQAudio::AudioManager;

class AudioManagerTest : public AudioFixture {};

} // namespace

TEST_F(AudioManagerTest, TheSwitchesSelectTheSnapshotAndCarryOverToTheNextRun) {
    const struct {
        bool music, sfx;
        const char* snapshot;
    } cases[] = {{true, true, "All"}, {false, true, "SFX"}, {true, false, "Music"}, {false, false, "None"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.snapshot);
        Audio().SetMusicEnabled(c.music);
        Audio().SetSFXEnabled(c.sfx);
        EXPECT_EQ(SnapshotName(), c.snapshot);
        // The fallback is the opposite of the expected value, so a key that was never saved fails
        // the check instead of passing by luck.
        EXPECT_EQ(Corvane::GetBool(SaveKeys::MUSIC_ENABLED, !c.music), c.music);
        EXPECT_EQ(Corvane::GetBool(SaveKeys::SFX_ENABLED, !c.sfx), c.sfx);
    }
    // Effects off alone, then the next run of the game reads it back.
    Audio().SetMusicEnabled(true);
    Audio().SetSFXEnabled(false);
    // Muting for an ad overrides both switches with "None". When the ad is over, the snapshot
    // follows the switches again: music on and effects off give "Music".
    Audio().MuteForAds();
    EXPECT_EQ(SnapshotName(), "None");
    Audio().HandleAdShown();
    EXPECT_EQ(SnapshotName(), "Music");
    // Closing and reopening on the same folder stands for a restart, so the switches read below
    // must come from what was saved there.
    Corvane::Shutdown();
    Corvane::Init(m_dir.Path());
    EXPECT_FALSE(Audio().SFXEnabled());
    EXPECT_TRUE(Audio().MusicEnabled());
    // The mixer belongs to the settings object, which outlives the restart and would still be on
    // "Music". Moving it to another snapshot first means the last check can pass only if
    // Initialise selects the snapshot itself.
    m_settings->GetAudioMixer()->TransitionTo(m_settings->GetAllSnapshot(), 0);
    Audio().Initialise(m_settings);
    EXPECT_EQ(SnapshotName(), "Music");

    std::ifstream analytics(m_dir.File(Trellis::ANALYTICS_FILE));
    std::stringstream text;
    text << analytics.rdbuf();
    EXPECT_NE(text.str().find(AudioManager::SFX_ANALYTICS_EVENT), std::string::npos);
    EXPECT_NE(text.str().find(AudioManager::MUSIC_ANALYTICS_EVENT), std::string::npos);
}

TEST_F(AudioManagerTest, PlayWithoutForceLeavesALoopingSoundAndReplacingAClipDropsItsCallback) {
    // The looping music and the replaced tick both count into `first`, so its zero further down
    // covers both callbacks.
    int first = 0, second = 0, stopped = 0;
    // Of the two flags after the 0, the first forces a replacement and the second makes the clip
    // loop.
    Corvane::PlayMusic(Sounds().MusicMain, 0, true, true, [&] { ++first; });
    ASSERT_TRUE(Source(1)->IsPlaying());
    Corvane::PlayMusic(Sounds().Drill, 0, false, false, [&] { ++second; });
    EXPECT_EQ(Source(1)->GetClip(), Sounds().MusicMain.audioClip) << "not forced: the music plays on";
    EXPECT_TRUE(Source(1)->GetLoop());

    // Effects: the pick-up tick replaced by the drill before the tick's end.
    Corvane::PlaySFX(Sounds().PickUp, 0, true, false, [&] { ++first; });
    Corvane::PlaySFX(Sounds().Drill, 0, true, false, [&] { ++second; });
    EXPECT_EQ(Source(2)->GetClip(), Sounds().Drill.audioClip);
    const float drill = Sounds().Drill.audioClip->GetLength();
    // The clip's length is turned into frames: a clip of 1.5 s would be 90, so this stops at 88,
    // before the callback is due, and the four frames after it reach 92, past the end.
    Frames(static_cast<int>(drill * 60) - 2);
    EXPECT_EQ(second, 0);
    Frames(4);
    EXPECT_EQ(first, 0) << "the replaced tick never calls back";
    EXPECT_EQ(second, 1) << "the drill calls back once, at its end";
    Frames(static_cast<int>(drill * 60) + 10);
    EXPECT_EQ(second, 1);

    Corvane::PlaySFX(Sounds().Deliver, 0, true, false, [&] { ++stopped; });
    Corvane::StopSFX();
    Frames(30);
    EXPECT_EQ(stopped, 0) << "stopping cancels the wait";
    EXPECT_FALSE(Source(2)->IsPlaying());
}

TEST_F(AudioManagerTest, ChannelVolumeChangesInTimeAndANewerChangeWins) {
    Corvane::SetChannelVolume(2, 1.0f);
    Corvane::SetChannelVolumeInTime(2, 0.5f, 1.0f);
    // Halfway through a one-second change from 1.0 to 0.5 the volume is 0.75. A frame moves it by
    // about 0.008, so the tolerance allows for being two frames off.
    Frames(30);
    EXPECT_NEAR(Source(2)->GetVolume(), 0.75f, 0.02f);
    Frames(31);
    EXPECT_FLOAT_EQ(Source(2)->GetVolume(), 0.5f) << "ends exactly on its target";

    Corvane::SetChannelVolumeInTime(2, 0.0f, 2.0f);
    // After these 30 frames the slow change is a quarter done. The new one needs 30 frames and
    // gets 40, and the 120 that follow go well past the point where the old one would have reached
    // 0.
    Frames(30);
    Corvane::SetChannelVolumeInTime(2, 0.8f, 0.5f); // replaces the slower one
    Frames(40);
    EXPECT_FLOAT_EQ(Source(2)->GetVolume(), 0.8f);
    Frames(120);
    EXPECT_FLOAT_EQ(Source(2)->GetVolume(), 0.8f) << "the replaced change never finishes";

    Corvane::SetChannelVolumeInTime(2, 0.5f, 0.0f);
    EXPECT_FLOAT_EQ(Source(2)->GetVolume(), 0.5f) << "at once";
    Corvane::SetChannelVolumeInTime(7, 0.5f, 1.0f); // no such channel: ignored
}

TEST_F(AudioManagerTest, PauseAndUnpauseFadeAndAlwaysResume) {
    TQAudio::AudioChannel* music = Corvane::GetChannel(AudioManager::CHANNEL_MUSIC);
    ASSERT_NE(music, nullptr);
    Corvane::PlayMusic(Sounds().MusicMain, 0, true, true);
    music->Pause(0.5f);
    // The channel reports itself paused as soon as the fade begins, whereas its source is paused
    // only when the fade ends.
    EXPECT_TRUE(music->GetChannelPaused());
    Frames(32);
    EXPECT_FLOAT_EQ(Source(1)->GetVolume(), 0.0f);
    EXPECT_TRUE(Source(1)->IsPaused()) << "paused at the end of its fade";
    music->Unpause(0.5f);
    EXPECT_TRUE(Source(1)->IsPlaying()) << "a fade from silence resumes first";
    Frames(32);
    EXPECT_FLOAT_EQ(Source(1)->GetVolume(), music->GetVolume()) << "and ends exactly on the base volume";

    music->Pause(0.0f);
    EXPECT_TRUE(Source(1)->IsPaused());
    music->Unpause(0.5f);
    EXPECT_TRUE(Source(1)->IsPlaying()) << "resumed although its volume is above 0";
    music->Pause(0.5f);
    // Ten frames leave the 30-frame fade unfinished. The 40 frames after the unpause run past its
    // planned end, where a fade still alive would pause the source again.
    Frames(10);
    music->Unpause(0.0f);
    EXPECT_FLOAT_EQ(Source(1)->GetVolume(), music->GetVolume());
    Frames(40);
    EXPECT_TRUE(Source(1)->IsPlaying()) << "the pause fade was stopped";
}

TEST_F(AudioManagerTest, AMissingSoundFileLogsOneLineAndPlaysNothing) {
    std::vector<std::string> lines;
    engine::SetLogSink([&](const std::string& l) { lines.push_back(l); });
    const nlohmann::json node =
        nlohmann::json::parse(R"({"audioClip": "Audio/Sounds/NotMadeYet", "volume": 1})");
    // Both references name the same absent file, and a single line is expected for the two
    // together.
    AudioClipReference missing, again;
    engine::FieldSet f1(node, nullptr, "test"), f2(node, nullptr, "test");
    missing.Fields(f1);
    again.Fields(f2);
    // The sink writes to a local vector, so it is removed before any ASSERT can leave the test and
    // destroy that vector.
    engine::SetLogSink({});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("NotMadeYet"), std::string::npos);
    EXPECT_FALSE(missing.HasSound());

    int calls = 0;
    // A missing sound does not call back either, so no caller may rely on the callback to carry
    // on.
    Corvane::PlaySFX(missing, 0, true, false, [&] { ++calls; });
    Corvane::PlayOneShotSFX(again);
    Corvane::PlayRandomOneShotSFX({missing, again});
    Corvane::PlaySFX(missing, 0, true, false, {}, AudioManager::CHANNEL_ONESHOT);
    Frames(10);
    EXPECT_FALSE(Source(2)->IsPlaying());
    EXPECT_EQ(m_output.GetPlayingOneShotCount(), 0);
    EXPECT_EQ(calls, 0);
}

TEST_F(AudioManagerTest, ASoundComponentOnAnInactiveObjectDoesNotPlay) {
    engine::GameObject* go = engine::GameObject::Create("Sparkle");
    auto* sound = go->AddComponent<TQAudio::PlayOneShotAudio>();
    const nlohmann::json node = nlohmann::json::parse(R"({"m_audio": {"audioClip": "Audio/Sounds/PickUp"},
        "m_audioArray": [{"audioClip": "Audio/Sounds/Deliver"}, {"audioClip": "Audio/Sounds/Firework"}]})");
    engine::FieldSet f(node, nullptr, "test");
    sound->Fields(f);
    go->SetActive(false);
    sound->Play();
    sound->PlayRandom();
    EXPECT_EQ(m_output.GetPlayingOneShotCount(), 0);
    go->SetActive(true);
    sound->Play();
    sound->PlayRandom();
    // Each of the two calls adds one sound, although PlayRandom has two clips to pick from.
    EXPECT_EQ(m_output.GetPlayingOneShotCount(), 2);
    // Outside the channels too, a clip plays once.
    Corvane::PlayOneShotSFX(Sounds().Firework, 1.0f, AudioManager::CHANNEL_ONESHOT);
    EXPECT_EQ(m_output.GetPlayingOneShotCount(), 3);
}
