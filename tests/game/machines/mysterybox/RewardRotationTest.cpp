/*
 * Checks how mystery box rewards rotate and how the station times its drops. A controller is set
 * up from a settings override and a stored place, then read, claimed from and compared with what
 * is saved. The station test runs on simulated seconds with a single drop point, first blocked and
 * then free, and follows one box from its drop through the claim to the next.
 */
#include "game/vehicles/drops/DropsFixture.h"

#include "game/machines/mysterybox/MysteryBoxStation.h"

using namespace dropstest;

namespace {

class RewardRotationTest : public DropsFixture {
protected:
    // A controller knowing rewards "a" (hoverboard) and "b" (segway), rotating in `order`.
    RewardController* Rotation(const std::string& order, int storedIndex) {
        // The order is JSON array text pasted into the settings as it stands. It and the stored
        // place are set before the controller exists, so that it starts from them.
        UseSettings(R"({"gushwellSettings": {"mysteryBoxSettings": {"rewardOrder": )" + order + "}}}");
        Corvane::SetInt(SaveKeys::REWARD_INDEX, storedIndex);
        auto* rewards = engine::GameObject::Create("Rewards")->AddComponent<RewardController>();
        // Reward "a" leaves its type unset, and the grant test expects that default to be the
        // hoverboard.
        RewardController::RewardData a;
        a.clientID = "a";
        a.rewardIconSprite = {"Prefabs/Popups/MysteryBox/Rewards/Hoverboard"};
        RewardController::RewardData b;
        b.clientID = "b";
        b.rewardType = MB::SEGWAY;
        rewards->SetClientRewards({a, b});
        Step();
        return rewards;
    }
    static std::vector<std::string> Ids(const RewardController* rewards) {
        std::vector<std::string> ids;
        for (const auto& r : rewards->GetRotation()) {
            ids.push_back(r.clientID);
        }
        return ids;
    }
};

TEST_F(RewardRotationTest, TheRotationFollowsTheOrderAndItsPlaceIsKeptInside) {
    struct Case {
        const char* order;
        int stored;
        std::vector<std::string> rotation;
        const char* next; // "" for none
        int afterClaim;
    };
    const Case cases[] = {
        {R"(["a", "b", "a"])", 0, {"a", "b", "a"}, "a", 1},
        {R"(["a", "x", "b"])", 1, {"a", "b"}, "b", 0},       // unknown ids are skipped
        {R"(["a", "b", "a"])", 5, {"a", "b", "a"}, "a", 0},  // past the end: the last, then round
        {R"(["b", "a", "a"])", -4, {"b", "a", "a"}, "b", 1}, // a tampered negative place: the first
        {R"(["x", "y"])", 0, {}, "", 0},                     // nothing authored matches
    };
    // Claiming moves on by one and wraps at the length of the filtered rotation, not of the
    // authored order: in the second case "x" is dropped, two rewards remain, and place 1 goes to
    // 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order + std::string(" from ") + std::to_string(c.stored));
        RewardController* rewards = Rotation(c.order, c.stored);
        EXPECT_EQ(Ids(rewards), c.rotation);
        const auto next = rewards->GetNextReward();
        EXPECT_EQ(next ? next->clientID : std::string(), c.next);
        EXPECT_EQ(rewards->HasRewards(), !c.rotation.empty());
        if (next) {
            rewards->RewardClaimed();
            EXPECT_EQ(rewards->GetWrappedUnlockIndex(), c.afterClaim);
            // The fallback of -1 matches no expected place, so a claim that saved nothing would
            // fail here.
            EXPECT_EQ(Corvane::GetInt(SaveKeys::REWARD_INDEX, -1), c.afterClaim);
        }
        engine::Destroy(rewards->GetGameObject());
        Step();
    }
}

TEST_F(RewardRotationTest, GrantingAnIdRaisesItsRewardOnce) {
    RewardController* rewards = Rotation(R"(["a", "b", "a"])", 0);
    rewards->HandleRewardFromID("a");
    rewards->HandleRewardFromID("b");
    rewards->HandleRewardFromID("nothing");
    EXPECT_EQ(m_rewards, (std::vector<MB>{MB::HOVERBOARD, MB::SEGWAY}));
    // There is one sprite per place in the rotation, repeats included: a, b, a gives 3 from two
    // rewards.
    EXPECT_EQ(rewards->GetRewardSpritesInOrder().size(), 3u);
    EXPECT_EQ(rewards->GetRewardSpritesInOrder()[0].path, "Prefabs/Popups/MysteryBox/Rewards/Hoverboard");
}

// The station tries at once after its starting time; with every point busy it looks again every ten
// seconds, so a point freed 25 s after the try is used at the check 30 s after it.
TEST_F(RewardRotationTest, TheStationLooksAgainEveryTenSecondsWhileNoPointIsFree) {
    UseSettings(R"({"gushwellSettings": {"mysteryBoxSettings": {"mysteryBoxStartingDropTimeMS": 0,
        "timeMSBetweenMysteryBoxDrops": 4000}}})");
    MakeRewards();
    PackageDropController* controller = MakeController("Prefabs/Drops/MysteryBox", {{0, 0, 0}});
    DroppablePackage* blocker = controller->DropNewPackage({});
    auto* station = engine::GameObject::Create("Station")->AddComponent<MysteryBoxStation>();
    station->SetDropController(controller);
    Step(2);
    Seconds(25);
    blocker->ReleaseDroppable();
    // This brings the clock to about 29.5 s after the first try, the checks at 10 and 20 s having
    // found the only point taken; the next second crosses 30.
    Seconds(4.5f);
    EXPECT_TRUE(controller->GetAllActiveDroppables().empty()) << "no check between 20 s and 30 s";
    Seconds(1);
    ASSERT_EQ(controller->GetAllActiveDroppables().size(), 1u) << "dropped at the 30 s check";

    // The next box waits for this one to be opened, then for the time between drops.
    DroppablePackage* box = controller->GetAllActiveDroppables()[0];
    Player* player = SpawnPlayer({0, 0, -8});
    Seconds(LANDING_SECONDS);
    MoveTo(player, ZoneOf(box));
    ASSERT_TRUE(StepUntil([this] { return OpenPopUp(*m_world) && OpenPopUp(*m_world)->IsOfferShown(); }, 8));
    Seconds(20);
    EXPECT_EQ(controller->GetAllActiveDroppables().size(), 1u) << "nothing more while the box is unopened";
    OpenPopUp(*m_world)->PressClaimButton();
    MoveTo(player, {0, 0, -8});
    // Counted from the claim, 3.5 s is short of the 4 s between drops, and 1.5 s more makes 5 and
    // passes it. The 20 s the box stood unopened do not count.
    Seconds(3.5f);
    EXPECT_TRUE(controller->GetAllActiveDroppables().empty());
    Seconds(1.5f);
    EXPECT_EQ(controller->GetAllActiveDroppables().size(), 1u);
}

} // namespace
