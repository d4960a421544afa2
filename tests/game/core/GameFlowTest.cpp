/*
 * Drives the stage flow end to end: main scene, intro, play, completion or game over, restart,
 * next stage. Each test loads the main scene through the fixture, steps frames until play has
 * started, and then calls the game manager, a screen or a developer command as a user action
 * would. Results are read from event counts, which add up from SetUp on, from the loaded scenes
 * and top screen, and from the saved counters. Tests on persistence drop the save layer's memory
 * and initialise it again on the same folder, so they see only what reached the disk.
 */
#include "FlowFixture.h"

#include "game/core/TimeController.h"
#include "game/core/levels/LevelManager.h"
#include "game/core/screens/FakeSplashScreen.h"
#include "game/core/screens/GameOverScreen.h"
#include "game/core/screens/GameScreen.h"
#include "game/core/screens/LevelCompleteScreen.h"
#include "game/core/screens/StageCompleteScreen.h"
#include "game/core/screens/StartScreen.h"
#include "game/machines/extensions/OilPipeExtension.h"
#include "game/persistence/records/HybridSaveManager.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/resources/GeneralPoolController.h"

#include "engine/core/Time.h"

#include <cmath>

namespace {

using Strings = std::vector<std::string>;

TEST_F(FlowFixture, FromTheMainSceneTheFirstStageLoadsThenTheIntroRunsThenPlayStarts) {
    StartMain();
    // No frame has run yet, so this screen must come up within the scene load itself.
    EXPECT_TRUE(TopIs<StartScreen>()) << "the start screen is up before anything has loaded";
    ASSERT_TRUE(RunUntilPlaying());
    // Half a second more of play, so that an event raised twice would show in the counts below.
    Frames(30);
    EXPECT_EQ(Count("LevelGeneratedEvent"), 1u);
    EXPECT_EQ(Count("IntroEvent"), 1u);
    EXPECT_EQ(Count("GameStarted"), 1u);
    EXPECT_EQ(m_events, (Strings{"LevelGeneratedEvent", "IntroEvent", "GameStarted"}));
    EXPECT_TRUE(Loaded("Desert_Stage1"));
    EXPECT_TRUE(TopIs<GameScreen>());
    EXPECT_EQ(TQUserInterface::ScreenManager::Instance()->GetScreenStackCount(), 1);
    EXPECT_EQ(m_world->FindObjectOfType<TQGameplay::FakeSplashScreen>(true), nullptr) << "the cover is gone";
    // The stage's time controller registered itself.
    ASSERT_NE(Game().GetTimeController(), nullptr);
    EXPECT_EQ(Game().GetTimeController()->GetGameObject()->GetScene()->GetName(), "Desert_Stage1");
    // And so did its pool of flying experience icons.
    ASSERT_NE(Game().GetGeneralPoolController(), nullptr);
    EXPECT_EQ(Game().GetGeneralPoolController()->GetGameObject()->GetScene()->GetName(), "Desert_Stage1");
}

// One row of the completion test: the stage to finish, the events expected in order, and the
// counters and record expected in the save afterwards.
struct CompletionCase {
    const char* name;
    int stage;
    bool last;
    Strings events;
    int levelAfter;
    int stageAfter;
    bool recordKept;
};

TEST_F(FlowFixture, StageCompletionAgainstTheLastStageOfALevel) {
    // Stages count from zero and level 0 has three: finishing stage 1 leads to level 0 stage 2,
    // while finishing stage 2 leads to level 1 stage 0.
    const CompletionCase cases[] = {
        {"first stage", 0, false, {"StageComplete"}, 0, 1, true},
        {"middle stage", 1, false, {"StageComplete"}, 0, 2, true},
        {"last stage", 2, true, {"LevelComplete", "StageComplete"}, 1, 0, false},
    };
    for (const CompletionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each row its own world. The data folder stays the same, so values flushed by an
        // earlier row are still on disk.
        TearDown();
        SetUp();
        StartMain(0, c.stage);
        ASSERT_TRUE(RunUntilPlaying());
        // SetUp does not empty this list, and loading the stage has just added its own events to
        // it.
        m_events.clear();
        // What listeners store while the events run must be in the flushed save.
        HybridSaveManager::SaveJsonUsingKey("pump_a", R"({"level":2})");
        auto store = [](const char* key) {
            return [key] { Corvane::SetInt(SaveKeys::LEVEL_DURATION, 7, key); };
        };
        // The address given to Bind identifies the subscription, which is why the unsubscribe
        // calls can pass an empty lambda. The two listeners use different addresses within the
        // same row.
        GameplayEvents::SubscribeLevelComplete(Delegate::Bind(&c, store("lc")));
        GameplayEvents::SubscribeStageComplete(Delegate::Bind(&c.events, store("sc")));

        Game().StageComplete();
        GameplayEvents::UnsubscribeLevelComplete(Delegate::Bind(&c, [] {}));
        GameplayEvents::UnsubscribeStageComplete(Delegate::Bind(&c.events, [] {}));

        EXPECT_EQ(m_events, c.events);
        EXPECT_EQ(c.last, TopIs<LevelCompleteScreen>());
        EXPECT_EQ(!c.last, TopIs<StageCompleteScreen>());
        EXPECT_TRUE(Loaded("Desert_Stage" + std::to_string(c.stage + 1))) << "the stage stays until restart";

        // A killed process keeps only what was flushed.
        Corvane::ResetForTests();
        Corvane::Init(m_dir.Path());
        EXPECT_EQ(Progress().CurrentLevel(), c.levelAfter);
        EXPECT_EQ(Progress().CurrentStage(), c.stageAfter);
        EXPECT_EQ(Corvane::GetInt(SaveKeys::LEVEL_DURATION, 0, "sc"), 7);
        // Only the last stage raises LevelComplete; for the other rows the key was never written
        // and the default 0 comes back.
        EXPECT_EQ(Corvane::GetInt(SaveKeys::LEVEL_DURATION, 0, "lc"), c.last ? 7 : 0);
        // Level 0 is named explicitly because the record was saved there, and after the last stage
        // the current level is already 1.
        EXPECT_EQ(!HybridSaveManager::GetSavedJsonFromKey("pump_a", 0).empty(), c.recordKept)
            << "a completed level's records are dropped";
    }
}

TEST_F(FlowFixture, CompletionAndRestartRunOncePerStage) {
    StartMain();
    ASSERT_TRUE(RunUntilPlaying());
    Game().StageComplete();
    // Called again with no frame between, while the stage is still loaded; the saved stage must
    // move from 0 to 1 and not to 2.
    Game().StageComplete();
    EXPECT_EQ(Count("StageComplete"), 1u);
    EXPECT_EQ(Progress().CurrentStage(), 1) << "a second completion skipped a stage";

    Game().Restart();
    Game().Restart();
    Game().StageComplete(); // nothing is loaded to complete
    EXPECT_EQ(Count("RestartedGame"), 1u);
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->IsLevelGenerated(); }));
    // Leaves time for a second load, if the repeated Restart had queued one, to show up in the
    // counts.
    Frames(5);
    EXPECT_EQ(Count("LevelGeneratedEvent"), 2u) << "the next stage loaded twice";
    EXPECT_EQ(Count("StageComplete"), 1u);
    EXPECT_EQ(Progress().CurrentStage(), 1);
    std::vector<TimeController*> controllers;
    m_world->FindObjectsOfType(controllers);
    // A stage loaded twice, or an old one left behind, would bring a second controller.
    EXPECT_EQ(controllers.size(), 1u);
}

