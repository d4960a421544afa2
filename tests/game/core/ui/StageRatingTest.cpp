// The stage-complete card rates the stage's time against its par, and shows no stars without a par.
#include "game/core/ui/StageRating.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/FlowFixture.h"
#include "game/core/screens/StageCompleteScreen.h"
#include "game/persistence/Corvane.h"

#include <gtest/gtest.h>

namespace {

using TQUserInterface::StageRating;

TEST(StageRating, StarsAndCaptionFollowTheTimeAgainstPar) {
    struct Case {
        int seconds, par, stars;
        const char* caption;
    };
    const Case cases[] = {
        {0, 180, 3, "TIME 0:00   PAR 3:00"},
        {180, 180, 3, "TIME 3:00   PAR 3:00"},
        {181, 180, 2, "TIME 3:01   PAR 3:00"},
        {270, 180, 2, "TIME 4:30   PAR 3:00"},
        {271, 180, 1, "TIME 4:31   PAR 3:00"},
        {600, 180, 1, "TIME 10:00   PAR 3:00"},
        {65, 0, 0, "TIME 1:05"},
        {-5, 60, 3, "TIME 0:00   PAR 1:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(StageRating::StarsFor(c.seconds, c.par), c.stars);
        EXPECT_EQ(StageRating::Caption(c.seconds, c.par), c.caption);
    }
}

// The shipped card: the first desert stage has a par of three minutes, so a quick finish earns all
// three stars and the card says so; the stars not earned are hidden, and no par hides them all.
TEST_F(FlowFixture, TheStageCompleteCardRatesTheStageJustPlayed) {
    StartMain(0, 0);
    ASSERT_TRUE(RunUntilPlaying());
    Frames(60 * 4);
    Game().StageComplete();
    ASSERT_TRUE(RunUntil([] { return TopIs<StageCompleteScreen>(); }, 10));
    Frames(2);
    auto* rating = m_world->FindObjectOfType<StageRating>();
    ASSERT_NE(rating, nullptr);
    EXPECT_EQ(rating->GetShownStars(), 3);
    engine::GameObject* third = m_world->Find("Star2");
    engine::GameObject* stars = m_world->Find("Stars");
    ASSERT_TRUE(third && stars);
    EXPECT_TRUE(third->IsActiveSelf());

    rating->Show(200, 180);
    EXPECT_EQ(rating->GetShownStars(), 2);
    EXPECT_FALSE(third->IsActiveSelf());
    rating->Show(200, 0);
    EXPECT_FALSE(stars->IsActiveSelf());
}

// The card's time is the stage's whole play time: a quit and a relaunch in the middle of the stage
// carries on from the time the save kept, and the next stage's clock starts from nothing.
TEST_F(FlowFixture, TheStagesPlayTimeCarriesOnAcrossARelaunch) {
    StartMain(0, 0);
    ASSERT_TRUE(RunUntilPlaying());
    Frames(60 * 8);
    const int first = Game().GetStagePlayTime();
    EXPECT_NEAR(first, 8, 1);

    m_world.reset();
    Corvane::Shutdown();
    Corvane::Init(m_dir.Path());
    m_world = std::make_unique<engine::World>();
    m_world->GetScenes().LoadSceneNow("Main"); // at the saved level and stage
    ASSERT_TRUE(RunUntilPlaying());
    EXPECT_EQ(Game().GetStagePlayTime(), first);
    Frames(60 * 4);
    Game().StageComplete();
    const int total = Game().GetStagePlayTime();
    EXPECT_NEAR(total, first + 4, 1);
    ASSERT_TRUE(RunUntil([] { return TopIs<StageCompleteScreen>(); }, 10));
    Frames(60);
    EXPECT_EQ(Game().GetStagePlayTime(), total) << "the clock stops with the stage";
    engine::GameObject* time = m_world->Find("Time");
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->GetComponent<engine::ui::Text>()->GetText(), StageRating::Caption(total, 180));

    Game().Restart();
    ASSERT_TRUE(RunUntilPlaying());
    EXPECT_LE(Game().GetStagePlayTime(), 1) << "the second stage";
}

} // namespace
