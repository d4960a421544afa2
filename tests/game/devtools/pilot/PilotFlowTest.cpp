// The pilot among the game's screens: it leaves the start screen to the game, closes a pop-up that
// holds play, and presses the stage-complete button so the next stage loads.
#include "game/core/FlowFixture.h"

#include "game/core/screens/StageCompleteScreen.h"
#include "game/devtools/pilot/Pilot.h"
#include "game/services/PopUpBase.h"

namespace {

class PilotFlowTest : public FlowFixture {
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

TEST_F(PilotFlowTest, ClosesAPopUpThatHoldsPlay) {
    ASSERT_TRUE(RunUntilPlaying());
    auto* popUp = TQCore::UI::PopUpBase::ShowPopup<TQCore::UI::PopUpBase>("Prefabs/Popups/PopUpSettings");
    ASSERT_NE(popUp, nullptr);
    ASSERT_TRUE(TQCore::UI::PopUpBase::IsTherePopupActive());
    Frames(10);
    EXPECT_TRUE(TQCore::UI::PopUpBase::IsTherePopupActive()) << "read before it is closed";
    EXPECT_EQ(engine::Input::GetSteering().Length(), 0.0f) << "no walking under a pop-up";
    EXPECT_TRUE(RunUntil([] { return !TQCore::UI::PopUpBase::IsTherePopupActive(); }, 120));
}

TEST_F(PilotFlowTest, PressesTheStageCompleteButton) {
    ASSERT_TRUE(RunUntilPlaying());
    Game().StageComplete();
    Frames(2);
    ASSERT_TRUE(TopIs<StageCompleteScreen>());
    ASSERT_TRUE(RunUntil([this] { return Loaded("Desert_Stage2"); }, 240));
    EXPECT_FALSE(Pilot::HasGivenUp());
}

} // namespace
