#include "game/vehicles/drops/DropsFixture.h"

#include "engine/core/ObjectBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/meta/mysterybox/SlotMachineScroller.h"
#include "game/services/AdService.h"

#include <nlohmann/json.hpp>

using namespace dropstest;

namespace {

class PopUpMysteryBoxTest : public DropsFixture {
protected:
    void SetUp() override {
        DropsFixture::SetUp();
        m_rewardController = MakeRewards();
    }
    // The authored pop-up with some fields replaced, before its Config.
    PopUpMysteryBox* Show(const nlohmann::json& overrides = nlohmann::json::object()) {
        nlohmann::json node = {{"template", MysteryBoxDroppable_POPUP}, {"overrides", overrides}};
        engine::ObjectBuilder builder("test");
        engine::GameObject* go = builder.Build(node, nullptr, nullptr);
        return TQCore::UI::PopUpBase::InitialisePopup<PopUpMysteryBox>(go);
    }
    // Configures for the rotation entry at `index`; the callback's answers go to m_answers.
    void Config(PopUpMysteryBox* popUp, int index) {
        Corvane::SetInt(SaveKeys::REWARD_INDEX, index);
        m_rewardController->BuildRotation();
        popUp->Config(*m_rewardController->GetNextReward(),
                      [this](bool watched) { m_answers.push_back(watched); });
    }
    static bool Stopped(PopUpMysteryBox* popUp) { return popUp->GetScroller()->HasStopped(); }

    static constexpr const char* MysteryBoxDroppable_POPUP = "Prefabs/Popups/PopUpMysteryBox";
    RewardController* m_rewardController = nullptr;
    std::vector<bool> m_answers;
};

// Whatever order the reel was shuffled into, it settles with the chosen reward at the centre of its
// view, and only then offers it.
TEST_F(PopUpMysteryBoxTest, TheReelLandsOnTheChosenRewardWhateverItsShuffle) {
    const std::vector<engine::TemplateRef> pictures = m_rewardController->GetRewardSpritesInOrder();
    ASSERT_GE(pictures.size(), 5u);
    for (std::uint64_t seed : {1ull, 7ull, 1234ull}) {
        for (int target = 0; target < static_cast<int>(pictures.size()); ++target) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", reward " + std::to_string(target));
            PopUpMysteryBox* popUp = Show();
            ASSERT_NE(popUp, nullptr);
            popUp->GetScroller()->SetRandomSeed(seed);
            Config(popUp, target);
            EXPECT_FALSE(popUp->IsOfferShown()) << "nothing to claim while the reel spins";
            ASSERT_TRUE(StepUntil([popUp] { return Stopped(popUp); }, 6));
            SlotMachineScroller* reel = popUp->GetScroller();
            EXPECT_GT(reel->GetRecycleCount(), 0) << "it went round";
            EXPECT_EQ(reel->GetLandedPicture(), pictures[static_cast<size_t>(target)].path);
            EXPECT_TRUE(popUp->IsOfferShown());
            Step(2);
            auto* view = reel->GetGameObject()->GetComponentInChildren<engine::ui::ScrollRect>();
            EXPECT_NEAR(reel->GetLandedElement()->GetPosition().y, view->GetTransform()->GetPosition().y,
                        1.0f);
            engine::Destroy(popUp->GetGameObject());
            Step();
        }
    }
}

// Closing without the video says so once; presses while it closes do nothing.
TEST_F(PopUpMysteryBoxTest, ClosingReportsNoVideoOnceAndIgnoresLatePresses) {
    PopUpMysteryBox* popUp = Show();
    engine::Handle<PopUpMysteryBox> handle(popUp);
    Config(popUp, 0);
    ASSERT_TRUE(StepUntil([popUp] { return Stopped(popUp); }, 6));
    EXPECT_FALSE(popUp->IsCloseButtonShown());
    ASSERT_TRUE(StepUntil([popUp] { return popUp->IsCloseButtonShown(); }, 2.2f));
    popUp->ClosePopUp();
    popUp->ClosePopUp();
    popUp->OnRVButtonPressed();
    EXPECT_TRUE(m_answers.empty()) << "the opener hears once the despawn has played";
    ASSERT_TRUE(StepUntil([&] { return !handle; }, 1));
    EXPECT_EQ(m_answers, std::vector<bool>{false});
    EXPECT_EQ(TQCore::UI::PopUpBase::NumPopupsActive(), 0);
}

TEST_F(PopUpMysteryBoxTest, AWatchedVideoClosesThePopUpAndSaysSo) {
    PopUpMysteryBox* popUp = Show();
    engine::Handle<PopUpMysteryBox> handle(popUp);
    Config(popUp, 1);
    EXPECT_FALSE(popUp->PressClaimButton()) << "no claim button before the reel stops";
    ASSERT_TRUE(StepUntil([popUp] { return Stopped(popUp); }, 6));
    EXPECT_TRUE(popUp->PressClaimButton());
    EXPECT_FALSE(popUp->IsRVBeingWatched());
    ASSERT_TRUE(StepUntil([&] { return !handle; }, 1));
    EXPECT_EQ(m_answers, std::vector<bool>{true});
}

// With no video to watch there is nothing to claim: the claim stays hidden, a press already on its way
// gives nothing and leaves the pop-up as it was, and the close button still ends it without a reward.
TEST_F(PopUpMysteryBoxTest, WithoutAVideoNothingIsClaimedAndThePopUpStillCloses) {
    Trellis::Ads()->SetAvailability(false, true);
    PopUpMysteryBox* popUp = Show();
    engine::Handle<PopUpMysteryBox> handle(popUp);
    Config(popUp, 2);
    ASSERT_TRUE(StepUntil([popUp] { return Stopped(popUp); }, 6));
    EXPECT_FALSE(popUp->IsOfferShown());
    popUp->OnRVButtonPressed();
    EXPECT_FALSE(popUp->IsRVBeingWatched());
    EXPECT_FALSE(popUp->IsPopUpClosing());
    ASSERT_TRUE(StepUntil([popUp] { return popUp->IsCloseButtonShown(); }, 2.2f));
    popUp->ClosePopUp();
    ASSERT_TRUE(StepUntil([&] { return !handle; }, 1));
    EXPECT_EQ(m_answers, std::vector<bool>{false});
    EXPECT_EQ(TQCore::UI::PopUpBase::NumPopupsActive(), 0);
}

// A speed curve that ends at a standstill would leave nothing to divide the rest of the way by.
TEST_F(PopUpMysteryBoxTest, AReelWhoseSpeedEndsAtZeroStillSettles) {
    PopUpMysteryBox* popUp =
        Show({{"Card/ReelRoot:SlotMachineScroller", {{"m_speedAnimCurve", {0, 1, 1, 0}}}}});
    Config(popUp, 3);
    ASSERT_TRUE(StepUntil([popUp] { return Stopped(popUp); }, 6));
    EXPECT_EQ(popUp->GetScroller()->GetLandedPicture(),
              m_rewardController->GetRewardSpritesInOrder()[3].path);
}

} // namespace
