// While the window is away (focus lost or minimised) the game is paused: game time stands, sound holds,
// the save is flushed, and the window's return resumes all of it.
#include "game/core/FocusPause.h"

#include "engine/core/Time.h"
#include "game/core/FlowFixture.h"
#include "game/persistence/store/SaveKeys.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST_F(FlowFixture, TheGamePausesWhileItsWindowIsAwayAndResumesWhenItReturns) {
    StartMain(0, 0);
    ASSERT_TRUE(RunUntilPlaying());
    std::vector<bool> sound;
    FocusPause pause(*m_world, [&sound](bool paused) { sound.push_back(paused); });
    const float scale = engine::Time::GetTimeScale();
    Corvane::SetInt(SaveKeys::CURRENT_XP, 42);

    pause.SetFocused(false);
    EXPECT_TRUE(pause.IsPaused());
    Frames(2);
    const double stopped = engine::Time::TimeAsDouble();
    Frames(120);
    EXPECT_EQ(engine::Time::TimeAsDouble(), stopped) << "game time stands while the window is away";
    // Back in focus but still minimised: still away.
    pause.SetMinimized(true);
    pause.SetFocused(true);
    EXPECT_TRUE(pause.IsPaused());
    Frames(30);
    EXPECT_EQ(engine::Time::TimeAsDouble(), stopped);

    pause.SetMinimized(false);
    EXPECT_FALSE(pause.IsPaused());
    Frames(61);
    EXPECT_EQ(engine::Time::GetTimeScale(), scale);
    EXPECT_NEAR(engine::Time::TimeAsDouble() - stopped, 1.0, 0.05) << "and runs again on return";
    EXPECT_EQ(sound, (std::vector<bool>{true, false})) << "sound held once and let go once";

    // The pause flushed the save: a launch after a crash from here still has what was written before.
    Corvane::ResetForTests();
    Corvane::Init(m_dir.Path());
    EXPECT_EQ(Corvane::GetInt(SaveKeys::CURRENT_XP, 0), 42);
}

} // namespace
