// Progress rewards: the share each completed level adds and the levels an item needs, the pop-up's
// fill, its offer claimed or declined, a bar left below 100 %, an offer the game was closed on, and
// the requests that show no pop-up.
#include "game/meta/MetaFixture.h"

#include "game/meta/rewards/PopUpProgressReward.h"
#include "game/meta/rewards/ProgressRewardItem.h"
#include "game/meta/rewards/ProgressRewardManager.h"
#include "game/persistence/store/SaveKeys.h"

using TQGameplay::ProgressRewardManager;
using Result = ProgressRewardManager::Result;

namespace {

class ProgressRewardsTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        Settings(nlohmann::json::object());
    }
    // The showcase's looks in a short order, with these progress reward settings over a quick base.
    void Settings(const nlohmann::json& progress) {
        nlohmann::json rewards = {{"isEnabled", true},
                                  {"progressTowardsRewardDefault", 25},
                                  {"progressTowardsRewardOverride", nlohmann::json::array()},
                                  {"fillLerpTime", 500},
                                  {"useRewardAd", true},
                                  {"timeBeforeNoThanksShown", 1000},
                                  {"stillLockedContinueTime", 0}};
        rewards.update(progress);
        UseSettings({{"gameplaySettings",
                      {{"progressRewardSettings", rewards},
                       {"cosmeticSettings",
                        {{"cosmeticUnlockOrder", {"look_sunset", "look_forest", "look_royal"}}}}}}});
    }
    void Start() {
        m_looks = MakeCosmetics({{"m_purchasableCosmetics", nlohmann::json::array()}});
        m_manager = ProgressRewardManager::Instance();
    }
    // Asks for the pop-up of a level completion; answers land in m_results.
    TQGameplay::PopUpProgressReward* Complete(int levelIndex) {
        m_manager->TryDoUnlockFlow(levelIndex, [this](Result r) { m_results.push_back(r); });
        return m_world->FindObjectOfType<TQGameplay::PopUpProgressReward>();
    }
    float Progress(const std::string& id) const { return m_manager->GetRewardProgressFromClientID(id); }
    bool Gone() const { return !m_world->FindObjectOfType<TQGameplay::PopUpProgressReward>(); }

    TQGameplay::CosmeticManager* m_looks = nullptr;
    ProgressRewardManager* m_manager = nullptr;
    std::vector<Result> m_results;
};

TEST_F(ProgressRewardsTest, TheShareOfALevelAndTheLevelsAnItemNeeds) {
    Start();
    EXPECT_EQ(m_manager->GetUnlockByIndex(0), 4) << "25 % a level";
    EXPECT_EQ(m_manager->GetUnlockByIndex(1), 8);
    Settings({{"progressTowardsRewardDefault", 10}, {"progressTowardsRewardOverride", {50, -1}}});
    EXPECT_EQ(m_manager->GetRewardIncreaseForLevel(0), 50);
    EXPECT_EQ(m_manager->GetRewardIncreaseForLevel(1), 10) << "a negative override falls back";
    EXPECT_EQ(m_manager->GetRewardIncreaseForLevel(2), 10) << "past the overrides";
    EXPECT_EQ(m_manager->GetUnlockByIndex(0), 6);
    Settings({{"progressTowardsRewardDefault", 0}, {"progressTowardsRewardOverride", {60}}});
    EXPECT_EQ(m_manager->GetUnlockByIndex(0), ProgressRewardManager::NEVER) << "nothing left to add: never";

    for (const auto& [percent, shown] : std::vector<std::pair<float, const char*>>{
             {46.5f, "46%"}, {47.5f, "48%"}, {0.0f, "0%"}, {99.6f, "100%"}}) {
        EXPECT_EQ(TQGameplay::ProgressRewardItem::FormatPercent("{0}%", percent), shown) << percent;
    }
}

// 90 % and a level worth 25: the bar stops at 100, the offer comes, the decline button a second
// later, and the claim gives the look and says so.
TEST_F(ProgressRewardsTest, AFullBarOffersTheItemAndAClaimGivesIt) {
    Start();
    m_manager->SetNewProgressForClientID("look_sunset", 90.0f);
    TQGameplay::PopUpProgressReward* popUp = Complete(3);
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->GetItemToUnlock()->clientID, "look_sunset");
    ASSERT_TRUE(StepUntil([&] { return popUp->IsOfferShown(); }, 3));
    EXPECT_EQ(Progress("look_sunset"), 100.0f) << "held at the target, not 115";
    EXPECT_FALSE(popUp->IsDeclineShown());
    ASSERT_TRUE(StepUntil([&] { return popUp->IsDeclineShown(); }, 1.1f));
    popUp->OnRewardedVideoPressed();
    popUp->OnNoThanksPressed();
    ASSERT_TRUE(StepUntil([&] { return Gone(); }, 2));
    EXPECT_EQ(m_results, std::vector<Result>{Result::AdRewardShown});
    EXPECT_TRUE(m_looks->HasUnlockedCosmetic("look_sunset"));
    EXPECT_EQ(m_looks->GetEquippedCosmetic()->clientID, "look_sunset");
    const auto events = Events("progress_reward");
    ASSERT_EQ(events.size(), 1u) << "the late decline did nothing";
    EXPECT_EQ(events[0]["string"]["0"], "look_sunset");
    EXPECT_EQ(events[0]["bool"]["0"], true);
}

