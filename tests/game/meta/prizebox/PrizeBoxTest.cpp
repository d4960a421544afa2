// Prize boxes: which levels give keys, the amounts by chests opened and visits, and visits to the
// pop-up: chests opened per key, the cosmetic at its opening (or forced after visits without), the
// more-keys offer and its close button, collecting by hand and by itself.
#include "game/meta/MetaFixture.h"

#include "game/meta/cosmetics/PopUpCosmeticUnlock.h"
#include "game/meta/prizebox/PopUpPrizeBox.h"
#include "game/meta/prizebox/PrizeBoxCell.h"
#include "game/meta/prizebox/PrizeManager.h"
#include "game/persistence/store/SaveKeys.h"

using TQGameplay::PopUpPrizeBox;
using TQGameplay::PrizeManager;

namespace {

// Each test drives the real manager and pop-up through saved counters and simulated time: settings
// are loaded first, Open supplies the keys, Press opens chests, and the saved values are read back
// after the pop-up has gone.
class PrizeBoxTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        Settings(nlohmann::json::object());
        UseSettings({{"gameplaySettings",
                      {{"cosmeticSettings",
                        {{"cosmeticUnlockOrder", {"look_sunset", "look_forest", "look_royal"}}}}}}});
        m_looks = MakeCosmetics({{"m_purchasableCosmetics", nlohmann::json::array()}});
        m_prizes = PrizeManager::Instance();
    }
    // Every call starts again from the defaults below, so an override from an earlier call does
    // not carry over; a test must pass everything it wants changed in one call.
    void Settings(const nlohmann::json& prize) {
        nlohmann::json box = {{"enabled", true},
                              {"giveKeyEveryX", 3},
                              {"prizeOrder", {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
                              {"repeatLastXPrizeOrder", 2},
                              {"prizeOrderScalar", 1.0},
                              {"cosmeticUnlockOrder", {1}},
                              {"repeatLastCosmeticUnlockOrder", 1},
                              {"forceCosmeticAfterX", 2},
                              {"timeBeforeNoThanksAppears", 2500}};
        // The update replaces whole top-level entries: a shorter prizeOrder takes the place of all
        // ten amounts instead of overwriting the first few.
        box.update(prize);
        UseSettings({{"gameplaySettings", {{"prizeBoxSettings", box}}}});
    }
    // Sets the key count to exactly 3, whatever was saved before, so a test can open one visit
    // after another. Returns null when the manager refuses the flow.
    PopUpPrizeBox* Open() {
        Corvane::SetInt(SaveKeys::PRIZE_BOX_KEYS, 3);
        if (!m_prizes->TryDoUnlockFlow([this] { ++m_closed; })) {
            return nullptr;
        }
        Step();
        return m_world->FindObjectOfType<PopUpPrizeBox>();
    }
    // Opens chests in order and lets their openings play.
    void Press(PopUpPrizeBox* box, std::initializer_list<int> chests) {
        // The 0.8 s also passes after the last chest, so time limits in the tests start that much
        // after the final press. Tests that look at the moment of opening call OnPress directly
        // instead.
        for (int c : chests) {
            box->GetCell(c)->OnPress();
            Seconds(0.8f);
        }
    }
    // The cosmetic pop-up a top prize opens closes by itself after 2 s.
    void LetTheCosmeticGo() {
        StepUntil([this] { return !m_world->FindObjectOfType<TQGameplay::PopUpCosmeticUnlock>(); }, 3);
    }
    // The fallback of -1 tells a counter that was never written from one saved as 0.
    static int Saved(const char* key) { return Corvane::GetInt(key, -1); }

    TQGameplay::CosmeticManager* m_looks = nullptr;
    PrizeManager* m_prizes = nullptr;
    // Counts answers from the unlock flow: one when a visit ends, and also one when the flow is
    // refused for too few keys.
    int m_closed = 0;
};

TEST_F(PrizeBoxTest, KeysComeOnEveryThirdLevelButNotLevelZero) {
    // Level 0 is included because it divides evenly by 3 and still must give no key.
    for (int level = 0; level <= 9; ++level) {
        EXPECT_EQ(m_prizes->WillLevelGiveKey(level), level == 3 || level == 6 || level == 9) << level;
    }
    EXPECT_TRUE(m_prizes->TryGiveKey(6));
    EXPECT_FALSE(m_prizes->TryGiveKey(7));
    EXPECT_EQ(m_prizes->GetKeyCount(), 1);
    Settings({{"giveKeyEveryX", 0}});
    EXPECT_FALSE(m_prizes->WillLevelGiveKey(6)) << "0 gives no keys";
}

TEST_F(PrizeBoxTest, AmountsWrapOverTheLastEntriesAndGrowWithVisits) {
    Settings({{"prizeOrder", {10, 20, 30, 40, 50}}, {"repeatLastXPrizeOrder", 2}});
    // With five amounts and a repeat of 2, an index past the end steps back by 2 until it fits, so
    // later openings alternate between 40 and 50.
    EXPECT_EQ(m_prizes->GetWrappedPrize(7), 40) << "7 -> 5 -> 3";
    EXPECT_EQ(m_prizes->GetWrappedPrize(8), 50) << "8 -> 6 -> 4";
    EXPECT_EQ(m_prizes->GetWrappedPrize(-2), 10);
    // Two finished visits make this the third: 20 x 3 x 1.0 = 60.
    Corvane::SetInt(SaveKeys::VISITS_TO_PRIZE_BOX_SCREEN, 2);
    EXPECT_EQ(m_prizes->GetWrappedPrize(1), 60) << "three times the amount on the third visit";
    Settings({{"prizeOrderScalar", 0.5}, {"prizeOrder", {5, 7}}});
    // The visit counter has to go back to 0 first; left at 2, the first amount would be 5 x 3 x
    // 0.5 = 7.5 rather than 2.5.
    Corvane::SetInt(SaveKeys::VISITS_TO_PRIZE_BOX_SCREEN, 0);
    EXPECT_EQ(m_prizes->GetWrappedPrize(0), 2) << "2.5 rounds to the even neighbour";
    EXPECT_EQ(m_prizes->GetWrappedPrize(1), 4) << "3.5 too";
    // The scalar is back at its default of 1.0 here, which is why the last entry comes out as the
    // full 7.
    Settings({{"repeatLastXPrizeOrder", 0}, {"prizeOrder", {5, 7}}});
    EXPECT_EQ(m_prizes->GetWrappedPrize(30), 7) << "no repeat: the last entry stays";
    Settings({{"prizeOrder", nlohmann::json::array()}});
    EXPECT_EQ(m_prizes->GetWrappedPrize(3), 0);
}

TEST_F(PrizeBoxTest, OpeningNeedsThreeKeys) {
    Corvane::SetInt(SaveKeys::PRIZE_BOX_KEYS, 2);
    EXPECT_FALSE(m_prizes->TryDoUnlockFlow([this] { ++m_closed; }));
    EXPECT_EQ(m_closed, 1) << "no pop-up: the caller goes on at once";
    PopUpPrizeBox* box = Open();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(m_prizes->TryDoUnlockFlow([this] { ++m_closed; })) << "one at a time";
    EXPECT_EQ(m_closed, 1) << "and that refusal is not answered";
}

// One key a chest; the second opening holds the next look; a fourth press with no key does nothing;
// the offer comes once the openings have played and its close button two whole seconds later (2,500
// ms drops the half); collecting pays the coins and moves the counters on.
TEST_F(PrizeBoxTest, AVisitOpensAChestPerKeyAndCollectsCoinsAndTheLook) {
    PopUpPrizeBox* box = Open();
    ASSERT_NE(box, nullptr);
    engine::Handle<PopUpPrizeBox> handle(box);
    const std::int64_t before = Bank()->Money();
    // The amount follows the order of opening, not the chest's position: chest 4 is opened first
    // and gets the first entry, 10.
    Press(box, {4});
    EXPECT_EQ(box->GetCell(4)->GetPrizeValue(), 10);
    // Pressed directly, with no time passing, to show that the look is chosen and its pop-up
    // exists as soon as the press returns. The 1 in cosmeticUnlockOrder counts from zero, so it
    // means the second opening.
    box->GetCell(0)->OnPress();
    EXPECT_EQ(box->GetClientIDOfUnlock(), "look_sunset");
    EXPECT_NE(m_world->FindObjectOfType<TQGameplay::PopUpCosmeticUnlock>(), nullptr);
    LetTheCosmeticGo();
    EXPECT_FALSE(m_looks->HasUnlockedCosmetic("look_sunset")) << "shown, given only at the collect";
    // No time passes after this press either; with the wait in Press the last opening could
    // already have played before the offer is checked.
    box->GetCell(8)->OnPress();
    EXPECT_EQ(box->GetCell(8)->GetPrizeValue(), 30) << "the cosmetic took the second opening's place";
    box->GetCell(7)->OnPress();
    EXPECT_FALSE(box->GetCell(7)->IsOpen()) << "no key left";
    EXPECT_EQ(box->GetKeysLeft(), 0);
    EXPECT_FALSE(box->IsOfferShown()) << "not while the last opening plays";
    ASSERT_TRUE(StepUntil([&] { return box->IsOfferShown(); }, 1));
    // 1.9 s plus at most 0.3 s brackets the two-second mark, so a button that waited the full 2.5
    // s would fail here.
    Seconds(1.9f);
    EXPECT_FALSE(box->IsCloseButtonShown());
    ASSERT_TRUE(StepUntil([&] { return box->IsCloseButtonShown(); }, 0.3f));

    box->OnClosePrizePopUpPressed();
    ASSERT_TRUE(StepUntil([&] { return !handle; }, 1));
    // The first and third openings pay 10 + 30; the 20 whose place the look took is not paid.
    EXPECT_EQ(Bank()->Money() - before, 40);
    EXPECT_TRUE(m_looks->HasUnlockedCosmetic("look_sunset"));
    EXPECT_EQ(m_looks->GetEquippedCosmetic()->clientID, "look_sunset");
    // The opening that held the look counts too, so the index moves by three.
    EXPECT_EQ(Saved(SaveKeys::PRIZE_BOX_CURRENT_INDEX), 3);
    EXPECT_EQ(Saved(SaveKeys::VISITS_TO_PRIZE_BOX_SCREEN), 1);
    EXPECT_EQ(Saved(SaveKeys::VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC), 0);
    EXPECT_EQ(Saved(SaveKeys::PRIZE_BOX_KEYS), 0);
    EXPECT_EQ(m_closed, 1);
    Bank()->OnApplicationQuit();
    const auto earned = Events(TQGameplay::BaseBank::EARNED_EVENT);
    ASSERT_FALSE(earned.empty());
    EXPECT_EQ(earned.back()["string"]["0"], "prize_box");
    EXPECT_EQ(earned.back()["string"]["1"], "collect");
}

// Twice more keys, then the pop-up collects by itself 2 s after the last opening has played: nine
// chests at most.
TEST_F(PrizeBoxTest, AfterTwoMoreSetsOfKeysThePopUpCollectsByItself) {
    // No scheduled look and a threshold far out of reach keep all nine openings to coins, so no
    // cosmetic pop-up interrupts the timing.
    Settings({{"cosmeticUnlockOrder", nlohmann::json::array()}, {"forceCosmeticAfterX", 99}});
    PopUpPrizeBox* box = Open();
    engine::Handle<PopUpPrizeBox> handle(box);
    Press(box, {0, 1, 2});
    ASSERT_TRUE(StepUntil([&] { return box->IsOfferShown(); }, 1));
    box->OnMoreKeysPressed();
    // The offer has been up for less than two seconds, so it is taking the keys that brings the
    // close button, not the wait.
    EXPECT_TRUE(box->IsCloseButtonShown());
    Press(box, {3, 4, 5});
    box->OnMoreKeysPressed();
    Press(box, {6, 7, 8});
    box->OnMoreKeysPressed();
    EXPECT_EQ(box->GetExtraKeySets(), 2) << "a third set is not given";
    EXPECT_FALSE(box->IsOfferShown());
    // Together with the 0.8 s in Press this is 1.8 s after the last press, still short of the
    // automatic collect.
    Seconds(1.0f);
    EXPECT_TRUE(handle);
    ASSERT_TRUE(StepUntil([&] { return !handle; }, 2));
    EXPECT_EQ(Saved(SaveKeys::PRIZE_BOX_CURRENT_INDEX), 9);
    EXPECT_EQ(Saved(SaveKeys::VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC), 1);
}

// Two visits without a look: the third visit's first opening holds one, and only that one.
TEST_F(PrizeBoxTest, VisitsWithoutALookForceOneOnceOnTheNextVisit) {
    // Two visits of three chests cover openings 0 to 5, so a look placed at 7 cannot turn up in
    // either of them.
    Settings({{"cosmeticUnlockOrder", {7}}, {"forceCosmeticAfterX", 2}});
    for (int visit = 0; visit < 2; ++visit) {
        PopUpPrizeBox* box = Open();
        engine::Handle<PopUpPrizeBox> handle(box);
        Press(box, {0, 1, 2});
        EXPECT_TRUE(box->GetClientIDOfUnlock().empty());
        box->OnClosePrizePopUpPressed();
        // The pop-up must be gone before the next Open, since the manager refuses a second one
        // while the first is showing.
        ASSERT_TRUE(StepUntil([&] { return !handle; }, 1));
    }
    // The counter has now reached forceCosmeticAfterX, which makes the next visit the forced one.
    EXPECT_EQ(Saved(SaveKeys::VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC), 2);
    PopUpPrizeBox* box = Open();
    box->GetCell(0)->OnPress();
    EXPECT_EQ(box->GetCell(0)->GetPrizeValue(), PopUpPrizeBox::COSMETIC_VALUE);
    LetTheCosmeticGo();
    Press(box, {1, 2});
    // Coin amounts are above zero, which shows that the still unchanged visit counter does not
    // force a look on these openings as well.
    EXPECT_GT(box->GetCell(1)->GetPrizeValue(), 0);
    EXPECT_GT(box->GetCell(2)->GetPrizeValue(), 0);
}

} // namespace
