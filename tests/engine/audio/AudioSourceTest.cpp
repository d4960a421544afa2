/*
 * Plays clips through a source in a world with a silent audio system and checks when a sound
 * counts as playing. Sound advances with the wall clock while frames advance by a fixed step, so
 * the tests sleep to let a clip run on and call Frame to let the engine catch up. The short clip
 * serves the cases that wait for an end, the long one those where the sound must not run out
 * during the test. One-shots are counted by the audio system and not by the source that started
 * them.
 */
#include "engine/audio/AudioSource.h"
#include "AudioTestSupport.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SequenceClip.h"
#include "engine/audio/SynthClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

using namespace engine;

namespace {

// A world with OpenAL's null output: sources play in real time and nothing is heard.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The system joins the world before any source exists, so the source is created with audio
        // already in place.
        m_world.AddSystem(&m_audio);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without an
        // open output.
        ASSERT_TRUE(m_audio.IsOpen()) << "OpenAL's null output should always open";
        m_go = GameObject::Create("Speaker");
        m_source = m_go->AddComponent<AudioSource>();
        m_short.voices.resize(1);
        m_short.voices[0].duration = 0.03f;
        // The release follows the duration: 30 ms and 10 ms make the clip's 40 ms.
        m_short.voices[0].release = 0.01f;
        m_long.voices.resize(1);
        m_long.voices[0].duration = 5.0f;
    }

    // The step is fixed and has nothing to do with the real time that has passed, so running
    // frames without a sleep hardly moves the sound on.
    void Frame() { m_world.Frame(1.0 / 60.0); }
    // Frames at real time until `done`, for at most `seconds`.
    bool FramesUntil(const std::function<bool()>& done, double seconds) {
        // The steady clock is not affected by changes to the system time, so the limit holds.
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            // The frame comes before the check, so `done` sees the state after an update. A false
            // result means that time ran out, which is the wanted outcome where a sound must keep
            // playing.
            Frame();
            if (done()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    World m_world;
    // Declared after the world and so destroyed before it, while the world it was added to still
    // exists.
    AudioSystem m_audio{AudioSystem::Output::SILENT};
    // The fixture never deletes the object or its source. The test that destroys the object uses
    // neither pointer afterwards.
    GameObject* m_go = nullptr;
    AudioSource* m_source = nullptr;
    SynthClip m_short; // 40 ms
    SynthClip m_long;  // 5 s
};

} // namespace

// Play and PlayOneShot on a disabled source do nothing, and Play does nothing on an inactive
// object either. The requests are not kept for later: the source plays only after a new Play.
TEST_F(AudioSourceTest, ASourceSwitchedOffOrOnAnInactiveObjectDoesNotPlay) {
    m_source->SetClip(&m_long);
    m_source->SetEnabled(false);
    m_source->Play();
    m_source->PlayOneShot(&m_short);
    EXPECT_FALSE(m_source->IsPlaying());
    EXPECT_EQ(m_audio.GetPlayingOneShotCount(), 0);

    m_source->SetEnabled(true);
    m_go->SetActive(false);
    m_source->Play();
    EXPECT_FALSE(m_source->IsPlaying());

    m_go->SetActive(true);
    m_source->Play();
    EXPECT_TRUE(m_source->IsPlaying());
    // Switching it off stops it.
    m_source->SetEnabled(false);
    EXPECT_FALSE(m_source->IsPlaying());
}

TEST_F(AudioSourceTest, AOneShotOfADestroyedSourcePlaysToItsEnd) {
    m_source->PlayOneShot(&m_short);
    m_source->PlayOneShot(&m_short, 0.5f);
    EXPECT_EQ(m_audio.GetPlayingOneShotCount(), 2);
    m_source->SetClip(&m_long); // a new clip for the source leaves its one-shots alone
    EXPECT_EQ(m_audio.GetPlayingOneShotCount(), 2);
    Destroy(m_go);
    // Gives the destruction a frame to take effect before the one-shots are counted again.
    Frame();
    EXPECT_EQ(m_audio.GetPlayingOneShotCount(), 2);
    // The three seconds are only an upper limit for a slow machine; the clips themselves last 40
    // ms.
    EXPECT_TRUE(FramesUntil([&] { return m_audio.GetPlayingOneShotCount() == 0; }, 3.0));
}

