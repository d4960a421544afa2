// The pilot at a rank-up: it buys an offer through the offer's button instead of closing the pop-up,
// carry first while everything is worth the same.
#include "game/core/FlowFixture.h"

#include "game/devtools/pilot/Pilot.h"
#include "game/economy/levelup/LevelUpKeyController.h"
#include "game/economy/levelup/LevelUpPopUp.h"
#include "game/services/PopUpBase.h"

namespace {

using PurchaseType = GameEnums::LevelUpPurchaseType;

class PilotLevelUpChoiceTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        StartMain();
        Pilot::Install({});
    }
    void TearDown() override {
        engine::Input::Reset();
        FlowFixture::TearDown();
    }
};

TEST_F(PilotLevelUpChoiceTest, AnswersARankUpWithAPurchaseCarryFirst) {
    ASSERT_TRUE(RunUntilPlaying());
    GameplayEvents::SendIncreaseLevelProgressBarEvent(1000, {});
    ASSERT_TRUE(RunUntil([this] { return m_world->FindObjectOfType<LevelUpPopUp>() != nullptr; }, 60));
    ASSERT_TRUE(RunUntil([] { return Count("LevelUpUpgradePurchasedEvent") >= 3; }, 900));
    // Each pop-up takes the type bought least: carry, then speed, then production.
    EXPECT_EQ(LevelUpKeyController::GetPurchaseLevel(PurchaseType::CARRY), 1);
    EXPECT_EQ(LevelUpKeyController::GetPurchaseLevel(PurchaseType::SPEED), 1);
    EXPECT_EQ(LevelUpKeyController::GetPurchaseLevel(PurchaseType::PRODUCTION), 1);
    EXPECT_FALSE(Pilot::HasGivenUp());
}

} // namespace
