/*
 * Drives the level and stage counters through the running service layer and checks them in three
 * places: the manager's getters, the values that survive a Restart, and the records in the
 * analytics file. Each test starts in a fresh data folder at level 0, stage 0, and later steps
 * build on the counters that earlier ones left.
 */
#include "PersistenceFixture.h"

#include "game/persistence/ProgressManager.h"
#include "game/persistence/store/SaveKeys.h"

#include <nlohmann/json.hpp>

#include <sstream>

using namespace SaveKeys;

namespace {

class ProgressManagerTest : public PersistenceFixture {
protected:
    // Looks the manager up on each call, so no test holds a reference across a Restart.
    TQCore::ProgressManager& Progress() { return *Trellis::Progress(); }

    // Lines of the analytics file whose event has this name.
    std::vector<nlohmann::json> Events(const std::string& name) {
        std::vector<nlohmann::json> found;
        std::istringstream in(testsupport::ReadText(m_dir.File(Trellis::ANALYTICS_FILE)));
        for (std::string line; std::getline(in, line);) {
            // parse throws on a line that is not whole JSON, so a half-written record fails the
            // test rather than being skipped.
            auto event = nlohmann::json::parse(line);
            if (event["event"] == name) {
                found.push_back(event);
            }
        }
        return found;
    }
};

TEST_F(ProgressManagerTest, StagesAdvanceAndTheLastOneCompletesTheLevel) {
    std::vector<int> completedLevels;
    Progress().AddLevelCompletedListener([&](int level) { completedLevels.push_back(level); });
    EXPECT_FALSE(Progress().CompleteStage(3, -1, -1));
    EXPECT_FALSE(Progress().CompleteStage(3, -1, -1));
    EXPECT_EQ(Progress().CurrentStage(), 2);
    // With a level size of 3 the stage goes 0, 1, 2; the third call wraps it to 0, raises the
    // level to 1 and returns true. Listeners get the level just finished, 0, not the new one.
    EXPECT_TRUE(Progress().CompleteStage(3, -1, -1));
    EXPECT_EQ(Progress().CurrentLevel(), 1);
    EXPECT_EQ(Progress().CurrentStage(), 0);
    EXPECT_EQ(completedLevels, std::vector<int>{0});

    Restart();
    EXPECT_EQ(Progress().CurrentLevel(), 1);
    EXPECT_EQ(Progress().CurrentStage(), 0);
}

TEST_F(ProgressManagerTest, LevelSizeBelowOneNeverWraps) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(Progress().CompleteStage(0, -1, -1));
    }
    EXPECT_EQ(Progress().CurrentLevel(), 0);
    EXPECT_EQ(Progress().CurrentStage(), 4);
}

TEST_F(ProgressManagerTest, OverridesPersistAndDamagedCountersReadAsZero) {
    Progress().OverrideLevel(9);
    Progress().OverrideStage(2);
    Restart();
    EXPECT_EQ(Progress().CurrentLevel(), 9);
    EXPECT_EQ(Progress().CurrentStage(), 2);

    // Written straight to the store, past the manager, so the bad values are first met when the
    // next launch loads them.
    Corvane::SetInt(PROGRESS_MANAGER_LEVEL_INDEX, -5);
    Corvane::SetInt(PROGRESS_MANAGER_STAGE_INDEX, -1);
    Restart();
    EXPECT_EQ(Progress().CurrentLevel(), 0);
    EXPECT_EQ(Progress().CurrentStage(), 0);
}

TEST_F(ProgressManagerTest, EveryStageEventIsReported) {
    Progress().StartStage(-1);
    Progress().CompleteStage(2, 50, -1);
    // The stage given here, 7, is the one reported, although the counter stands at 1 after the
    // completed stage.
    Progress().FailStage(-1, 7);
    Progress().CompleteStage(2, -1, -1); // completes level 0: its notice, no stage record
    auto events = Events(TQCore::ProgressManager::LEVEL_PROGRESS_EVENT);
    ASSERT_EQ(events.size(), 3u);
    const std::tuple<int, int, const char*, int> expected[] = {
        {0, 0, "started", -1}, {0, 0, "completed", 50}, {0, 7, "failed", -1}};
    for (std::size_t i = 0; i < events.size(); ++i) {
        const auto& [level, stage, state, score] = expected[i];
        EXPECT_EQ(events[i]["int"]["0"], level) << i;
        EXPECT_EQ(events[i]["int"]["1"], stage) << i;
        EXPECT_EQ(events[i]["string"]["0"], state) << i;
        EXPECT_EQ(events[i]["int"]["2"], score) << i;
    }
}

} // namespace
