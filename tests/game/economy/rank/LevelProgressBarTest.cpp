/*
 * Drives the rank bar frame by frame and checks how earned points turn into fill, saved progress,
 * pop-ups and the next rank. Each test makes a bar with MakeBar, feeds it through Earn and steps
 * frames until the fill settles or the pop-up opens; Buy then closes the pop-up and lets the owed
 * points run on into the next rank. What must outlast a bar sits in the Corvane store, so some
 * tests seed its keys before MakeBar, and some read them back or go through a Restart.
 */
#include "game/economy/rank/LevelProgressBar.h"

#include "game/economy/levelup/LevelUpKeyController.h"
#include "game/economy/rank/RankFixture.h"
#include "game/persistence/store/SaveKeys.h"

namespace {

using Keys = LevelUpKeyController;

// The default of -1 tells a key that was never written from a saved 0, which is a valid amount.
float SavedPoints() {
    return Corvane::GetFloat(SaveKeys::KEY_LEVEL_PROGRESS_BAR_FILL_AMOUNT, -1);
}
int SavedRank() {
    return Corvane::GetInt(SaveKeys::KEY_LEVEL_PROGRESS_BAR_LEVEL_NUMBER, -1);
}

using LevelProgressBarTest = RankFixture;

TEST_F(LevelProgressBarTest, TheFillIsPointsOverTheCapacityOfTheRank) {
    struct Case {
        int rank;
        float earned;
        float capacity;
        float fill;
    };
    for (const Case& c : {Case{1, 12, 30, 0.4f}, Case{3, 25, 50, 0.5f}, Case{2, 0, 40, 0}}) {
        SCOPED_TRACE(c.rank);
        // Rank and points go into the store before MakeBar, since a new bar starts from what is
        // saved there. Zeroing the points keeps one case's earnings out of the next: 25 at rank 3
        // would otherwise show up in the rank 2 case.
        Corvane::SetInt(SaveKeys::KEY_LEVEL_PROGRESS_BAR_LEVEL_NUMBER, c.rank);
        Corvane::SetFloat(SaveKeys::KEY_LEVEL_PROGRESS_BAR_FILL_AMOUNT, 0);
        NewWorld();
        LevelProgressBar* bar = MakeBar();
        ASSERT_NE(bar, nullptr);
        EXPECT_FLOAT_EQ(bar->GetMaxAmount(), c.capacity);
        Earn(c.earned);
        Step(40);
        EXPECT_FALSE(bar->IsFilling());
        EXPECT_NEAR(bar->GetFillFraction(), c.fill, 1e-5f);
        EXPECT_NEAR(SavedPoints(), c.earned, 1e-4f);
    }
    EXPECT_EQ(m_opened, 0);
}

// 20 points on 25 of 30: the pop-up opens on the first frame that reaches 30, a little under 15 points
// are owed, and after a purchase the next rank fills from 0 by what was owed.
TEST_F(LevelProgressBarTest, FillingPastFullOpensThePopUpAndTheRestGoesToTheNextRank) {
    Corvane::SetFloat(SaveKeys::KEY_LEVEL_PROGRESS_BAR_FILL_AMOUNT, 25);
    LevelProgressBar* bar = MakeBar();
    EXPECT_NEAR(bar->GetFillFraction(), 25.0f / 30.0f, 1e-5f);
    Earn(20);
    ASSERT_TRUE(RunUntil([&] { return bar->IsPopUpShown(); }, 40));
    EXPECT_EQ(m_opened, 1);
    EXPECT_NE(PopUp(), nullptr);
    EXPECT_FLOAT_EQ(bar->GetFillFraction(), 1.0f);
    EXPECT_FLOAT_EQ(SavedPoints(), 30);
    const float owed = bar->GetFillAddition();
    EXPECT_GT(owed, 14.0f);
    EXPECT_LT(owed, 15.0f);

    Earn(3); // while the pop-up is open: added afterwards
    EXPECT_FLOAT_EQ(bar->GetFillAddition(), owed + 3);
    ASSERT_TRUE(Buy(PurchaseType::CARRY));
    EXPECT_EQ(SavedRank(), 2);
    EXPECT_EQ(m_closed, 1);
    EXPECT_FALSE(bar->IsPopUpShown());
    Step(40);
    // With 14.8 owed, for example, the 3 earned meanwhile make 17.8, under the 40 of rank 2, so
    // this fill settles without a second pop-up.
    EXPECT_NEAR(bar->GetCurrentAmount(), owed + 3, 1e-3f);
    EXPECT_NEAR(SavedPoints(), owed + 3, 1e-3f);
    EXPECT_FLOAT_EQ(bar->GetMaxAmount(), 40);
}

TEST_F(LevelProgressBarTest, OneDeliveryWorthSeveralRanksOpensThePopUpOncePerRank) {
    LevelProgressBar* bar = MakeBar();
    Earn(100); // ranks of 30 and 40, then some of 50
    for (int rank = 1; rank <= 2; ++rank) {
        SCOPED_TRACE(rank);
        // Nothing is earned between the rounds: the nearly 70 points left over from rank 1 must
        // fill rank 2 by themselves.
        ASSERT_TRUE(RunUntil([&] { return bar->IsPopUpShown(); }, 40));
        ASSERT_TRUE(Buy(PurchaseType::SPEED));
        EXPECT_EQ(SavedRank(), rank + 1);
    }
    Step(40);
    EXPECT_EQ(m_opened, 2);
    EXPECT_FALSE(bar->IsPopUpShown());
    // Less than a frame's worth is lost each time the bar fills.
    EXPECT_GT(bar->GetCurrentAmount(), 25.0f);
    // 100 less 30 and 40 leaves 30, so more than that would mean points were counted twice.
    EXPECT_LE(bar->GetCurrentAmount(), 30.0f);
}

TEST_F(LevelProgressBarTest, PointsEarnedDuringAFillRestartItFromWhereItWas) {
    LevelProgressBar* bar = MakeBar();
    Earn(10);
    Step(15);
    const float reached = bar->GetCurrentAmount();
    // The wide range proves that the fill is under way, so the next earning really interrupts it,
    // without tying the test to the exact speed curve.
    EXPECT_GT(reached, 2.0f);
    EXPECT_LT(reached, 8.0f);
    Earn(6);
    EXPECT_FLOAT_EQ(SavedPoints(), reached) << "the interrupted fill saves what it reached";
    Step(1);
    EXPECT_GE(bar->GetCurrentAmount(), reached);
    Step(40);
    // The target is 10 + 6, not the reached amount plus 6: the part of the first earning still to
    // be filled must survive the interruption.
    EXPECT_NEAR(bar->GetCurrentAmount(), 16, 1e-4f);
}

TEST_F(LevelProgressBarTest, AFullVehicleKeepsAFullBarFullWithoutAPopUp) {
    LevelProgressBar* bar = MakeBar();
    GameplayEvents::SendVehicleFullEvent();
    Earn(40);
    Step(40);
    EXPECT_FLOAT_EQ(bar->GetFillFraction(), 1.0f);
    Earn(5);
    GameplayEvents::SendFinishedIntroEvent();
    Step(5);
    EXPECT_EQ(m_opened, 0);
    EXPECT_EQ(PopUp(), nullptr);
    // Kept for the next stage, whose first earning opens the pop-up.
    EXPECT_FLOAT_EQ(SavedPoints(), 30);
    Restart();
    LevelProgressBar* next = MakeBar();
    EXPECT_FLOAT_EQ(next->GetFillFraction(), 1.0f);
    // A single point is enough because the bar is already full, and the pop-up is expected with no
    // Step in between.
    Earn(1);
    EXPECT_TRUE(next->IsPopUpShown());
    EXPECT_EQ(m_opened, 1);
}

TEST_F(LevelProgressBarTest, TheLastSpeedOrCarryPurchaseMakesItMaxRankAndPointsStopCounting) {
    // Carry is at its maximum already; the speed purchase bought now is the last one.
    Corvane::SetInt(SaveKeys::KEY_LEVEL_UP_PURCHASE_LEVEL_CARRY, 2);
    Corvane::SetBool(SaveKeys::KEY_LEVEL_UP_PURCHASE_LEVEL_CARRY_MAX, true);
    Corvane::SetInt(SaveKeys::KEY_LEVEL_UP_PURCHASE_LEVEL_SPEED, 4);
    Corvane::SetInt(SaveKeys::KEY_LEVEL_PROGRESS_BAR_LEVEL_NUMBER, 7);
    LevelProgressBar* bar = MakeBar();
    // Carry at its maximum is not enough while speed has 4 of its 5 purchases. Production is left
    // alone here, as it has no say in the maximum rank.
    EXPECT_FALSE(LevelProgressBar::IsMaxLevel());
    Earn(90);
    ASSERT_TRUE(RunUntil([&] { return bar->IsPopUpShown(); }, 40));
    ASSERT_TRUE(Buy(PurchaseType::SPEED));
    EXPECT_TRUE(LevelProgressBar::IsMaxLevel());
    EXPECT_EQ(bar->GetFillFraction(), 1.0f);
    Earn(50);
    Step(40);
    EXPECT_EQ(m_opened, 1);

    // A later start shows the top rank full.
    Restart();
    LevelProgressBar* next = MakeBar();
    EXPECT_EQ(next->GetLevelText(), LevelProgressBar::TEXT_LEVEL_MAX);
    EXPECT_FLOAT_EQ(next->GetFillFraction(), 1.0f);
}

TEST_F(LevelProgressBarTest, RankProgressAndPurchasesSurviveAQuit) {
    LevelProgressBar* bar = MakeBar();
    // One point more than rank 1 holds, so that a remainder of under 1 point is left to start rank
    // 2 above zero.
    Earn(31);
    ASSERT_TRUE(RunUntil([&] { return bar->IsPopUpShown(); }, 40));
    ASSERT_TRUE(Buy(PurchaseType::CARRY));
    Step(40);
    const float points = bar->GetCurrentAmount();
    EXPECT_GT(points, 0.0f);
    // A fill cut short by the quit keeps what it had reached.
    Earn(8);
    Step(10);
    const float reached = bar->GetCurrentAmount();
    EXPECT_GT(reached, points);

    Restart();
    LevelProgressBar* next = MakeBar();
    EXPECT_EQ(LevelProgressBar::GetLevel(), 2);
    EXPECT_NEAR(next->GetCurrentAmount(), reached, 1e-3f);
    EXPECT_EQ(Keys::GetPurchaseLevel(PurchaseType::CARRY), 1);
    EXPECT_EQ(Corvane::GetInt(SaveKeys::PLAYER_ADDITIONAL_CAPACITY, 0), 0)
        << "no bag in this world heard the purchase";
    EXPECT_EQ(Keys::GetCurrentRV(), PurchaseType::CARRY);
    EXPECT_EQ(next->GetLevelText(), "Rank 2");
}

TEST_F(LevelProgressBarTest, APopUpThatCannotOpenDoesNotHoldThePlayer) {
    NewWorld(false); // no service canvas
    LevelProgressBar* bar = MakeBar();
    Earn(35);
    Step(40);
    EXPECT_EQ(m_opened, 0);
    // The shown flag must stay off when opening fails, and the rank stays at 1 because it rises
    // with a purchase, not with a full bar.
    EXPECT_FALSE(bar->IsPopUpShown());
    EXPECT_EQ(LevelProgressBar::GetLevel(), 1);
}

} // namespace
