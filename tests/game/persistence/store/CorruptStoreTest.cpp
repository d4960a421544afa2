/*
 * Damages the saved store on disk in several ways, starts the store again and checks what falls
 * back to defaults, what survives, what is logged and what is set aside. The usual path is to
 * write through Corvane, shut it down or reset it, edit the preference file directly, then call
 * Init and read back. The edit has to come while the store is down and before Init, because
 * loading is the step under test. The log capture is created after the damage, so its line counts
 * cover the load and what follows it. The rounds of a loop share one directory, which the longer
 * loops remove at their end to start clean.
 */
#include "game/persistence/PersistenceFixture.h"

#include "engine/platform/Base64.h"
#include "engine/platform/GZip.h"
#include "engine/platform/PreferenceStore.h"
#include "game/persistence/store/SaveKeys.h"

#include <algorithm>
#include <filesystem>

using namespace SaveKeys;

namespace {

// Packs the table in the order gzip, Base64, JSON envelope, so a bad table gets past the outer
// layers and fails only once it is unpacked. Base64 text holds no quotes or backslashes, which is
// why it can be joined into the JSON without escaping.
std::string Compressed(const std::string& tableJson) {
    std::string packed;
    engine::GZipCompress(tableJson, packed);
    return R"({"version":"0.0.1.0","compressed":true,"data":")" + engine::Base64Encode(packed) + "\"}";
}

class CorruptStoreTest : public PersistenceFixture {
protected:
    // Saves a value in three buckets, then replaces the hybrid bucket's entry on disk.
    void SaveThenDamageHybrid(const std::string& entry) {
        Corvane::SetLong(SIMPLE_BANK_MONEY, 900, "coins");
        Corvane::SetInt(LEVEL_DURATION, 12, "0");
        Corvane::SetInt(KEY_LEVEL_PROGRESS_BAR_LEVEL_NUMBER, 5);
        // Shutting down first puts the three values on disk, where the separate PreferenceStore
        // below can find them.
        Corvane::Shutdown();
        engine::PreferenceStore prefs(PrefsPath());
        // The file is loaded before the one entry is replaced, so that Commit writes the other
        // buckets' entries back with it. The tests rely on those to show that damage stays within
        // one bucket.
        prefs.Load();
        prefs.SetString(BUCKET_HYBRID, entry);
        prefs.Commit();
    }
};

TEST_F(CorruptStoreTest, DamagedBucketStartsFromDefaultsAndTheOthersLoad) {
    // 17u << 20 is 17,825,792 spaces inside a well-formed JSON object. A run of one character
    // packs very small, so the size shows up only when the entry is unpacked.
    std::string tooLarge = "{\"a\":\"" + std::string(17u << 20, ' ') + "\"}";
    // The entries fail at successive depths: the envelope's JSON, the Base64 text, the gzip data,
    // a table cut off half-way, a table that is an array instead of an object, 100,000 levels of
    // nesting, and the unpacked size.
    const std::string entries[] = {
        "",
        "{not json",
        R"({"version":"0.0.1.0","compressed":true,"data":"%%%%"})",
        R"({"version":"0.0.1.0","compressed":true,"data":")" + engine::Base64Encode("definitely not gzip") +
            "\"}",
        Compressed("{\"level_duration0\":"),
        Compressed("[1,2,3]"),
        Compressed(std::string(100000, '[') + std::string(100000, ']')),
        Compressed(tooLarge),
    };
    for (const std::string& entry : entries) {
        // The round before ended with the store reset and its directory removed. Without that, its
        // set-aside file would still be there and the count of one below would fail.
        Corvane::Init(m_dir.Path());
        SaveThenDamageHybrid(entry);
        testsupport::LogCapture log;
        Corvane::Init(m_dir.Path());
        ASSERT_EQ(log.GetLines().size(), 2u) << entry.substr(0, 60);
        EXPECT_NE(log.GetLines()[0].find(BUCKET_HYBRID), std::string::npos) << log.GetLines()[0];
        // The damaged entry is kept aside, as it was, before the next flush replaces it.
        const auto aside = testsupport::FilesStartingWith(m_dir.Path(), "prefs.bad-");
        ASSERT_EQ(aside.size(), 1u) << entry.substr(0, 60);
        EXPECT_NE(log.GetLines()[1].find(aside[0]), std::string::npos) << log.GetLines()[1];
        engine::PreferenceStore kept(aside[0]);
        ASSERT_EQ(kept.Load(), engine::PreferenceStore::LoadResult::LOADED);
        // The fallback "?" equals none of the entries, so a key missing from the copy cannot pass
        // for a kept one.
        EXPECT_EQ(kept.GetString(BUCKET_HYBRID, "?"), entry);
        EXPECT_EQ(Corvane::GetInt(LEVEL_DURATION, -1, "0"), -1);
        EXPECT_EQ(Corvane::GetLong(SIMPLE_BANK_MONEY, 0, "coins"), 900);
        EXPECT_EQ(Corvane::GetInt(KEY_LEVEL_PROGRESS_BAR_LEVEL_NUMBER, 1), 5);

        // The damaged bucket is whole again after the next save.
        Corvane::SetInt(LEVEL_DURATION, 3, "0");
        Restart();
        EXPECT_EQ(Corvane::GetInt(LEVEL_DURATION, -1, "0"), 3);
        Corvane::ResetForTests();
        std::filesystem::remove_all(m_dir.Path());
    }
}