TEST_F(FlowFixture, TheStageCompleteButtonLoadsTheNextStageAndUnloadsTheLast) {
    StartMain();
    ASSERT_TRUE(RunUntilPlaying());
    Game().StageComplete();
    Frames(2);
    ASSERT_TRUE(DevCommands::PressStageCompleteButton());
    EXPECT_TRUE(TopIs<StartScreen>());
    EXPECT_FALSE(DevCommands::PressStageCompleteButton()) << "that screen is gone";
    ASSERT_TRUE(RunUntil([this] { return Loaded("Desert_Stage2"); }));
    EXPECT_FALSE(Loaded("Desert_Stage1"));
    // The key counts level and stage from zero, while the scene name counts stages from one: l0s1
    // is Desert_Stage2.
    EXPECT_EQ(LevelManager::Instance()->GetLoadedScenarioKey(), "l0s1");
    ASSERT_TRUE(RunUntilPlaying());
    EXPECT_EQ(Count("IntroEvent"), 2u);
    EXPECT_EQ(Count("GameStarted"), 2u);
    // Counted afresh after the restart: the new stage's deposits only.
    std::vector<OilPipeExtension*> deposits;
    m_world->FindObjectsOfType(deposits);
    EXPECT_EQ(Game().GetOilDepositQuantity(), static_cast<int>(deposits.size()));
}

// Without the progression map the level-complete screen goes on by itself, into the next level.
TEST_F(FlowFixture, ALevelsLastStageGoesOnToTheNextLevel) {
    StartMain(0, 2);
    ASSERT_TRUE(RunUntilPlaying());
    Game().StageComplete();
    ASSERT_TRUE(TopIs<LevelCompleteScreen>());
    ASSERT_TRUE(RunUntil([this] { return Loaded("Snow_Stage1"); }));
    EXPECT_FALSE(Loaded("Desert_Stage3"));
    ASSERT_TRUE(RunUntilPlaying());
    // No button was pressed, so this single restart came from the screen itself.
    EXPECT_EQ(Count("RestartedGame"), 1u);
}