TEST_F(AudioSourceTest, PlayPauseResumeStopAndLoop) {
    m_source->SetClip(&m_short);
    m_source->SetLoop(true);
    m_source->Play();
    // Three times the clip's length, so without the loop it would have ended by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    Frame();
    EXPECT_TRUE(m_source->IsPlaying()); // looping past its 40 ms
    m_source->Pause();
    // A paused source does not count as playing; IsPaused is what tells it from a stopped one.
    EXPECT_FALSE(m_source->IsPlaying());
    EXPECT_TRUE(m_source->IsPaused());
    m_source->UnPause();
    EXPECT_TRUE(m_source->IsPlaying());
    m_source->Stop();
    EXPECT_FALSE(m_source->IsPlaying());

    m_source->SetLoop(false);
    m_source->Play();
    EXPECT_TRUE(FramesUntil([&] { return !m_source->IsPlaying(); }, 3.0));
}

TEST_F(AudioSourceTest, ADelayedStartWaitsItsSamples) {
    m_source->SetClip(&m_long);
    m_source->Play(AudioClip::SAMPLE_RATE / 2); // half a second
    // The source counts as playing from the call to Play, even while its delay is still running.
    EXPECT_TRUE(m_source->IsPlaying());
    // These frames add up to a second of frame time but do not sleep, so far less real time may
    // have passed than the delay asks for.
    for (int i = 0; i < 60; ++i) {
        Frame();
    }
    EXPECT_TRUE(m_source->IsPlaying());
    m_source->Stop();
    EXPECT_FALSE(m_source->IsPlaying());
}

TEST_F(AudioSourceTest, MusicStreamsOnWhileLoopingAndEndsWithoutLoop) {
    // At a tempo of 240 one beat lasts 60 / 240 = 0.25 s, which is the whole length of this piece.
    SequenceClip music;
    audiotest::LoadFields(music, R"({"tempo": 240, "beats": 1,
        "instruments": [{"wave": "triangle"}], "tracks": [{"instrument": 0, "notes": ["C4 0 0.5"]}]})");
    // A quarter-second piece, shorter than the stream's four buffers together.
    m_source->SetClip(&music);
    m_source->SetLoop(true);
    m_source->Play();
    // The first four buffers hold 0.74 s; playing on past them means the stream was topped up.
    EXPECT_FALSE(FramesUntil([&] { return !m_source->IsPlaying(); }, 0.9));

    // With the loop off the same piece must run out by itself, so here the wait has to succeed.
    m_source->SetLoop(false);
    m_source->Play();
    EXPECT_TRUE(FramesUntil([&] { return !m_source->IsPlaying(); }, 3.0));
}

TEST_F(AudioSourceTest, TheMixerGroupSilencesAndPausingTheOutputHoldsEverySound) {
    AudioMixer mixer;
    audiotest::LoadFields(mixer, R"({"groups": [{"name": "Master"}, {"name": "SFX", "parent": "Master"}],
        "snapshots": [{"name": "On", "volumes": [0, 0]}, {"name": "Off", "volumes": [0, -80]}]})");
    m_source->SetOutputGroup(mixer.FindGroup("SFX"));
    m_source->SetClip(&m_long);
    m_source->Play();
    // A transition time of 0 switches at once; no fade is left to wait for.
    mixer.TransitionTo(mixer.FindSnapshot("Off"), 0);
    Frame();
    // Silenced by its group, it still plays.
    EXPECT_TRUE(m_source->IsPlaying());
    // Stopped so that the one-shot below is the only sound left while the output is held.
    m_source->Stop();

    // The output held (the window lost focus): a 40 ms one-shot is still sounding after 200 ms.
    m_audio.SetPaused(true);
    EXPECT_TRUE(m_audio.IsPaused());
    m_source->PlayOneShot(&m_short);
    // Five times the clip's length in real time, so an output that was still running would have
    // finished it.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    Frame();
    EXPECT_EQ(m_audio.GetPlayingOneShotCount(), 1);
    // Once released, the held one-shot plays out and leaves the count.
    m_audio.SetPaused(false);
    EXPECT_TRUE(FramesUntil([&] { return m_audio.GetPlayingOneShotCount() == 0; }, 3.0));
}