// Here the table as a whole can be read, and damage is judged value by value. The number 12 is
// good, the deeply nested array and the null are dropped at load, and "x" and 3.5 are kept
// although they are not ints.
TEST_F(CorruptStoreTest, WrongValueKindsReadAsDefaultsAndTheRestIsKept) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    SaveThenDamageHybrid(Compressed(R"({"level_duration0":12,"level_duration1":"x","level_duration2":)" +
                                    deep + R"(,"reward_index":null,"ints_watched":3.5})"));
    testsupport::LogCapture log;
    Corvane::Init(m_dir.Path());
    EXPECT_EQ(log.GetLines().size(), 2u) << "the dropped values, and where the store as loaded is kept";
    EXPECT_EQ(testsupport::FilesStartingWith(m_dir.Path(), "prefs.bad-").size(), 1u);
    EXPECT_EQ(Corvane::GetInt(LEVEL_DURATION, 0, "0"), 12);
    EXPECT_EQ(Corvane::GetInt(LEVEL_DURATION, -1, "2"), -1);
    EXPECT_EQ(Corvane::GetInt(REWARD_INDEX, -1), -1);
    EXPECT_EQ(log.GetLines().size(), 2u) << "values dropped at load are not read again";
    // Kept values of the wrong kind read as the default, said once per key however often read.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Corvane::GetInt(LEVEL_DURATION, -1, "1"), -1);
        EXPECT_EQ(Corvane::GetInt(INTS_WATCHED, -1), -1);
        EXPECT_EQ(Corvane::GetLong(SIMPLE_BANK_MONEY, -1, "none"), -1) << "absent: no line";
    }
    // Two lines come from the load and one each from level_duration1 and the ints_watched key. The
    // second pass of the loop adds none, which makes four.
    ASSERT_EQ(log.GetLines().size(), 4u);
    EXPECT_NE(log.GetLines()[2].find("level_duration1"), std::string::npos) << log.GetLines()[2];
    EXPECT_NE(log.GetLines()[3].find(INTS_WATCHED), std::string::npos) << log.GetLines()[3];
}

// Files set aside as damaged do not pile up: the newest few are kept.
TEST_F(CorruptStoreTest, OnlyTheNewestSetAsideFilesAreKept) {
    // The expected texts imply a limit of 3: six files numbered 0 to 5 are set aside, and 0, 1 and
    // 2 have to go.
    for (int i = 0; i < engine::PreferenceStore::KEPT_SET_ASIDE_FILES + 3; ++i) {
        Corvane::ResetForTests();
        testsupport::WriteText(PrefsPath(), "not a store " + std::to_string(i));
        Corvane::Init(m_dir.Path());
    }
    const auto aside = testsupport::FilesStartingWith(m_dir.Path(), "prefs.bad-");
    ASSERT_EQ(aside.size(), static_cast<size_t>(engine::PreferenceStore::KEPT_SET_ASIDE_FILES));
    std::vector<std::string> texts;
    for (const std::string& path : aside) {
        texts.push_back(testsupport::ReadText(path));
    }
    // Sorting makes the comparison independent of the order in which the files are listed. Text
    // order equals number order here because the numbers have one digit.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"not a store 3", "not a store 4", "not a store 5"}));
}

