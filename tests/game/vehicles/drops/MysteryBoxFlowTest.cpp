#include "game/vehicles/drops/DropsFixture.h"

#include "game/services/AdService.h"
#include "game/vehicles/drops/MysteryBoxDroppable.h"

using namespace dropstest;

namespace {

class MysteryBoxFlowTest : public DropsFixture {
protected:
    void SetUp() override {
        DropsFixture::SetUp();
        Arrange();
    }
    void Arrange() {
        m_rewardController = MakeRewards();
        m_controller = MakeController("Prefabs/Drops/MysteryBox", {{0, 0, 0}});
        m_player = SpawnPlayer({0, 0, -8});
    }
    // Drops a box, walks the player into it and waits for the reel to stop; null when no pop-up came.
    PopUpMysteryBox* OpenBox() {
        m_opened = 0;
        m_box = dynamic_cast<MysteryBoxDroppable*>(m_controller->DropNewPackage([this] { ++m_opened; }));
        EXPECT_TRUE(m_box);
        Seconds(LANDING_SECONDS);
        MoveTo(m_player, ZoneOf(m_box.Get()));
        StepUntil([this] { return OpenPopUp(*m_world) && OpenPopUp(*m_world)->IsOfferShown(); }, 8);
        return OpenPopUp(*m_world);
    }
    // Leaves the vanished box behind, ready for the next one.
    void Finish() {
        MoveTo(m_player, {0, 0, -8});
        StepUntil([this] { return !m_box && m_controller->CanDrop(); }, 3);
        EXPECT_EQ(m_opened, 1) << "the station hears of each box once";
        // A ride's get-on may still be playing as the box goes.
        EXPECT_TRUE(StepUntil([this] { return m_player->CanMove(); }, 1));
    }
    void Claim() {
        PopUpMysteryBox* popUp = OpenBox();
        ASSERT_NE(popUp, nullptr);
        EXPECT_TRUE(popUp->PressClaimButton());
        Finish();
    }
    int Index() const { return m_rewardController->GetWrappedUnlockIndex(); }

    RewardController* m_rewardController = nullptr;
    PackageDropController* m_controller = nullptr;
    Player* m_player = nullptr;
    engine::Handle<MysteryBoxDroppable> m_box;
    int m_opened = 0;
};

// The boxes offer the rotation in order; a declined box leaves it where it was, and the place in it
// survives a quit.
TEST_F(MysteryBoxFlowTest, TheRotationGoesRoundOverSeveralBoxesAndCarriesOnAfterARelaunch) {
    const std::vector<std::string>& order = Settings().gushwellSettings.mysteryBoxSettings.rewardOrder;
    ASSERT_GE(order.size(), 4u);
    ASSERT_EQ(m_rewardController->GetRotation().size(), order.size()) << "every id of the order is authored";
    ASSERT_EQ(m_rewardController->GetRotation()[0].rewardType, MB::HOVERBOARD);
    ASSERT_EQ(m_rewardController->GetRotation()[1].rewardType, MB::PRODUCTION);
    ASSERT_EQ(m_rewardController->GetRotation()[2].rewardType, MB::SEGWAY);

    Claim();
    Claim();
    EXPECT_EQ(m_rewards, (std::vector<MB>{MB::HOVERBOARD, MB::PRODUCTION}));
    EXPECT_EQ(Index(), 2);

    // Declined: the same reward comes round again.
    PopUpMysteryBox* popUp = OpenBox();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(m_box->GetActiveReward()->rewardType, MB::SEGWAY);
    ASSERT_TRUE(StepUntil([popUp] { return popUp->IsCloseButtonShown(); },
                          PopUpMysteryBox::CLOSE_BUTTON_SHOW_DELAY / 1000.0f + 0.1f));
    popUp->ClosePopUp();
    Finish();
    EXPECT_EQ(m_rewards.size(), 2u);
    EXPECT_EQ(Index(), 2);

    Relaunch();
    Arrange();
    EXPECT_EQ(Index(), 2) << "read back from the save";
    Claim();
    EXPECT_EQ(m_rewards.back(), MB::SEGWAY);
    EXPECT_EQ(Index(), 3);
}

// With no video to watch the box still opens and shows its reward, but there is nothing to claim: the
// player closes it, is let go, gets nothing, and the same reward waits in the next box.
TEST_F(MysteryBoxFlowTest, WithoutAVideoTheBoxGivesNothingAndLeavesNothingHeld) {
    Trellis::Ads()->SetAvailability(false, true);
    m_box = dynamic_cast<MysteryBoxDroppable*>(m_controller->DropNewPackage([this] { ++m_opened; }));
    ASSERT_TRUE(m_box);
    Seconds(LANDING_SECONDS);
    MoveTo(m_player, ZoneOf(m_box.Get()));
    ASSERT_TRUE(
        StepUntil([this] { return OpenPopUp(*m_world) && OpenPopUp(*m_world)->IsCloseButtonShown(); }, 10));
    PopUpMysteryBox* popUp = OpenPopUp(*m_world);
    EXPECT_FALSE(popUp->IsOfferShown());
    EXPECT_FALSE(m_player->CanMove()) << "held while the pop-up is up";
    EXPECT_FALSE(popUp->PressClaimButton());
    popUp->ClosePopUp();
    Finish();
    EXPECT_TRUE(m_rewards.empty());
    EXPECT_EQ(Index(), 0);
    EXPECT_EQ(TQCore::UI::PopUpBase::NumPopupsActive(), 0);
    EXPECT_EQ(OpenPopUp(*m_world), nullptr);
}

TEST_F(MysteryBoxFlowTest, WithoutAPopUpTheBoxGivesNothingAndLetsThePlayerGo) {
    engine::Destroy(m_world->FindObjectOfType<TQCore::UI::ServiceCanvas>()->GetGameObject());
    Step();
    EXPECT_EQ(OpenBox(), nullptr);
    Finish();
    EXPECT_TRUE(m_rewards.empty());
    EXPECT_EQ(Index(), 0);
}

} // namespace
