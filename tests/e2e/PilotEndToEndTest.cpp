// The game played by its pilot from the command line: the first level in a fresh data folder, the saved
// progress read back through the service layer, a second run carrying on from there, and a run that
// cannot get anywhere ending as a failure that says what the pilot was trying.
#include "E2eFixture.h"

#include "game/persistence/ProgressManager.h"
#include "game/services/Trellis.h"

#include <fstream>
#include <string>

namespace {

class PilotEndToEnd : public E2eFixture {
protected:
    // The progress counters as the service layer reads them back from the store file.
    std::pair<int, int> SavedProgress() {
        Corvane::ResetForTests();
        Corvane::Init(m_dir, "");
        const TQCore::ProgressManager* progress = Trellis::Progress();
        std::pair<int, int> saved{progress ? progress->CurrentLevel() : -1,
                                  progress ? progress->CurrentStage() : -1};
        Corvane::ResetForTests();
        return saved;
    }
};

TEST_F(PilotEndToEnd, PlaysTheFirstLevelAndTheNextRunCarriesOn) {
    const RunResult first = Play("--stages 3", "first");
    ASSERT_EQ(first.status, 0) << first.log;
    ASSERT_TRUE(first.report.is_object()) << first.log;
    EXPECT_EQ(first.report["stages_completed"], 3);
    EXPECT_EQ(first.report["levels_completed"], 1);
    ASSERT_EQ(first.report["stages"].size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const nlohmann::json& stage = first.report["stages"][i];
        EXPECT_EQ(stage["level"], 0);
        EXPECT_EQ(stage["stage"], i);
        // Played, not skipped: a stage takes its vehicle's whole load.
        EXPECT_GT(stage["game_seconds"].get<double>(), 30.0) << "stage " << i;
    }
    EXPECT_EQ(first.log.find("gave up"), std::string::npos) << first.log;
    // A worker is hired in the first level, so the game screen offers the speed boost and the pilot
    // takes it at least once.
    EXPECT_GT(first.report["events"].value("TemporarilyBoostWorkerSpeedEvent", 0), 0) << first.log;
    // Every watched video is reported with the level and its placement, a crate's with what it spilled.
    int boostVideos = 0;
    std::ifstream analytics(m_dir + "/analytics.jsonl");
    for (std::string line; std::getline(analytics, line);) {
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (event.value("event", "") != "rv_info") {
            continue;
        }
        const std::string placement = event["string"].value("0", "");
        EXPECT_TRUE(event["int"].contains("0")) << line;
        if (placement == "worker_boost") {
            ++boostVideos;
        } else {
            EXPECT_EQ(placement, "extra_resources") << line;
            EXPECT_TRUE(event["int"].contains("1") && event["int"].contains("3")) << line;
        }
    }
    EXPECT_EQ(boostVideos, first.report["events"].value("TemporarilyBoostWorkerSpeedEvent", 0));
    EXPECT_EQ(SavedProgress(), std::make_pair(1, 0)) << "the next level's first stage is saved";

    const RunResult second = Play("--stages 1", "second");
    ASSERT_EQ(second.status, 0) << second.log;
    ASSERT_EQ(second.report["stages"].size(), 1u);
    EXPECT_EQ(second.report["stages"][0]["level"], 1);
    EXPECT_EQ(second.report["stages"][0]["stage"], 0);
    EXPECT_EQ(SavedProgress(), std::make_pair(1, 1));
}

TEST_F(PilotEndToEnd, ARunThatGetsNowhereFailsSayingWhatThePilotWasTrying) {
    // Oil stations that never finish a barrel: the starter goods go, then nothing more can.
    const std::string settings = m_dir + "/stalled.json";
    std::ofstream(settings) << R"({"gushwellSettings": {"resourceProducingSettings": {
        "oilProductionTimes": [900000000], "jerryCanProductionTimes": [900000000],
        "gasProductionTimes": [900000000], "gemProductionTime": 5000}}})";
    const RunResult run = Play("--stages 1 --settings " + settings, "stalled");
    EXPECT_EQ(run.status, 1) << run.log;
    EXPECT_NE(run.log.find("pilot: gave up: no progress for 60"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("oil barrels"), std::string::npos) << "what it was trying: " << run.log;
    ASSERT_TRUE(run.report.is_object());
    EXPECT_EQ(run.report["stages_completed"], 0);
    EXPECT_EQ(SavedProgress(), std::make_pair(0, 0));
}

} // namespace
