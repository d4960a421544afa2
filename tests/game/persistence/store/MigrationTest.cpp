#include "game/persistence/PersistenceFixture.h"

#include "game/persistence/ProgressManager.h"
#include "game/persistence/store/SaveKeys.h"

using namespace SaveKeys;

namespace {

using MigrationTest = PersistenceFixture;

TEST_F(MigrationTest, FirstStartLeavesProgressAtZero) {
    EXPECT_EQ(Trellis::Progress()->CurrentLevel(), 0);
    EXPECT_EQ(Trellis::Progress()->CurrentStage(), 0);
    // Nothing transferred: the table holds only the fresh counters, written so a first run saves them.
    const auto table = Table(BUCKET_GAME_CORE);
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(std::get<int>(table.at(PROGRESS_MANAGER_LEVEL_INDEX)), 0);
    EXPECT_EQ(std::get<int>(table.at(PROGRESS_MANAGER_STAGE_INDEX)), 0);
}

TEST_F(MigrationTest, OldProgressKeysMoveToTheCountersAndGo) {
    Corvane::SetInt(PROGRESS_MANAGER_LEVEL, 4);
    Corvane::SetInt(PROGRESS_MANAGER_STAGE, 1);
    Restart();
    EXPECT_EQ(Trellis::Progress()->CurrentLevel(), 4);
    EXPECT_EQ(Trellis::Progress()->CurrentStage(), 1);
    EXPECT_FALSE(Table(BUCKET_GAMEPLAYSUBMODULE).count(PROGRESS_MANAGER_LEVEL));
    EXPECT_FALSE(Table(BUCKET_GAMEPLAYSUBMODULE).count(PROGRESS_MANAGER_STAGE));

    // Later progress is not overwritten by a second migration.
    Trellis::Progress()->CompleteStage(3, -1, -1);
    Restart();
    EXPECT_EQ(Trellis::Progress()->CurrentLevel(), 4);
    EXPECT_EQ(Trellis::Progress()->CurrentStage(), 2);
}

TEST_F(MigrationTest, OnlyTheOldKeysThatHoldAValueAreTransferred) {
    Corvane::SetInt(PROGRESS_MANAGER_LEVEL_INDEX, 2);
    Corvane::SetInt(PROGRESS_MANAGER_STAGE_INDEX, 3);
    Corvane::SetInt(PROGRESS_MANAGER_STAGE, 0);
    Restart();
    EXPECT_EQ(Trellis::Progress()->CurrentLevel(), 2);
    EXPECT_EQ(Trellis::Progress()->CurrentStage(), 0);
}

// A legacy plain preference entry would be copied over the progress at every start unless deleted.
TEST_F(MigrationTest, LegacyPlainPreferenceIsMigratedOnce) {
    Trellis::Core()->GetPreferences().SetInt(PROGRESS_MANAGER_LEVEL, 6);
    Trellis::Core()->GetPreferences().Commit();
    Restart(false);
    EXPECT_EQ(Trellis::Progress()->CurrentLevel(), 6);
    EXPECT_FALSE(Trellis::Core()->GetPreferences().HasKey(PROGRESS_MANAGER_LEVEL));

    Trellis::Progress()->OverrideLevel(7);
    Restart();
    EXPECT_EQ(Trellis::Progress()->CurrentLevel(), 7);
}

} // namespace
