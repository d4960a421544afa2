/*
 * Drives the services through the Corvane facade and Trellis, then checks what reached the
 * callbacks, the store and the analytics file. Most tests run on the persistence fixture, where
 * Restart stands for a relaunch on the same folder. The analytics size limit and the autosave
 * clock are tested alone, on objects made in the test. Event files are read only after their
 * writer has shut down or gone out of scope.
 */
#include "game/persistence/PersistenceFixture.h"

#include "game/persistence/AutoSaveClock.h"
#include "game/persistence/ConstructionAnalytics.h"
#include "game/persistence/ProgressManager.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/services/AdService.h"
#include "game/services/AnalyticsService.h"
#include "game/services/DeviceServices.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Returns the events in file order, one JSON object per line. A malformed or half-written line
// makes parse throw, which fails the test.
std::vector<nlohmann::json> ReadEvents(const std::string& path) {
    std::vector<nlohmann::json> events;
    std::istringstream in(testsupport::ReadText(path));
    for (std::string line; std::getline(in, line);) {
        events.push_back(nlohmann::json::parse(line));
    }
    return events;
}

using ServicesTest = PersistenceFixture;

TEST_F(ServicesTest, AdvertsFinishInsideTheCall) {
    std::vector<std::string> order;
    Trellis::Ads()->AddRewardAdShownListener(
        [&](const std::string& placement) { order.push_back("shown " + placement); });
    Corvane::ShowRewardAd(
        "worker_boost", [&] { order.push_back("success"); }, [&] { order.push_back("fail"); });
    Corvane::ShowInterstitialAd("during_level", [&] { order.push_back("finished"); });
    Corvane::ShowRewardAd("extra_resources", nullptr, nullptr);
    // The reward callback comes before the shown notice. The interstitial gives no such notice,
    // and a rewarded advert without callbacks still does.
    EXPECT_EQ(order, (std::vector<std::string>{"success", "shown worker_boost", "finished",
                                               "shown extra_resources"}));
    // Without rewarded adverts a request fails inside the call: no reward, no notice.
    order.clear();
    Trellis::Ads()->SetAvailability(false, true);
    EXPECT_FALSE(Corvane::CanShowRewardAd("worker_boost"));
    Corvane::ShowRewardAd(
        "worker_boost", [&] { order.push_back("success"); }, [&] { order.push_back("fail"); });
    // With no fail callback the request ends silently, so "fail" appears once below, from the
    // first request.
    Corvane::ShowRewardAd("extra_resources", nullptr, nullptr);
    EXPECT_EQ(order, std::vector<std::string>{"fail"});
    Trellis::Ads()->SetAvailability(true, true);

    bool closed = false;
    EXPECT_TRUE(Corvane::CheckCanPlay([&] { closed = true; }));
    EXPECT_FALSE(closed);
    EXPECT_FALSE(Corvane::IsInAirplaneMode());
}

// The device's two network answers come from one setting and never disagree.
TEST_F(ServicesTest, NetworkAnswersAgreeWithTheSetting) {
    for (bool reachable : {false, true}) {
        const std::string path = m_dir.File("settings.json");
        // For false this writes {"localServices": {"networkReachable": false}}. The stream is a
        // temporary, closed at the end of the statement, so the file is complete before Restart
        // reads it.
        std::ofstream(path) << R"({"localServices": {"networkReachable": )" << (reachable ? "true" : "false")
                            << "}}";
        Restart(true, path);
        EXPECT_EQ(TQCore::DeviceServices::HasInternetReachability(), reachable);
        EXPECT_EQ(Corvane::IsInAirplaneMode(), !reachable);
    }
}

TEST_F(ServicesTest, PlaysAreCountedAndKept) {
    int notices = 0;
    Trellis::Core()->AddNewPlayListener([&] { ++notices; });
    Corvane::RecordNewPlay();
    Corvane::RecordNewPlay();
    EXPECT_EQ(Trellis::Core()->GetPlaysThisRun(), 2);
    EXPECT_EQ(notices, 2);
    Restart();
    Corvane::RecordNewPlay();
    // The count per run starts again after a relaunch, while the stored total goes on: 2 + 1 = 3.
    EXPECT_EQ(Trellis::Core()->GetPlaysThisRun(), 1);
    EXPECT_EQ(Corvane::GetInt(SaveKeys::TOTAL_NUMBER_OF_PLAYS, 0), 3);
}

