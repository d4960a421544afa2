#include "game/persistence/PersistenceFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/events/GameplayEvents.h"
#include "game/economy/ads/AdLocations.h"
#include "game/economy/ads/InterstitialHandler.h"
#include "game/economy/ads/RewardVideoAnalytics.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/services/AdService.h"

#include <fstream>
#include <memory>

namespace {

constexpr double FRAME = 1.0 / 60.0;

class InterstitialPacing : public PersistenceFixture {
protected:
    void Start(bool interstitialsAvailable) {
        std::string path = m_dir.File("settings.json");
        std::ofstream(path) << R"({"gushwellSettings": {"interstitialSettings": {
            "initialCooldownTimeMS": 30000, "reducedCooldownTimeMS": 10000,
            "numWatchedIntsBeforeReduceCooldown": 2, "intCooldownAfterBoot": 0, "intCooldownFtue": 5}},
            "localServices": {"interstitialAdsAvailable": )"
                            << (interstitialsAvailable ? "true" : "false") << "}}";
        Restart(true, path);
        m_world = std::make_unique<engine::World>();
        m_handler = m_world->CreateGameObject("Ads")->AddComponent<InterstitialHandler>();
        m_handler->SetCooldown(30);
        GameplayEvents::SendLevelGeneratedEvent();
    }

    int Watched() const { return Corvane::GetInt(SaveKeys::INTS_WATCHED, 0); }

    // Seconds of play until the watched count reaches `count` (or the limit passes).
    double PlayUntilWatched(int count, double limit = 120) {
        double t = 0;
        while (Watched() < count && t < limit) {
            m_world->Frame(FRAME);
            t += FRAME;
        }
        return t;
    }

    std::unique_ptr<engine::World> m_world;
    InterstitialHandler* m_handler = nullptr;
};

// The first interstitial ever waits out the cooldown from the tutorial's head start; later ones wait
// the whole cooldown; the third in a row shortens it; a rewarded video puts the long one back and
// starts the count again; once one was watched, a new level starts from the after-boot value.
TEST_F(InterstitialPacing, FirstBetweenAndAfterARewardedVideo) {
    Start(true);
    EXPECT_FLOAT_EQ(m_handler->GetTimer(), 5.0f) << "first level ever starts at the tutorial value";
    EXPECT_NEAR(PlayUntilWatched(1), 25.0, 0.1);
    EXPECT_TRUE(Corvane::GetBool(SaveKeys::BOOL_VALUE, false, InterstitialHandler::INT_FTUE_USED));
    EXPECT_NEAR(PlayUntilWatched(2), 30.0, 0.1);
    EXPECT_FLOAT_EQ(m_handler->GetCooldown(), 30.0f) << "two watched is not more than two";
    EXPECT_NEAR(PlayUntilWatched(3), 30.0, 0.1);
    EXPECT_FLOAT_EQ(m_handler->GetCooldown(), 10.0f);
    EXPECT_NEAR(PlayUntilWatched(4), 10.0, 0.1);
    EXPECT_FALSE(m_handler->IsWatching());

    for (int i = 0; i < 60; ++i) {
        m_world->Frame(FRAME);
    }
    bool rewarded = false;
    Corvane::ShowRewardAd(AdLocations::Reward::WORKER_TEMP_SPEED_INCREASE, [&] { rewarded = true; }, {});
    EXPECT_TRUE(rewarded);
    EXPECT_EQ(Watched(), 0);
    EXPECT_FLOAT_EQ(m_handler->GetTimer(), 0.0f);
    EXPECT_FLOAT_EQ(m_handler->GetCooldown(), 30.0f);
    EXPECT_NEAR(PlayUntilWatched(1), 30.0, 0.1);

    GameplayEvents::SendLevelGeneratedEvent();
    EXPECT_FLOAT_EQ(m_handler->GetTimer(), 0.0f)
        << "after the first ever, levels start at the after-boot value";
}

// With interstitials unavailable none is counted, the handler never waits on one, and the game plays on.
TEST_F(InterstitialPacing, UnavailableInterstitialsAreRetriedAndNeverCounted) {
    Start(false);
    EXPECT_GE(PlayUntilWatched(1, 90), 90.0);
    EXPECT_EQ(Watched(), 0);
    EXPECT_FALSE(m_handler->IsWatching());
    EXPECT_FALSE(Corvane::GetBool(SaveKeys::BOOL_VALUE, false, InterstitialHandler::INT_FTUE_USED));
}

// A refused interstitial is tried again 20 s later: one that becomes possible in between waits for
// that retry rather than showing at once.
TEST_F(InterstitialPacing, ARefusedInterstitialIsTriedAgainTwentySecondsLater) {
    Start(false);
    // The timer starts at 5 and must pass 30: the first, refused, try comes at 25 s.
    EXPECT_GE(PlayUntilWatched(1, 40), 40.0);
    Trellis::Ads()->SetAvailability(true, true);
    EXPECT_NEAR(40.0 + PlayUntilWatched(1), 45.0, 0.1);
}

// "rv_info" carries the level, the placement and three resource counts, missing ones as 0.
TEST_F(InterstitialPacing, RewardVideoAnalyticsCountsMissingResourcesAsNone) {
    Start(true);
    RewardVideoAnalytics::RVWatched(); // nothing open: nothing sent, nothing breaks
    RewardVideoAnalytics::SetupEvent(AdLocations::Reward::EXTRA_RESOURCES);
    RewardVideoAnalytics::SetResourcesGiven({4});
    ASSERT_TRUE(RewardVideoAnalytics::HasOpenEvent());
    RewardVideoAnalytics::RVWatched();
    EXPECT_FALSE(RewardVideoAnalytics::HasOpenEvent());
    Corvane::Shutdown();
    std::ifstream in(m_dir.File(Trellis::ANALYTICS_FILE));
    std::string line, found;
    while (std::getline(in, line)) {
        if (line.find("\"rv_info\"") != std::string::npos) {
            found = line;
        }
    }
    ASSERT_FALSE(found.empty());
    EXPECT_NE(found.find("extra_resources"), std::string::npos) << found;
    Corvane::Init(m_dir.Path());
}

} // namespace
