#include "game/persistence/PersistenceFixture.h"

#include "engine/platform/Base64.h"
#include "engine/platform/GZip.h"
#include "engine/platform/PreferenceStore.h"
#include "game/persistence/store/SaveKeys.h"

using namespace SaveKeys;

namespace {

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
        Corvane::Shutdown();
        engine::PreferenceStore prefs(PrefsPath());
        prefs.Load();
        prefs.SetString(BUCKET_HYBRID, entry);
        prefs.Commit();
    }
};

TEST_F(CorruptStoreTest, DamagedBucketStartsFromDefaultsAndTheOthersLoad) {
    std::string tooLarge = "{\"a\":\"" + std::string(17u << 20, ' ') + "\"}";
    const std::string entries[] = {
        "",
        "{not json",
        R"({"version":"0.0.1.0","compressed":true,"data":"%%%%"})",
        R"({"version":"0.0.1.0","compressed":true,"data":")" + engine::Base64Encode("definitely not gzip") +
            "\"}",
        Compressed("{\"level_duration0\":"),
        Compressed("[1,2,3]"),
        Compressed(tooLarge),
    };
    for (const std::string& entry : entries) {
        Corvane::Init(m_dir.Path());
        SaveThenDamageHybrid(entry);
        testsupport::LogCapture log;
        Corvane::Init(m_dir.Path());
        ASSERT_EQ(log.GetLines().size(), 1u) << entry.substr(0, 60);
        EXPECT_NE(log.GetLines()[0].find(BUCKET_HYBRID), std::string::npos) << log.GetLines()[0];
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

TEST_F(CorruptStoreTest, WrongValueKindsReadAsDefaultsAndTheRestIsKept) {
    SaveThenDamageHybrid(Compressed(
        R"({"level_duration0":12,"level_duration1":"x","level_duration2":[1],"reward_index":null,"ints_watched":3.5})"));
    testsupport::LogCapture log;
    Corvane::Init(m_dir.Path());
    EXPECT_EQ(log.GetLines().size(), 1u);
    EXPECT_EQ(Corvane::GetInt(LEVEL_DURATION, 0, "0"), 12);
    EXPECT_EQ(Corvane::GetInt(LEVEL_DURATION, -1, "1"), -1);
    EXPECT_EQ(Corvane::GetInt(LEVEL_DURATION, -1, "2"), -1);
    EXPECT_EQ(Corvane::GetInt(REWARD_INDEX, -1), -1);
    EXPECT_EQ(Corvane::GetInt(INTS_WATCHED, -1), -1);
}

TEST_F(CorruptStoreTest, UnreadablePreferenceFileStartsFreshAndSavesAgain) {
    Corvane::SetInt(CURRENT_XP, 5);
    Corvane::Shutdown();
    testsupport::WriteText(PrefsPath(), "\x1f\x8b garbage");
    testsupport::LogCapture log;
    Corvane::Init(m_dir.Path());
    EXPECT_EQ(log.GetLines().size(), 1u);
    EXPECT_EQ(Corvane::GetInt(CURRENT_XP, 0), 0);
    EXPECT_EQ(testsupport::FilesStartingWith(m_dir.Path(), "prefs.bad-").size(), 1u);
    Corvane::SetInt(CURRENT_XP, 6);
    Restart();
    EXPECT_EQ(Corvane::GetInt(CURRENT_XP, 0), 6);
}

} // namespace