TEST_F(CorruptStoreTest, UnreadablePreferenceFileStartsFreshAndSavesAgain) {
    // The last file is valid JSON after its leading spaces, so its length, three bytes over
    // MAX_FILE_BYTES, is the sole reason to refuse it.
    const std::string files[] = {
        "\x1f\x8b garbage", std::string(100000, '[') + std::string(100000, ']'), // deeply nested
        std::string(engine::PreferenceStore::MAX_FILE_BYTES + 1, ' ') + "{}",    // huge
    };
    for (const std::string& file : files) {
        Corvane::SetInt(CURRENT_XP, 5);
        // Shutdown comes before the overwrite, so the 5 is gone with the old file and the 0 read
        // below shows a fresh start.
        Corvane::Shutdown();
        testsupport::WriteText(PrefsPath(), file);
        testsupport::LogCapture log;
        Corvane::Init(m_dir.Path());
        EXPECT_EQ(log.GetLines().size(), 1u) << file.substr(0, 20);
        EXPECT_EQ(Corvane::GetInt(CURRENT_XP, 0), 0);
        EXPECT_EQ(testsupport::FilesStartingWith(m_dir.Path(), "prefs.bad-").size(), 1u);
        Corvane::SetInt(CURRENT_XP, 6);
        Restart();
        EXPECT_EQ(Corvane::GetInt(CURRENT_XP, 0), 6);
        Corvane::ResetForTests();
        std::filesystem::remove_all(m_dir.Path());
        // The next round writes through Corvane straight away, so the directory and a running
        // store must exist again before the loop repeats.
        std::filesystem::create_directories(m_dir.Path());
        Corvane::Init(m_dir.Path());
    }
}

// An entry no bucket reads and that is too large for a plain preference would be written again at
// every flush: it goes, kept in the copy of the file as loaded. So does a damaged bucket's entry, even
// when nothing in that bucket changes.
TEST_F(CorruptStoreTest, OversizedAndDamagedEntriesAreNotCarriedFromFlushToFlush) {
    Corvane::SetInt(CURRENT_XP, 5);
    Corvane::Shutdown();
    std::string junk;
    // A fixed generator gives 1,048,576 letters that gzip cannot shrink much, and the same ones in
    // each run. The unsigned product wraps, which is well defined. From x = 1 the first step gives
    // 1103527590; shifted right by 16 that is 16838, whose remainder by 26 is 16, so the first
    // letter is 'q'.
    for (std::uint32_t i = 0, x = 1; i < (1u << 20); ++i) {
        x = x * 1103515245u + 12345u;
        junk += static_cast<char>('a' + (x >> 16) % 26);
    }
    {
        engine::PreferenceStore prefs(PrefsPath());
        prefs.Load();
        prefs.SetString("left_over_by_someone", junk);
        // The table is valid JSON but an array, so the bucket counts as damaged even though it
        // unpacks cleanly.
        prefs.SetString(BUCKET_HYBRID, Compressed("[\"" + junk + "\"]"));
        prefs.SetString("small_plain_entry", "12");
        ASSERT_TRUE(prefs.Commit());
    }
    testsupport::LogCapture log;
    Corvane::Init(m_dir.Path());
    EXPECT_EQ(log.GetLines().size(), 3u) << "the damaged bucket, the dropped entry, the copy";
    EXPECT_EQ(Corvane::GetInt(CURRENT_XP, 0), 5);
    ASSERT_TRUE(Corvane::SaveAndWait());
    // Both large entries together exceed a megabyte, so a file under 4096 bytes shows that neither
    // was written again. No value was set since Init, so this flush drops them without a change to
    // prompt it.
    EXPECT_LT(std::filesystem::file_size(PrefsPath()), 4096u);
    EXPECT_EQ(Trellis::Core()->GetPreferences().GetString("small_plain_entry", ""), "12");

    const auto aside = testsupport::FilesStartingWith(m_dir.Path(), "prefs.bad-");
    ASSERT_EQ(aside.size(), 1u);
    engine::PreferenceStore kept(aside[0]);
    kept.Load();
    EXPECT_EQ(kept.GetString("left_over_by_someone", ""), junk);
}

} // namespace
