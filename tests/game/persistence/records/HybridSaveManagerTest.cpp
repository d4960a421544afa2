/*
 * Exercises the per-level JSON records, the machine registry and the clean-up of old records. A
 * record is stored under its data key with the level number put straight after it, so much of the
 * code here is about telling where the key ends and the level begins. The tests write records,
 * delete or drop some, then Restart and read back, which shows what reached the store and not just
 * what memory held. The registry is static state shared by the tests, so the fixture empties it
 * after each one.
 */
#include "game/persistence/PersistenceFixture.h"

#include "engine/platform/PlatformLog.h"
#include "game/persistence/ProgressManager.h"
#include "game/persistence/records/HybridSaveRecords.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/services/Trellis.h"

using namespace SaveKeys;

namespace {

// Static because the log sink is a plain function pointer: a lambda that captures nothing cannot
// reach a test's local variables.
std::vector<std::string>& LogLines() {
    static std::vector<std::string> lines;
    return lines;
}

// A sample record. Its fill defaults to 1 rather than 0, so a default that was kept can be told
// from a value that was zeroed.
struct BagRecord {
    int count = 0;
    float fill = 1.0f;
    std::vector<int> items;
};

void to_json(nlohmann::json& j, const BagRecord& r) {
    j = {{"count", r.count}, {"fill", SaveJson::Float(r.fill)}, {"items", r.items}};
}

// Fields are read one by one into a record that already holds its defaults; a field of the wrong
// kind leaves its default and does not stop the others.
void from_json(const nlohmann::json& j, BagRecord& r) {
    SaveJson::ReadField(j, "count", r.count);
    SaveJson::ReadField(j, "fill", r.fill);
    SaveJson::ReadField(j, "items", r.items);
}

class Machine : public engine::Object, public IRegisteredMachine {
public:
    explicit Machine(std::string id) : m_id(std::move(id)) {}
    std::string GetMachineID() const override { return m_id; }
    // The machine is its own owner here; once this object is destroyed the registry must no longer
    // return it.
    const engine::Object* GetRegistryOwner() const override { return this; }

private:
    std::string m_id;
};

class HybridSaveManagerTest : public PersistenceFixture {
protected:
    void TearDown() override {
        // Runs before the base class takes the services down; otherwise the static registry would
        // carry entries for this test's destroyed machines into the next.
        HybridSaveManager::ClearRegisteredMachines();
        PersistenceFixture::TearDown();
    }
};

TEST_F(HybridSaveManagerTest, MachineRegistry) {
    auto oil = std::make_unique<Machine>("oil_station_a");
    auto furnace = std::make_unique<Machine>("furnace_b");
    HybridSaveManager::RegisterMachine(oil.get());
    HybridSaveManager::RegisterMachine(oil.get());
    HybridSaveManager::RegisterMachine(furnace.get());
    // The furnace and one entry for oil: registering the same machine twice does not add a second.
    EXPECT_EQ(HybridSaveManager::GetAllRegisteredMachines().size(), 2u);
    EXPECT_EQ(HybridSaveManager::GetMachineFromID("furnace_b"), furnace.get());
    // Lookup by ID needs the whole ID, while DoesHaveMachineContainingKey takes a part of one,
    // such as "station".
    EXPECT_EQ(HybridSaveManager::GetMachineFromID("furnace"), nullptr);
    EXPECT_TRUE(HybridSaveManager::DoesHaveMachineContainingKey("station"));

    furnace.reset();
    EXPECT_EQ(HybridSaveManager::GetMachineFromID("furnace_b"), nullptr)
        << "a destroyed machine is not found";
    // No call unregistered the furnace; its destruction alone takes the count from 2 to 1.
    EXPECT_EQ(HybridSaveManager::GetAllRegisteredMachines().size(), 1u);

    HybridSaveManager::ClearRegisteredMachines();
    EXPECT_FALSE(HybridSaveManager::DoesHaveMachineContainingKey("oil"));
}

TEST_F(HybridSaveManagerTest, RecordsAreKeptPerLevel) {
    EXPECT_EQ(HybridSaveManager::GetLevelAdjustment(), "_l0");
    Trellis::Progress()->OverrideLevel(5);
    EXPECT_EQ(HybridSaveManager::GetLevelAdjustment(), "_l5");

    HybridSaveManager::SaveDataUsingKey("bag_player", BagRecord{3, 0.1f, {1, 2}}, 3);
    // The stored key is "json_data", then "bag_player", then the level 3 as bare digits, without
    // the "_l" of GetLevelAdjustment.
    EXPECT_TRUE(Table(BUCKET_HYBRID).count("json_databag_player3"));
    // Without a level argument the current level, 5, is used, so the record of level 3 is not seen
    // until the level is overridden to 3 below.
    EXPECT_FALSE(HybridSaveManager::GetSavedDataFromKey<BagRecord>("bag_player"));
    Restart();
    auto record = HybridSaveManager::GetSavedDataFromKey<BagRecord>("bag_player", 3);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->count, 3);
    EXPECT_EQ(record->fill, 0.1f);
    EXPECT_EQ(record->items, (std::vector<int>{1, 2}));

