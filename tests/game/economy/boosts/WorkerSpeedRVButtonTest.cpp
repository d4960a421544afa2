// The worker-speed offer on the authored game-screen piece, on a small site with a hiring spawner: when
// it slides in, what a press gives, the missed-offer cycle, the end of the stage, and no offer (nor
// boost) without a rewarded video.
#include "game/characters/workers/WorkerFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/economy/ads/AdLocations.h"
#include "game/economy/ads/RewardVideoAnalytics.h"
#include "game/economy/boosts/WorkerSpeedRVButton.h"
#include "game/services/AdService.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace workertest {
namespace {

constexpr int FPS = 60;
// Boost and cooldown 3 s, offers open for 4 s, a missed one back after 6 s, workers twice as fast.
constexpr const char* SETTINGS = R"({"gushwellSettings": {"workerRVSettings": {
    "workerSpeedCooldownTimeMS": 3000, "workerSpeedRVOpportunityTimeMS": 4000,
    "workerSpeedRVReshowTimeMS": 6000, "workerSpeedMultiplier": 2.0}}})";

class WorkerSpeedOfferTest : public WorkerFixture {
protected:
    void SetUp() override {
        WorkerFixture::SetUp();
        testsupport::WriteText(m_dir.File(Trellis::SETTINGS_FILE), SETTINGS);
        RelaunchSite();
        GameplayEvents::ResetRaiseCounts();
    }
    // The offer as the game screen carries it, on its first frame.
    WorkerSpeedRVButton* MakeOffer() {
        engine::GameObject* go = engine::Instantiate("Prefabs/UI/WorkerSpeedRVButton");
        auto* offer = go ? go->GetComponent<WorkerSpeedRVButton>() : nullptr;
        Step();
        return offer;
    }
    void Seconds(float s) { Step(static_cast<int>(s * FPS + 0.5f)); }
    // Seconds until the offer is open (in and taking presses), at most `limit`; -1 when it never is.
    float UntilOpen(WorkerSpeedRVButton* offer, float limit) {
        const int frames = StepUntil([&] { return offer->IsOfferOpen(); }, static_cast<int>(limit * FPS));
        return offer->IsOfferOpen() ? static_cast<float>(frames) / FPS : -1.0f;
    }
    static std::uint64_t Boosts() {
        return GameplayEvents::RaiseCounts()["TemporarilyBoostWorkerSpeedEvent"];
    }
    static engine::GameObject* CountdownObject(WorkerSpeedRVButton* offer) {
        engine::ui::Text* text = offer->GetCountdownText();
        return text ? text->GetGameObject() : nullptr;
    }
    // The "rv_info" events written so far (the file is complete after a flush of the analytics).
    std::vector<nlohmann::json> RewardVideoEvents() {
        Corvane::Shutdown();
        std::vector<nlohmann::json> events;
        std::istringstream in(testsupport::ReadText(m_dir.File(Trellis::ANALYTICS_FILE)));
        for (std::string line; std::getline(in, line);) {
            nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
            if (event.value("event", "") == RewardVideoAnalytics::EVENT_NAME) {
                events.push_back(std::move(event));
            }
        }
        Corvane::Init(m_dir.Path());
        return events;
    }
};

TEST(WorkerSpeedOfferText, CountsDownInWholeSecondsUpToAMinuteThenInMinutes) {
    const struct {
        float left;
        const char* text;
    } cases[] = {
        {90.0f, "1 mins"},  {60.6f, "1 mins"}, {60.4f, "60 secs"}, {59.5f, "60 secs"},
        {58.5f, "58 secs"}, {0.4f, "0 secs"},  {-0.01f, "0 secs"}, {150.0f, "2 mins"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WorkerSpeedRVButton::CountdownText(c.left), c.text) << c.left << " s left";
    }
}