TEST_F(FlowFixture, GameOverReturnsToTheStartScreenOverTheSameStage) {
    StartMain();
    ASSERT_TRUE(RunUntilPlaying());
    Game().GameOver();
    ASSERT_TRUE(TopIs<GameOverScreen>());
    dynamic_cast<GameOverScreen*>(Top())->ResetGame();
    ASSERT_TRUE(TopIs<StartScreen>());
    // The second start comes after a new intro on the stage that is still loaded.
    ASSERT_TRUE(RunUntil([] { return Count("GameStarted") == 2; }));
    EXPECT_EQ(Count("LevelGeneratedEvent"), 1u) << "nothing was reloaded";
    EXPECT_EQ(Count("IntroEvent"), 2u);
    EXPECT_TRUE(Loaded("Desert_Stage1"));
}

// As the app runs it with --complete-stages, with and without a player to start play.
TEST_F(FlowFixture, AutoCompleteRunsStagesThroughToTheNextLevel) {
    for (bool player : {true, false}) {
        SCOPED_TRACE(player ? "with a player" : "without a player");
        TearDown();
        SetUp();
        m_playerStartsPlay = player;
        // Must follow SetUp, which sets the number back to 0.
        DevCommands::SetAutoCompleteStages(4);
        StartMain();
        // Four stages need more than the default 1200 frames; 3000 frames are 50 seconds at 60 a
        // second.
        ASSERT_TRUE(RunUntil([] { return DevCommands::GetAutoCompleteStagesLeft() == 0; }, 3000));
        ASSERT_TRUE(RunUntil([] { return Count("IntroEvent") == 5; }));
        // Starting at level 0 stage 0, three completions finish level 0 and the fourth finishes
        // level 1 stage 0, which leaves level 1 stage 1. With the first load that makes five
        // intros.
        EXPECT_EQ(Count("StageComplete"), 4u);
        EXPECT_EQ(Count("LevelComplete"), 1u);
        // Every stage has its own player, which starts it either way.
        EXPECT_EQ(Count("GameStarted"), 5u);
        EXPECT_EQ(Progress().CurrentLevel(), 1);
        EXPECT_EQ(Progress().CurrentStage(), 1);
        EXPECT_TRUE(Loaded("Snow_Stage2"));
        EXPECT_FALSE(Loaded("Snow_Stage1"));
    }
}

TEST_F(FlowFixture, TheDebugKeyCompletesTheStageOnTheNextFrame) {
    StartMain();
    ASSERT_TRUE(RunUntilPlaying());
    DevCommands::RequestCompleteStage();
    // The request only takes effect when a frame runs.
    EXPECT_EQ(Count("StageComplete"), 0u);
    Frames(1);
    EXPECT_EQ(Count("StageComplete"), 1u);
    EXPECT_TRUE(TopIs<StageCompleteScreen>());
}

TEST_F(FlowFixture, LevelTimeCountsRoundedGameTimeAndIsAddedToTheSavedSumAtQuit) {
    double startedAt = -1;
    GameplayEvents::SubscribeGameStarted(
        Delegate::Bind(&startedAt, [&] { startedAt = engine::Time::TimeAsDouble(); }));
    StartMain();
    ASSERT_TRUE(RunUntilPlaying());
    GameplayEvents::UnsubscribeGameStarted(Delegate::Bind(&startedAt, [] {}));
    Frames(150);
    const double now = engine::Time::TimeAsDouble();
    // Both ends are rounded before subtracting, so the 2.5 seconds played can count as 2 or 3:
    // from 1.2 to 3.7 gives 4 - 1 = 3, from 1.6 to 4.1 gives 4 - 2 = 2.
    EXPECT_EQ(Game().GetLevelTime(), static_cast<int>(std::nearbyint(now) - std::nearbyint(startedAt)));
    const int before = Game().GetLevelTime();
    engine::Time::SetTimeScale(0);
    Frames(120);
    EXPECT_EQ(Game().GetLevelTime(), before) << "stopped time is not play time";
    engine::Time::SetTimeScale(1);

    // Stands for the sum of earlier sessions. No frame runs before the quit, so the level time
    // added is still the one in before: with 2 seconds played the save holds 42.
    Corvane::SetInt(SaveKeys::LEVEL_DURATION, 40, "0");
    m_world->BroadcastApplicationQuit();
    Corvane::ResetForTests(); // the quit handler flushed by itself
    Corvane::Init(m_dir.Path());
    EXPECT_EQ(Corvane::GetInt(SaveKeys::LEVEL_DURATION, 0, "0"), 40 + before);
}

} // namespace