    Trellis::Progress()->OverrideLevel(3);
    EXPECT_TRUE(HybridSaveManager::GetSavedDataFromKey<BagRecord>("bag_player"));
}

TEST_F(HybridSaveManagerTest, DamagedRecordsReadAsNoneOrKeepFieldDefaults) {
    testsupport::LogCapture log;
    HybridSaveManager::SaveJsonUsingKey("broken", "{\"count\":");
    // JSON cut short gives no record at all and one log line, whereas the well-formed text below
    // gives a record even though two of its three fields are of the wrong kind.
    EXPECT_FALSE(HybridSaveManager::GetSavedDataFromKey<BagRecord>("broken"));
    EXPECT_EQ(log.GetLines().size(), 1u);

    HybridSaveManager::SaveJsonUsingKey("odd", R"({"count":"three","fill":null,"items":[4]})");
    auto record = HybridSaveManager::GetSavedDataFromKey<BagRecord>("odd");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->count, 0);
    EXPECT_EQ(record->fill, 1.0f);
    EXPECT_EQ(record->items, std::vector<int>{4});

    EXPECT_FALSE(HybridSaveManager::GetSavedDataFromKey<BagRecord>("never_written"));
}

// Level 12 has just been completed and the counter stands at 13: its per-level flags go, and those
// earlier levels left behind.
TEST_F(HybridSaveManagerTest, CompletedLevelFlagsAreDeleted) {
    Trellis::Progress()->OverrideLevel(13);
    struct Case {
        const char* bucketKey;
        std::string subKey;
        bool kept;
    };
    const Case cases[] = {
        {BOOL_VALUE, "_intro_completed12", false},
        {BOOL_VALUE, "_intro_level_completed12", false},
        {BOOL_VALUE, "s2_oil_pipe3_drilled_l12", false},
        {BOOL_VALUE, "_resources_usedcrate112", false}, // an ID that ends in a digit, + 12
        {BOOL_VALUE, "s1_oil_pipe1_drilled_l0", false}, // from before levels pruned their flags
        {BOOL_VALUE, "_intro_completed13", true},
        {BOOL_VALUE, "s2_oil_pipe3_drilled_l13", true}, // the level now played
        {BOOL_VALUE, "_resources_usedcrate113", true},  // + 13 (or "crate11" + 3: kept to be safe)
        {BOOL_VALUE, "_ftue_complete", true},           // not per level
        {BOOL_VALUE, "tutorial_step12", true},          // not a per-level flag
        {LEVEL_DURATION, "12", true},                   // another bucket key
    };
    for (const Case& c : cases) {
        Corvane::SetString(c.bucketKey, "x", c.subKey);
    }
    // Five rows are marked as not kept: four end in the completed level, 12, and one belongs to
    // level 0, which is also below the current 13.
    EXPECT_EQ(HybridSaveManager::DeleteLevelRecords(12), 5);
    Restart();
    for (const Case& c : cases) {
        EXPECT_EQ(Corvane::GetStoredText(c.bucketKey, c.subKey).has_value(), c.kept)
            << c.bucketKey << c.subKey;
    }
}

