/*
 * Plays the main scene through the end of a theme's last stage and checks that the music channel
 * moves from the desert's loop to the snow's.
 */
#include "game/core/FlowFixture.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "game/util/audio/AudioChannel.h"
#include "game/util/audio/AudioManager.h"

namespace {

// The main scene with sound: OpenAL's null output and the animators, so the level's end plays out.
class LevelMusicTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        m_world->AddSystem(&m_output);
        m_world->AddSystem(&m_animation);
    }
    static engine::AudioSource* Music() {
        TQAudio::AudioChannel* channel = Corvane::GetChannel(TQAudio::AudioManager::CHANNEL_MUSIC);
        return channel ? channel->GetAudioSource() : nullptr;
    }
    // Names a piece only if it is really playing: a clip that is set on a stopped source reads as
    // "(silence)", so a comparison with a path fails.
    static std::string Piece() {
        engine::AudioSource* music = Music();
        return music && music->GetClip() && music->IsPlaying() ? music->GetClip()->GetPath() : "(silence)";
    }

    engine::AudioSystem m_output{engine::AudioSystem::Output::SILENT};
    engine::AnimationSystem m_animation;
};

} // namespace

TEST_F(LevelMusicTest, EachThemePlaysItsOwnLoopAndTheNextLevelChangesIt) {
    StartMain(0, 2); // the desert's last stage
    ASSERT_TRUE(RunUntilPlaying());
    EXPECT_EQ(Piece(), "Audio/Music/Desert");
    EXPECT_TRUE(Music()->GetLoop());

    Game().StageComplete();
    // The first level has already raised one LevelGeneratedEvent, so only a count above 1 shows
    // that the next level exists. The wait gives up after 1200 frames.
    ASSERT_TRUE(
        RunUntil([] { return Count("RestartedGame") > 0 && Count("LevelGeneratedEvent") > 1; }, 60 * 20));
    Frames(2);
    EXPECT_EQ(Piece(), "Audio/Music/Snow");
}