TEST_F(ProgressRewardsTest, ADeclineSkipsTheItemForGoodAndTheNextStartsFromNothing) {
    Start();
    m_manager->SetNewProgressForClientID("look_sunset", 80.0f);
    TQGameplay::PopUpProgressReward* popUp = Complete(0);
    ASSERT_TRUE(StepUntil([&] { return popUp->IsDeclineShown(); }, 5));
    popUp->OnNoThanksPressed();
    ASSERT_TRUE(StepUntil([&] { return Gone(); }, 2));
    EXPECT_EQ(m_results, std::vector<Result>{Result::RewardRejected});
    EXPECT_TRUE(m_looks->HasSkippedCosmetic("look_sunset"));
    EXPECT_EQ(Progress("look_sunset"), 0.0f);
    EXPECT_EQ(Events("progress_reward").at(0)["bool"]["0"], false);

    popUp = Complete(1);
    EXPECT_EQ(popUp->GetItemToUnlock()->clientID, "look_forest");
    ASSERT_TRUE(StepUntil([&] { return Gone(); }, 5));
    EXPECT_EQ(Progress("look_forest"), 25.0f);
}

// Below 100 % the pop-up stays 2 s after the fill (the still-locked time of 0 means 2 s) and the
// opener hears the item is still on its way; with no fill time the bar still moves.
TEST_F(ProgressRewardsTest, ABarBelowFullClosesByItselfAndKeepsTheProgress) {
    Settings({{"fillLerpTime", 0}});
    Start();
    TQGameplay::PopUpProgressReward* popUp = Complete(0);
    engine::Handle<TQGameplay::PopUpProgressReward> handle(popUp);
    Seconds(0.6f);
    EXPECT_EQ(Progress("look_sunset"), 25.0f);
    Seconds(1.8f);
    EXPECT_TRUE(handle) << "still showing just short of 2 s";
    ASSERT_TRUE(StepUntil([&] { return Gone(); }, 1));
    EXPECT_EQ(m_results, std::vector<Result>{Result::RewardInProgress});
    EXPECT_FALSE(m_looks->HasUnlockedCosmetic("look_sunset"));
}

// The game closed on an offer: the item sits at 100 %, so the next pop-up takes it as declined and
// fills the next one from 0.
TEST_F(ProgressRewardsTest, AnOfferLeftOpenIsSkippedByTheNextPopUp) {
    Start();
    m_manager->SetNewProgressForClientID("look_sunset", 100.0f);
    TQGameplay::PopUpProgressReward* popUp = Complete(0);
    EXPECT_EQ(popUp->GetItemToUnlock()->clientID, "look_forest");
    EXPECT_TRUE(m_looks->HasSkippedCosmetic("look_sunset"));
    EXPECT_EQ(Progress("look_sunset"), 0.0f);
    ASSERT_TRUE(StepUntil([&] { return Gone(); }, 5));
    EXPECT_EQ(Progress("look_forest"), 25.0f);
}

TEST_F(ProgressRewardsTest, RequestsThatShowNoPopUp) {
    Start();
    TQGameplay::PopUpProgressReward* first = Complete(0);
    ASSERT_NE(first, nullptr);
    Complete(1);
    EXPECT_TRUE(m_results.empty()) << "a second request while one shows is ignored, without an answer";
    EXPECT_EQ(TQCore::UI::PopUpBase::NumPopupsActive(), 1);
    ASSERT_TRUE(StepUntil([&] { return Gone(); }, 5));
    m_results.clear();

    Settings({{"isEnabled", false}});
    EXPECT_EQ(Complete(2), nullptr);
    EXPECT_EQ(m_results, std::vector<Result>{Result::PopupNotShown});

    Settings({{"isEnabled", true}});
    for (const char* id : {"look_sunset", "look_forest", "look_royal"}) {
        m_looks->UnlockCosmeticWithClientID(id, false);
    }
    m_results.clear();
    EXPECT_EQ(Complete(3), nullptr);
    EXPECT_EQ(m_results, std::vector<Result>{Result::PopupNotShown}) << "nothing left to earn";
}

} // namespace