TEST_F(HybridSaveManagerTest, CompletedLevelRecordsAreDeletedWhateverTheirKey) {
    // "still2" at level 2 is stored as still22, which reads like "still" at level 22; levels only
    // grow, so at the end of level 2 it can only be level 2's.
    const char* const keys[] = {"bag_player", "storage_input_a", "area_b", "still2"};
    // Each key gets a copy at levels 2, 3 and 1, so the deletion has a later and an earlier
    // neighbour to leave alone.
    for (const char* key : keys) {
        HybridSaveManager::SaveJsonUsingKey(key, "{}", 2);
        HybridSaveManager::SaveJsonUsingKey(key, "{}", 3);
        HybridSaveManager::SaveJsonUsingKey(key, "{}", 1);
    }
    Corvane::SetInt(LEVEL_DURATION, 40, "2");
    // One copy of each of the four keys goes, the one of level 2. Unlike the flags above, the
    // records of the earlier level 1 stay.
    EXPECT_EQ(HybridSaveManager::DeleteLevelRecords(2), 4);
    Restart();
    for (const char* key : keys) {
        EXPECT_TRUE(HybridSaveManager::GetSavedJsonFromKey(key, 2).empty()) << key;
        EXPECT_FALSE(HybridSaveManager::GetSavedJsonFromKey(key, 3).empty()) << key;
        EXPECT_FALSE(HybridSaveManager::GetSavedJsonFromKey(key, 1).empty()) << key;
    }
    EXPECT_EQ(Corvane::GetInt(LEVEL_DURATION, 0, "2"), 40) << "other keys of the bucket stay";
}

TEST_F(HybridSaveManagerTest, RecordsNoObjectOwnsAreDroppedWithOneLogLine) {
    Trellis::Progress()->OverrideLevel(2);
    // Written before a rename: "still2" (now "still_b") and a pipe that is gone; "still2" at level 2
    // reads exactly like "still" at level 22.
    for (const char* old : {"still2", "pipe1", "pipe1_connected"}) {
        HybridSaveManager::SaveJsonUsingKey(old, "{}");
    }
    HybridSaveManager::SaveJsonUsingKey("still_a", "{}", 1); // a finished level's leftover
    // A record is owned when its key is a live ID or such an ID with a known ending:
    // "still_b_connected" belongs to "still_b".
    const char* const live[] = {"still", "still_b", "still_resources_input_storedoutput",
                                "still_b_connected"};
    for (const char* key : live) {
        HybridSaveManager::SaveJsonUsingKey(key, "{}");
    }
    engine::SetPlatformLogSink(+[](const std::string& line) { LogLines().push_back(line); });
    LogLines().clear();
    // The four are the three old keys at level 2 and "still_a" at level 1. "vehicle" has no
    // record, which is no error.
    EXPECT_EQ(HybridSaveManager::DropRecordsNoObjectOwns({"still", "still_b", "vehicle"}), 4);
    // The sink is global, so it is taken off again before the checks; later log lines then do not
    // reach LogLines.
    engine::SetPlatformLogSink(nullptr);
    ASSERT_EQ(LogLines().size(), 1u);
    EXPECT_NE(LogLines()[0].find("dropped 4 records"), std::string::npos) << LogLines()[0];

    Restart();
    for (const char* key : live) {
        EXPECT_FALSE(HybridSaveManager::GetSavedJsonFromKey(key, 2).empty()) << key << " is owned";
    }
    for (const char* old : {"still2", "pipe1", "pipe1_connected"}) {
        EXPECT_TRUE(HybridSaveManager::GetSavedJsonFromKey(old, 2).empty()) << old;
    }
    EXPECT_TRUE(HybridSaveManager::GetSavedJsonFromKey("still_a", 1).empty());
    Trellis::Progress()->OverrideLevel(2);
    // A second pass with the same objects drops nothing, so it can be run at each launch without
    // eating into live records.
    EXPECT_EQ(HybridSaveManager::DropRecordsNoObjectOwns({"still", "still_b"}), 0) << "nothing more to drop";
}

// The level follows the key directly, so "machine1" at level 2 would be stored like "machine" at
// level 12. Digits inside a key do no harm, as in "area_3b"; an empty key is refused too.
TEST(DataKeyTest, DataKeysMustEndInANonDigit) {
    for (const char* good : {"bag_player", "machine_a", "x", "area_3b"}) {
        EXPECT_TRUE(HybridSaveManager::IsValidDataKey(good)) << good;
    }
    for (const char* bad : {"", "machine1", "worker_12"}) {
        EXPECT_FALSE(HybridSaveManager::IsValidDataKey(bad)) << bad;
    }
}

} // namespace