TEST_F(ServicesTest, ConstructionAndOfferEventsAreWrittenAsJsonLines) {
    // This level appears as int slot 0 of the construction events below.
    Trellis::Progress()->OverrideLevel(4);
    ConstructionAnalytics::Built("building", "oil_station_a", "level", 2);
    ConstructionAnalytics::UpgradeBuildingCapacity("building", "output_a", "capacity", 3, 12);
    ConstructionAnalytics::UpgradePurchased("player", "speed", 1, 0.5f, true);
    // Three offers end up as one event carrying the count 3, which makes four events in all with
    // the three above.
    for (int i = 0; i < 3; ++i) {
        Corvane::IncreaseRewardAdOfferedCount();
    }
    Corvane::Shutdown();

    auto events = ReadEvents(m_dir.File(Trellis::ANALYTICS_FILE));
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0]["event"], "upgrade");
    EXPECT_EQ(events[0]["int"], (nlohmann::json{{"0", 4}, {"1", 2}}));
    EXPECT_EQ(events[0]["string"],
              (nlohmann::json{{"0", "building"}, {"1", "oil_station_a"}, {"2", "level"}}));
    EXPECT_EQ(events[1]["int"], (nlohmann::json{{"0", 4}, {"1", 3}, {"2", 12}}));
    // Slots keep their numbers when one is unused: here string slot 1 is absent, not empty.
    EXPECT_EQ(events[2]["string"], (nlohmann::json{{"0", "player"}, {"2", "speed"}}));
    // 0.5 is exact in binary, so the float survives the trip through text and compares equal.
    EXPECT_EQ(events[2]["float"]["0"], 0.5);
    EXPECT_EQ(events[2]["bool"]["0"], true);
    EXPECT_EQ(events[3]["event"], TQCore::AnalyticsService::REWARD_AD_OFFERED_EVENT);
    EXPECT_EQ(events[3]["int"]["0"], 3);
    EXPECT_GT(events[0]["time_ms"].get<std::int64_t>(), 0);
}

TEST(AnalyticsServiceTest, FileSizeIsBounded) {
    testsupport::TempDir dir;
    const std::string path = dir.File("analytics.jsonl");
    constexpr std::size_t CAP = 2000;
    {
        // The inner scope destroys the service before the files are measured and read.
        TQCore::AnalyticsService analytics(path, CAP);
        // Even {"event":"tick"} alone takes 16 bytes, so 500 lines need at least 8000 and must
        // outgrow the 2000 byte limit.
        for (int i = 0; i < 500; ++i) {
            TQCore::GenericAnalyticsEvent event("tick");
            event.SetInt(0, i);
            analytics.Send(event);
        }
        // Its text alone is twice the limit, so it fits in neither file and must be dropped
        // without stopping later events.
        TQCore::GenericAnalyticsEvent huge("huge");
        huge.SetString(0, std::string(CAP * 2, 'x'));
        analytics.Send(huge);
        analytics.Send(TQCore::GenericAnalyticsEvent("after"));
    }
    EXPECT_LE(std::filesystem::file_size(path), CAP);
    EXPECT_LE(std::filesystem::file_size(path + ".1"), CAP);
    auto current = ReadEvents(path);
    auto previous = ReadEvents(path + ".1");
    ASSERT_FALSE(current.empty());
    EXPECT_EQ(current.back()["event"], "after");
    ASSERT_FALSE(previous.empty());
    // Tick 499 is the last one sent. Ending the older file with it shows that the oversized event
    // neither pushed it out nor left a line behind it.
    EXPECT_EQ(previous.back()["int"]["0"], 499) << "nothing between the two files is lost";
}

TEST(AutoSaveClockTest, FlushesJustPastThePeriodOfRealTime) {
    AutoSaveClock clock;
    int flushes = 0;
    int flushFrame = -1;
    // 1300 frames are about 21.7 s, enough for two periods of 10 s but not three.
    for (int frame = 1; frame <= 1300; ++frame) {
        if (clock.Tick(1.0f / 60.0f)) {
            ++flushes;
            if (flushFrame < 0) {
                flushFrame = frame;
            }
        }
    }
    EXPECT_EQ(flushes, 2);
    // 600 frames add up to 10 s only roughly in floats, so rounding decides whether frame 600 or
    // 601 first passes the period.
    EXPECT_GE(flushFrame, 600);
    EXPECT_LE(flushFrame, 601);

    AutoSaveClock odd(500);
    // NaN and negative steps must leave the timer alone: a NaN sum would never exceed the period,
    // and -3 would put the flush below out of reach.
    EXPECT_FALSE(odd.Tick(std::nanf("")));
    EXPECT_FALSE(odd.Tick(-3.0f));
    EXPECT_FALSE(odd.Tick(0.5f)) << "the period must be exceeded";
    EXPECT_TRUE(odd.Tick(0.01f));
    // The timer restarts from zero; the 0.01 s beyond the 0.5 s period is not carried over.
    EXPECT_EQ(odd.GetTimer(), 0.0f);
}

} // namespace