// Nothing is offered before a worker is hired; 20 s after the hire the offer slides in, and a press
// boosts every worker for the cooldown while the button counts down, then opens the offer again.
TEST_F(WorkerSpeedOfferTest, AHiredWorkerBringsTheOfferAndAPressBoostsItWhileTheButtonCountsDown) {
    WorkerSpeedRVButton* offer = MakeOffer();
    ASSERT_NE(offer, nullptr);
    Seconds(30);
    EXPECT_FALSE(offer->IsContainerIn()) << "no worker, no offer";
    EXPECT_FALSE(offer->IsShowPending());

    WorkerBase* worker = Hire(MakeSpawner());
    ASSERT_NE(worker, nullptr);
    Seconds(19.5f);
    EXPECT_FALSE(offer->IsContainerIn()) << "still inside the delay after the hire";
    const float opened = UntilOpen(offer, 2);
    ASSERT_GE(opened, 0.0f) << "the offer opens 20 s after the hire, once slid in";
    engine::GameObject* countdown = CountdownObject(offer);
    ASSERT_NE(countdown, nullptr);
    EXPECT_FALSE(countdown->IsActiveInHierarchy());

    const float base = worker->GetBaseSpeed();
    offer->GetButton()->OnClick().Invoke();
    EXPECT_EQ(Boosts(), 1u);
    EXPECT_FLOAT_EQ(worker->GetNavMeshAgent()->GetSpeed(), base * 2.0f);
    EXPECT_FALSE(offer->IsOfferOpen()) << "no second boost while the first counts down";
    EXPECT_TRUE(offer->IsContainerIn()) << "the container stays in during the cooldown";
    offer->GetButton()->OnClick().Invoke();
    EXPECT_EQ(Boosts(), 1u);
    Step();
    EXPECT_TRUE(countdown->IsActiveInHierarchy());
    EXPECT_EQ(countdown->GetComponent<engine::ui::Text>()->GetText(), "3 secs");

    const float reopened = UntilOpen(offer, 4);
    EXPECT_NEAR(reopened, 3.0f, 0.1f);
    EXPECT_FALSE(countdown->IsActiveInHierarchy());
    Step(2);
    EXPECT_FLOAT_EQ(worker->GetNavMeshAgent()->GetSpeed(), base) << "the boost ended with the cooldown";

    const std::vector<nlohmann::json> videos = RewardVideoEvents();
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_EQ(videos[0]["string"]["0"], AdLocations::Reward::WORKER_TEMP_SPEED_INCREASE);
    EXPECT_EQ(videos[0]["int"]["0"], Trellis::CurrentLevel());
}

// An offer left alone slides out when its window ends and is back after the reshow delay; a second
// hire during the first delay does not slide it in twice or run a second window.
TEST_F(WorkerSpeedOfferTest, AMissedOfferGoesAndComesBackOnceEvenAfterTwoHiresInARow) {
    WorkerSpeedRVButton* offer = MakeOffer();
    Hire(MakeSpawner("worker_a"));
    Seconds(5);
    Hire(MakeSpawner("worker_b"));
    ASSERT_GE(UntilOpen(offer, 16), 0.0f);
    Seconds(4.1f);
    EXPECT_FALSE(offer->IsContainerIn()) << "the window ran out";
    EXPECT_FALSE(offer->IsOfferOpen());
    // Had the second hire started a show of its own, it would slide the offer in again here.
    StepUntil([&] { return offer->IsContainerIn(); }, static_cast<int>(5.5f * FPS));
    EXPECT_FALSE(offer->IsContainerIn());
    const float back = UntilOpen(offer, 2);
    EXPECT_GE(back, 0.0f) << "back after the 6 s reshow delay";
    EXPECT_EQ(Boosts(), 0u);
}

TEST_F(WorkerSpeedOfferTest, AFullVehicleEndsTheOfferForTheStage) {
    WorkerSpeedRVButton* offer = MakeOffer();
    Hire(MakeSpawner("worker_a"));
    ASSERT_GE(UntilOpen(offer, 21), 0.0f);
    GameplayEvents::SendVehicleFullEvent();
    EXPECT_FALSE(offer->IsContainerIn());
    EXPECT_FALSE(offer->IsOfferOpen());
    offer->GetButton()->OnClick().Invoke();
    GameplayEvents::SendWorkerPurchasedEvent();
    Seconds(40);
    EXPECT_FALSE(offer->IsContainerIn());
    EXPECT_FALSE(offer->IsShowPending());
    EXPECT_EQ(Boosts(), 0u);
}

// Without a rewarded video the offer is never shown; one that was open when videos went away gives
// nothing when pressed, and stays open for its window as if it had not been pressed.
TEST_F(WorkerSpeedOfferTest, WithoutARewardedVideoThereIsNoOfferAndAPressGivesNoBoost) {
    Trellis::Ads()->SetAvailability(false, true);
    WorkerSpeedRVButton* unavailable = MakeOffer();
    Hire(MakeSpawner("worker_a"));
    Seconds(30);
    EXPECT_FALSE(unavailable->IsContainerIn());
    engine::Destroy(unavailable->GetGameObject());

    Trellis::Ads()->SetAvailability(true, true);
    WorkerSpeedRVButton* offer = MakeOffer();
    ASSERT_GE(UntilOpen(offer, 21), 0.0f);
    Trellis::Ads()->SetAvailability(false, true);
    Seconds(2);
    offer->GetButton()->OnClick().Invoke();
    EXPECT_EQ(Boosts(), 0u);
    EXPECT_TRUE(offer->IsOfferOpen()) << "not stuck: the offer takes presses again";
    Seconds(3.9f);
    EXPECT_TRUE(offer->IsOfferOpen()) << "the failure started a fresh window";
    Seconds(0.3f);
    EXPECT_FALSE(offer->IsContainerIn());
    EXPECT_TRUE(RewardVideoEvents().empty());
}

} // namespace
} // namespace workertest
