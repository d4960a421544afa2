// Records are kept under data key + level number. A level whose stage comes round again twenty levels
// later must find nothing of the earlier play: not the completed level's records, and not a record
// whose key now reads as another object's.
#include "FlowFixture.h"

#include "engine/core/Log.h"
#include "game/persistence/records/HybridSaveManager.h"
#include "game/purchasing/PurchaseArea.h"
#include "game/purchasing/PurchaseAreaVehicle.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace {

std::vector<PurchaseArea*> OwnersAreas(engine::World& world) {
    std::vector<PurchaseArea*> areas;
    world.FindObjectsOfType(areas);
    areas.erase(
        std::remove_if(areas.begin(), areas.end(),
                       [](PurchaseArea* a) { return dynamic_cast<PurchaseAreaVehicle*>(a) != nullptr; }),
        areas.end());
    return areas;
}

// Each owner's purchase level once the stage has settled: pre-built machines are bought at load.
std::map<std::string, int> PurchaseLevels(engine::World& world) {
    std::map<std::string, int> levels;
    for (PurchaseArea* area : OwnersAreas(world)) {
        levels[area->GetRecordSubKey()] = area->GetPurchaseLevel();
    }
    return levels;
}

TEST_F(FlowFixture, ALoopedLevelStartsEachMachineUnbuilt) {
    // Level 22's last stage as a player who never played before finds it.
    StartMain(22, 2);
    ASSERT_TRUE(RunUntilPlaying());
    Frames(5);
    const std::map<std::string, int> fresh = PurchaseLevels(*m_world);
    ASSERT_GE(fresh.size(), 4u);
    TearDown();
    std::filesystem::remove_all(m_dir.Path());
    std::filesystem::create_directories(m_dir.Path());
    SetUp();

    // Level 2's last stage with everything bought, then completed.
    StartMain(2, 2);
    ASSERT_TRUE(RunUntilPlaying());
    int bought = 0;
    for (PurchaseArea* area : OwnersAreas(*m_world)) {
        if (area->GetPurchaseLevel() == 0) {
            area->ForcePurchase();
            ++bought;
        }
    }
    ASSERT_GE(bought, 4);
    Frames(2);
    Game().StageComplete();
    ASSERT_EQ(Progress().CurrentLevel(), 3);

    // Twenty levels on, the same stage again: its level number ends in the same digit.
    TearDown();
    SetUp();
    StartMain(22, 2);
    ASSERT_TRUE(RunUntilPlaying());
    Frames(5);
    EXPECT_EQ(PurchaseLevels(*m_world), fresh) << "something was restored as bought";
}

TEST_F(FlowFixture, ASaveFromBeforeTheRenameIsDroppedAtLoadWithOneLine) {
    // The second still and a pipe as an earlier build named them: "s3_still2" at level 2 is stored
    // as s3_still22, which is what "s3_still" reads at level 22.
    Progress().OverrideLevel(2);
    HybridSaveManager::SaveJsonUsingKey("s3_still2", R"({"purchaseLevel":1,"m_savedItems":null})");
    HybridSaveManager::SaveJsonUsingKey("s3_oil_pipe1_connected",
                                        R"({"connectedMachineID":"s3_oil_station"})");
    std::vector<std::string> log;
    engine::SetLogSink([&log](const std::string& line) { log.push_back(line); });
    StartMain(2, 2);
    ASSERT_TRUE(RunUntilPlaying());
    engine::SetLogSink({});
    EXPECT_TRUE(HybridSaveManager::GetSavedJsonFromKey("s3_still2").empty());
    EXPECT_TRUE(HybridSaveManager::GetSavedJsonFromKey("s3_oil_pipe1_connected").empty());
    const auto dropped = std::count_if(log.begin(), log.end(), [](const std::string& line) {
        return line.find("dropped 2 records that no object of this stage owns") != std::string::npos;
    });
    EXPECT_EQ(dropped, 1) << ::testing::PrintToString(log);
}

} // namespace
