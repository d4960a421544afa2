/*
 * Drives Corvane's typed reads and writes and checks what comes back, both in the running store
 * and after a restart. A value is addressed by a bucket key with an optional sub key appended, and
 * it lands in the table of the bucket that registers the key. Writes stay pending in memory until
 * a flush such as Save, SaveAndWait or a pause. Restart() lets pending writes reach the disk,
 * while Restart(false) acts like a killed process and loses them, so the choice between the two
 * decides what a test proves. The last tests cover a failing disk and a store that has not been
 * started.
 */
#include "game/persistence/PersistenceFixture.h"

#include "game/persistence/settings/GameSettings.h"
#include "game/persistence/store/CorvaneCollections.h"
#include "game/persistence/store/SaveKeyRegistry.h"
#include "game/persistence/store/SaveKeys.h"

#include <cmath>
#include <filesystem>
#include <limits>

using namespace SaveKeys;
using TQCore::SaveData::SaveKeyRegistry;
using TQCore::SaveData::SaveValueType;

namespace {

using SaveStoreTest = PersistenceFixture;

TEST_F(SaveStoreTest, EveryValueKindSurvivesSaveAndRestart) {
    Corvane::SetInt(LEVEL_DURATION, 5, "3");
    Corvane::SetFloat(PLAYER_ADDITIONAL_SPEED, 0.1f);
    Corvane::SetFloat(MACHINE_ADDITIONAL_SPEED, 2.0f);
    Corvane::SetBool(BOOL_VALUE, true, "_intro_completed4");
    // The largest 64-bit value cannot be held exactly in a double, so it would come back changed
    // if it passed through one on its way to disk or back.
    Corvane::SetLong(SIMPLE_BANK_MONEY, std::numeric_limits<std::int64_t>::max(), "coins");
    Corvane::SetString(FTUE_EXTRA_RESOURCES_RV, "step \"two\"");
    // The empty middle item checks that list items keep their number and order, even one without
    // text.
    Corvane::SetList<std::string>(OBJECT_CUSTOMISATION_UNLOCKED_ITEMS, {"hat", "", "boots"});
    Corvane::SetDictionary<std::string, int>(CURRENT_COSMETIC, {{"a", 1}, {"b", 2}}, "inventory");
    // The sub key is joined to the bucket key with nothing in between: "level_duration" and "3"
    // give "level_duration3".
    EXPECT_TRUE(Table(BUCKET_HYBRID).count("level_duration3"));
    ASSERT_TRUE(Corvane::Save());
    // Restart(false) adds no flush of its own, so the values read below must come from the Save
    // above.
    Restart(false);

    EXPECT_EQ(Corvane::GetInt(LEVEL_DURATION, 0, "3"), 5);
    // The comparison is exact, so the stored text has to carry enough digits to give back the same
    // float.
    EXPECT_EQ(Corvane::GetFloat(PLAYER_ADDITIONAL_SPEED, 0), 0.1f);
    EXPECT_EQ(Corvane::GetFloat(MACHINE_ADDITIONAL_SPEED, 0), 2.0f) << "written as 2, read back as an int";
    EXPECT_TRUE(Corvane::GetBool(BOOL_VALUE, false, "_intro_completed4"));
    EXPECT_EQ(Corvane::GetLong(SIMPLE_BANK_MONEY, 0, "coins"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Corvane::GetString(FTUE_EXTRA_RESOURCES_RV, ""), "step \"two\"");
    EXPECT_EQ(Corvane::GetList<std::string>(OBJECT_CUSTOMISATION_UNLOCKED_ITEMS),
              (std::vector<std::string>{"hat", "", "boots"}));
    EXPECT_EQ((Corvane::GetDictionary<std::string, int>(CURRENT_COSMETIC, "inventory")),
              (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
}

TEST_F(SaveStoreTest, AddressingAndDefaults) {
    Corvane::SetInt(CURRENT_XP, 7, "");
    EXPECT_EQ(Corvane::GetInt(CURRENT_XP, 0), 7) << "an empty sub key is no sub key";
    EXPECT_EQ(Corvane::GetInt(LEVEL_DURATION, 9, "1"), 9);
    EXPECT_FALSE(Table(BUCKET_HYBRID).count("level_duration1")) << "reads never write";

    Corvane::SetInt(BOOL_VALUE, 2, "_x");
    // The default is true and the answer false, which shows that the stored 2 was used: a readable
    // int other than 1 means false and does not fall back.
    EXPECT_FALSE(Corvane::GetBool(BOOL_VALUE, true, "_x")) << "only a stored 1 is true";
    Corvane::SetBool(BOOL_VALUE, true, "_y");
    EXPECT_EQ(Corvane::GetInt(BOOL_VALUE, 0, "_y"), 1);

    // The key is absent, so the step of 1 is added to the default 0, and the sum is both returned
    // and stored.
    EXPECT_EQ(Corvane::IncrementAndSetInt(PRIZE_BOX_KEYS, 0, {}, 1), 1);
    EXPECT_EQ(Corvane::GetInt(PRIZE_BOX_KEYS, 0), 1);
    Corvane::SetInt(COSMETIC_UNLOCK_INDEX, std::numeric_limits<std::int32_t>::max());
    // The sum stops at 2147483647. A plain addition of 5 would overflow, which is undefined for
    // signed ints and commonly gives a negative number.
    EXPECT_EQ(Corvane::IncrementAndSetInt(COSMETIC_UNLOCK_INDEX, 0, {}, 5),
              std::numeric_limits<std::int32_t>::max());

    // Writes to keys that no running bucket registers are dropped without failing, so the reads
    // below get their defaults although 3 and 1 were just set.
    Corvane::SetInt(CURRENT_TOURNAMENT_INDEX, 3);
    EXPECT_EQ(Corvane::GetInt(CURRENT_TOURNAMENT_INDEX, -4), -4) << "no created bucket registers it";
    Corvane::SetInt("never_registered", 1);
    EXPECT_EQ(Corvane::GetInt("never_registered", 0), 0);
}

// Most writes here use a kind the matching getter does not accept, and nothing is converted. The
// int 12 does not read as a long and the text "1.5" does not read as a float.
TEST_F(SaveStoreTest, ValueOfAnotherKindReadsAsTheDefault) {
    Corvane::SetString(CURRENT_XP, "12");
    Corvane::SetInt(SIMPLE_BANK_MONEY, 12, "coins");
    Corvane::SetString(UPGRADE_DECAY, "1.5");
    Corvane::SetFloat(BOOL_VALUE, 1.0f, "_f");
    Corvane::SetInt(FTUE_EXTRA_RESOURCES_RV, 3);
    // The items are numbers where strings are asked for, so the list as a whole comes back empty.
    Corvane::SetString(OBJECT_CUSTOMISATION_EQUIPPED_ITEMS, "{\"savedList\":[1,2]}");
    Corvane::SetString(CURRENT_COSMETIC, "not json", "inv");
    // The text begins with a number but does not end with it. It must not be read as 12.
    Corvane::SetString(SIMPLE_BANK_MONEY, "12abc", "gems");

    EXPECT_EQ(Corvane::GetInt(CURRENT_XP, -1), -1);
    EXPECT_EQ(Corvane::GetLong(SIMPLE_BANK_MONEY, -1, "coins"), -1);
    EXPECT_EQ(Corvane::GetLong(SIMPLE_BANK_MONEY, -1, "gems"), -1);
    EXPECT_EQ(Corvane::GetFloat(UPGRADE_DECAY, -1.0f), -1.0f);
    EXPECT_TRUE(Corvane::GetBool(BOOL_VALUE, true, "_f"));
    EXPECT_EQ(Corvane::GetString(FTUE_EXTRA_RESOURCES_RV, "d"), "d");
    EXPECT_TRUE(Corvane::GetList<std::string>(OBJECT_CUSTOMISATION_EQUIPPED_ITEMS).empty());
    EXPECT_TRUE((Corvane::GetDictionary<std::string, int>(CURRENT_COSMETIC, "inv")).empty());
}

TEST_F(SaveStoreTest, DictionaryWithUnevenArraysPairsUpToTheShorter) {
    Corvane::SetString(CURRENT_COSMETIC, R"({"key":["a","b","a","c"],"value":[1,2,3]})");
    // Pairs are taken by position: a=1, b=2, then a=3 replaces the first a. The fourth key c has
    // no value to go with it and is left out.
    EXPECT_EQ((Corvane::GetDictionary<std::string, int>(CURRENT_COSMETIC)),
              (std::map<std::string, int>{{"a", 3}, {"b", 2}}));
}

// JSON has no number form for NaN or infinity, so one such value could make a whole bucket's text
// unreadable. A refused write leaves the earlier 1.5 in place, and the two refusals for one key
// give a single log line.
TEST_F(SaveStoreTest, NonFiniteFloatIsRefusedAndTheBucketStaysReadable) {
    testsupport::LogCapture log;
    Corvane::SetFloat(PLAYER_ADDITIONAL_SPEED, 1.5f);
    Corvane::SetFloat(PLAYER_ADDITIONAL_SPEED, std::nanf(""));
    Corvane::SetFloat(PLAYER_ADDITIONAL_SPEED, std::numeric_limits<float>::infinity());
    Corvane::SetInt(REWARD_INDEX, 4);
    EXPECT_EQ(log.GetLines().size(), 1u) << "one line per key";
    Restart();
    EXPECT_EQ(Corvane::GetFloat(PLAYER_ADDITIONAL_SPEED, 0), 1.5f);
    EXPECT_EQ(Corvane::GetInt(REWARD_INDEX, 0), 4);
}

TEST_F(SaveStoreTest, OnlyFlushedWritesSurviveAKill) {
    Corvane::SetInt(CURRENT_XP, 1);
    Corvane::Save();
    Corvane::SetInt(CURRENT_XP, 2);
    Corvane::SetInt(REWARD_INDEX, 9);
    // The 2 and the 9 were set after the last flush and go with the process, which leaves the
    // saved 1 and no reward index at all.
    Restart(false);
    EXPECT_EQ(Corvane::GetInt(CURRENT_XP, 0), 1);
    EXPECT_EQ(Corvane::GetInt(REWARD_INDEX, 0), 0);

    Corvane::SetInt(CURRENT_XP, 3);
    Corvane::OnApplicationPause(true);
    Restart(false);
    EXPECT_EQ(Corvane::GetInt(CURRENT_XP, 0), 3) << "pausing flushes";
}

// Deleting an absent key must not drop the bucket's unsaved writes.
TEST_F(SaveStoreTest, DeleteOfAbsentKeyKeepsPendingWrites) {
    Corvane::SetLong(SIMPLE_BANK_MONEY, 250, "coins");
    // Neither deletion finds anything: this key was not written here, and the next is not
    // registered. The 250 is still pending at this point, so the restart shows whether it was
    // lost.
    Corvane::DeleteKey(UNLOCKED_ITEMS, "legacy_category");
    Corvane::DeleteKey("not_registered_at_all");
    Restart();
    EXPECT_EQ(Corvane::GetLong(SIMPLE_BANK_MONEY, 0, "coins"), 250);

    // The key exists this time, so the deletion itself has to reach the disk. Otherwise the 250
    // would be back after the restart.
    Corvane::DeleteKey(SIMPLE_BANK_MONEY, "coins");
    Restart();
    EXPECT_EQ(Corvane::GetLong(SIMPLE_BANK_MONEY, -1, "coins"), -1);
}

TEST_F(SaveStoreTest, FailedFlushIsRetriedByTheNextOne) {
    testsupport::LogCapture log;
    Corvane::SetInt(CURRENT_XP, 11);
    // With its directory gone the store cannot be written, while the change stays pending in
    // memory.
    std::filesystem::remove_all(m_dir.Path());
    EXPECT_FALSE(Corvane::SaveAndWait());
    EXPECT_FALSE(Corvane::Save()) << "a background flush knows that the last write failed";
    EXPECT_FALSE(Corvane::SaveAndWait());
    EXPECT_EQ(log.GetLines().size(), 1u) << "one line per run of failures";
    std::filesystem::create_directories(m_dir.Path());
    // Nothing was set since the failures, so this flush succeeds with the 11 that was still
    // waiting. Restart(false) then proves that it reached the disk.
    EXPECT_TRUE(Corvane::SaveAndWait());
    Restart(false);
    EXPECT_EQ(Corvane::GetInt(CURRENT_XP, 0), 11);
}

// Ints, floats and strings fall back to a plain preference entry named by the bucket key alone.
TEST_F(SaveStoreTest, PlainPreferenceFallbackForIntFloatAndString) {
    auto& prefs = Trellis::Core()->GetPreferences();
    prefs.SetInt(CURRENT_XP, 42);
    prefs.SetFloat(UPGRADE_DECAY, 0.5f);
    prefs.SetString(FTUE_EXTRA_RESOURCES_RV, "legacy");
    prefs.SetInt(BOOL_VALUE, 1);
    // The sub key takes part in the bucket lookup but not in the fallback, so a name such as
    // "anySubKey" still finds the 42 stored under the plain key.
    EXPECT_EQ(Corvane::GetInt(CURRENT_XP, 0, "anySubKey"), 42);
    EXPECT_EQ(Corvane::GetFloat(UPGRADE_DECAY, 0), 0.5f);
    EXPECT_EQ(Corvane::GetString(FTUE_EXTRA_RESOURCES_RV, ""), "legacy");
    EXPECT_FALSE(Corvane::GetBool(BOOL_VALUE, false)) << "no fallback for bools";
    Corvane::SetInt(CURRENT_XP, 1);
    EXPECT_EQ(Corvane::GetInt(CURRENT_XP, 0), 1) << "the bucket's own value wins";
}

// Every key the game uses is registered by the bucket the registry names and is kept across a restart;
// the tournament bucket is never created, so its keys are not.
TEST_F(SaveStoreTest, EveryRegisteredKeyIsKeptByItsBucket) {
    // Counts the writes tried, including those for the tournament bucket that are dropped.
    int written = 0;
    for (const auto& key : SaveKeyRegistry::All()) {
        const bool created = std::string(key.storageKey) != BUCKET_TOURNAMENT;
        // An owner has to exist exactly when the bucket is created. The null check below keeps the
        // tournament keys from being dereferenced.
        auto* owner = Store().FindOwner(key.bucketKey);
        ASSERT_EQ(owner != nullptr, created) << key.bucketKey;
        if (owner) {
            EXPECT_EQ(owner->GetBucketKey(), key.storageKey) << key.bucketKey;
        }
        switch (key.type) {
        case SaveValueType::INT:
            Corvane::SetInt(key.bucketKey, 1234, "_7");
            break;
        case SaveValueType::FLOAT:
            Corvane::SetFloat(key.bucketKey, 12.75f, "_7");
            break;
        case SaveValueType::BOOL:
            Corvane::SetBool(key.bucketKey, true, "_7");
            break;
        case SaveValueType::LONG:
            Corvane::SetLong(key.bucketKey, 1234567890123, "_7");
            break;
        case SaveValueType::STRING:
        case SaveValueType::LIST:
            // Lists are written as plain text here, because the test is about a key's place in its
            // bucket and not about the list format.
            Corvane::SetString(key.bucketKey, "kept", "_7");
            break;
        case SaveValueType::UNUSED:
            // This continues the loop over the keys, so a key without a value kind is not counted.
            continue;
        }
        ++written;
    }
    // Without a lower limit both loops would also pass on an empty registry.
    EXPECT_GT(written, 50);
    Restart();
    for (const auto& key : SaveKeyRegistry::All()) {
        const bool created = std::string(key.storageKey) != BUCKET_TOURNAMENT;
        switch (key.type) {
        case SaveValueType::INT:
            EXPECT_EQ(Corvane::GetInt(key.bucketKey, 0, "_7"), created ? 1234 : 0) << key.bucketKey;
            break;
        case SaveValueType::FLOAT:
            // Floats, bools and longs are expected back without looking at `created`. That holds
            // as long as the tournament bucket registers none of these kinds; adding one there
            // would make this loop fail.
            EXPECT_EQ(Corvane::GetFloat(key.bucketKey, 0, "_7"), 12.75f) << key.bucketKey;
            break;
        case SaveValueType::BOOL:
            EXPECT_TRUE(Corvane::GetBool(key.bucketKey, false, "_7")) << key.bucketKey;
            break;
        case SaveValueType::LONG:
            EXPECT_EQ(Corvane::GetLong(key.bucketKey, 0, "_7"), 1234567890123) << key.bucketKey;
            break;
        case SaveValueType::STRING:
        case SaveValueType::LIST:
            EXPECT_EQ(Corvane::GetString(key.bucketKey, "", "_7"), created ? "kept" : "") << key.bucketKey;
            break;
        case SaveValueType::UNUSED:
            break;
        }
    }
}

// This is a plain TEST without the fixture, so no Init runs before it. ResetForTests removes
// whatever store an earlier test left running. The level then answers 0 and the game settings
// still come filled.
TEST(SaveStoreWithoutServices, ReadsAnswerDefaultsAndWritesDoNothing) {
    Corvane::ResetForTests();
    Corvane::SetInt(CURRENT_XP, 5);
    EXPECT_EQ(Corvane::GetInt(CURRENT_XP, 3), 3);
    EXPECT_EQ(Corvane::GetString(JSON_DATA, "none"), "none");
    EXPECT_TRUE(Corvane::GetList<int>(OBJECT_CUSTOMISATION_UNLOCKED_ITEMS).empty());
    EXPECT_FALSE(Corvane::Save());
    EXPECT_EQ(Trellis::CurrentLevel(), 0);
    EXPECT_FALSE(
        Corvane::GetGameSettings().gushwellSettings.resourceProducingSettings.oilProductionTimes.empty());
}

// A disk that fills while the store is written: the write fails, the store on disk stays as it was,
// the game is told once and keeps the changes for a later flush.
TEST_F(SaveStoreTest, ADiskThatFillsDuringAFlushKeepsThePreviousStore) {
    Corvane::SetInt(CURRENT_XP, 1);
    ASSERT_TRUE(Corvane::SaveAndWait());
    const std::string before = testsupport::ReadText(PrefsPath());
    std::string noise;
    // The letters come from a fixed generator and pack badly. With 26 letters each one carries
    // about 4.7 bits, so 20,000 of them need more than 11,000 bytes however they are packed, far
    // beyond the 512 bytes of growth allowed below.
    for (std::uint32_t i = 0, x = 7; i < 20000; ++i) {
        x = x * 1103515245u + 12345u;
        noise += static_cast<char>('a' + (x >> 16) % 26);
    }
    Corvane::SetInt(CURRENT_XP, 2);
    Corvane::SetString(JSON_DATA, noise, "bag_player0");

    testsupport::LogCapture log;
    {
        // Files may grow no further than the old store: the write runs out of room half-way.
        testsupport::FileSizeLimit full(before.size() + 512);
        EXPECT_FALSE(Corvane::SaveAndWait());
    }
    EXPECT_EQ(testsupport::ReadText(PrefsPath()), before);
    // A failed write must not leave its half-written file beside the store.
    EXPECT_FALSE(std::filesystem::exists(PrefsPath() + ".tmp"));
    ASSERT_EQ(log.GetLines().size(), 1u);
    EXPECT_EQ(Corvane::GetInt(CURRENT_XP, 0), 2) << "play goes on with the changes in memory";

    ASSERT_TRUE(Corvane::SaveAndWait()) << "room again: the pending changes are written";
    // Restart(false) drops what is in memory, so both values below must come from the flush that
    // succeeded.
    Restart(false);
    EXPECT_EQ(Corvane::GetInt(CURRENT_XP, 0), 2);
    EXPECT_EQ(Corvane::GetStoredText(JSON_DATA, "bag_player0"), noise);
}

} // namespace
