/*
 * Exercises the preference store through real files: values are set in memory, committed, and then
 * read back by a second store on the same path, which shows what truly reached the disk. Other
 * tests put damaged, oversized or half-written files in place before loading and check the load
 * result, the log and the copy set aside. Each test works in its own temporary folder, so
 * leftovers from one cannot be counted by another.
 */
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

using engine::PreferenceStore;
using testsupport::FilesStartingWith;
using testsupport::LogCapture;
using testsupport::ReadText;
using testsupport::TempDir;
using testsupport::WriteText;

namespace {

class PreferenceStoreTest : public ::testing::Test {
protected:
    TempDir m_dir;
    // Built from m_dir, so it must stay declared after it: members are initialised in declaration
    // order.
    std::string m_path = m_dir.File("prefs.json");
};

TEST_F(PreferenceStoreTest, EveryKindSurvivesCommitAndReload) {
    PreferenceStore store(m_path);
    EXPECT_EQ(store.Load(), PreferenceStore::LoadResult::MISSING);
    store.SetInt("int", std::numeric_limits<std::int32_t>::min());
    store.SetFloat("float", 0.1f);
    store.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    store.SetFloat("huge", std::numeric_limits<float>::max());
    // The explicit length keeps the zero byte in the middle, where a plain literal would end. It
    // counts 21 characters plus the literal's own terminator, so the stored text also ends in a
    // zero byte.
    store.SetString("text", std::string("quote\" slash\\ nul\0end", 22));
    // The same key is set as a number and then as text; the later call replaces both value and
    // type, so after the reload GetInt falls back to its default of 7.
    store.SetInt("replaced", 1);
    store.SetString("replaced", "now text");
    ASSERT_TRUE(store.Commit());

    PreferenceStore again(m_path);
    EXPECT_EQ(again.Load(), PreferenceStore::LoadResult::LOADED);
    EXPECT_EQ(again.GetInt("int", 0), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(again.GetFloat("float", 0), 0.1f);
    EXPECT_EQ(again.GetFloat("tiny", 0), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(again.GetFloat("huge", 0), std::numeric_limits<float>::max());
    EXPECT_EQ(again.GetString("text", ""), std::string("quote\" slash\\ nul\0end", 22));
    EXPECT_EQ(again.GetString("replaced", ""), "now text");
    EXPECT_EQ(again.GetInt("replaced", 7), 7) << "an entry of another type reads as the default";
    // No conversion takes place between kinds: the stored integer is not handed out as a float.
    EXPECT_EQ(again.GetFloat("int", 2.5f), 2.5f);
    EXPECT_NE(ReadText(m_path).find("0.1"), std::string::npos) << "floats are written in their shortest form";
}

TEST_F(PreferenceStoreTest, NonFiniteFloatIsRefusedAndOldValueKept) {
    PreferenceStore store(m_path);
    store.SetFloat("speed", 1.5f);
    // The refusal is reported through the return value, and the 1.5 set before must still be there
    // afterwards.
    EXPECT_FALSE(store.SetFloat("speed", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(store.SetFloat("speed", -std::numeric_limits<float>::infinity()));
    EXPECT_EQ(store.GetFloat("speed", 0), 1.5f);
}

TEST_F(PreferenceStoreTest, NothingReachesDiskWithoutCommit) {
    PreferenceStore store(m_path);
    store.SetInt("coins", 5);
    ASSERT_TRUE(store.Commit());
    // From here on the changes stay in memory: the overwrite, the deletion and the new key must
    // all be absent from the second store, which still reads 5.
    store.SetInt("coins", 6);
    store.DeleteKey("coins");
    store.SetInt("other", 1);

    PreferenceStore again(m_path);
    again.Load();
    EXPECT_EQ(again.GetInt("coins", 0), 5);
    EXPECT_FALSE(again.HasKey("other"));
}

// A crash after the temporary file is written but before it is renamed leaves the last commit.
TEST_F(PreferenceStoreTest, InterruptedCommitKeepsPreviousStore) {
    PreferenceStore store(m_path);
    store.SetInt("level", 3);
    ASSERT_TRUE(store.Commit());
    std::string committed = ReadText(m_path);

    store.SetInt("level", 4);
    // Does the first half of a commit by hand: level 4 goes to the temporary file, and the rename
    // that would make it current never happens.
    ASSERT_TRUE(engine::AtomicFile::WriteTemp(m_path, store.Serialize()));
    EXPECT_EQ(ReadText(m_path), committed);

    PreferenceStore afterCrash(m_path);
    EXPECT_EQ(afterCrash.Load(), PreferenceStore::LoadResult::LOADED);
    EXPECT_EQ(afterCrash.GetInt("level", 0), 3);
    EXPECT_TRUE(FilesStartingWith(m_dir.Path(), "prefs.json.tmp").empty())
        << "the stale temporary file is dropped";

    // A half-written temporary file changes nothing either.
    std::string full = store.Serialize();
    // Cut in half, the text is no longer complete JSON. The load must still take level 3 from the
    // real file.
    WriteText(engine::AtomicFile::TempPathFor(m_path), full.substr(0, full.size() / 2));
    PreferenceStore afterTornWrite(m_path);
    afterTornWrite.Load();
    EXPECT_EQ(afterTornWrite.GetInt("level", 0), 3);
}

TEST_F(PreferenceStoreTest, UnusableFileIsMovedAsideAndStoreStartsEmpty) {
    // Each text fails as a whole and not in a single entry. Among them are JSON with two closing
    // braces missing, an array at the top, another format name, version 2, entries given as an
    // array, bytes that are not UTF-8, and brackets nested 200000 deep, which would exhaust the
    // stack of a parser that recursed without a depth limit.
    const std::string cases[] = {
        "",
        "{\"format\":\"preferences\",\"version\":1,\"entries\":{\"a\":{\"i\":1}",
        "[1,2,3]",
        "{\"format\":\"something-else\",\"version\":1,\"entries\":{}}",
        "{\"format\":\"preferences\",\"version\":2,\"entries\":{}}",
        "{\"format\":\"preferences\",\"version\":1,\"entries\":[]}",
        std::string("\xff\xfe\x00garbage", 10),
        std::string(200000, '[') + std::string(200000, ']'),
    };
    for (const std::string& text : cases) {
        // A new folder for each case, since the count of files set aside must be exactly one and
        // earlier cases would add to it.
        TempDir dir;
        std::string path = dir.File("prefs.json");
        WriteText(path, text);
        LogCapture log;
        PreferenceStore store(path);
        EXPECT_EQ(store.Load(), PreferenceStore::LoadResult::RESET) << text;
        EXPECT_TRUE(store.GetEntries().empty());
        ASSERT_EQ(log.GetLines().size(), 1u) << text;
        auto aside = FilesStartingWith(dir.Path(), "prefs.bad-");
        ASSERT_EQ(aside.size(), 1u) << text;
        EXPECT_EQ(ReadText(aside[0]), text) << "the bad file is kept intact";
        EXPECT_FALSE(std::filesystem::exists(path));

        // With the bad file out of the way the same store object goes on working and can commit to
        // the original path.
        store.SetInt("fresh", 1);
        EXPECT_TRUE(store.Commit());
    }
}

// A file past the size limit is not read at all (a sparse file: no disk is spent on it).
TEST_F(PreferenceStoreTest, AFileLargerThanTheLimitIsMovedAsideUnread) {
    WriteText(m_path, "{");
    // Grows the file to one byte past the limit, the smallest size that must be refused.
    std::filesystem::resize_file(m_path, PreferenceStore::MAX_FILE_BYTES + 1);
    LogCapture log;
    PreferenceStore store(m_path);
    EXPECT_EQ(store.Load(), PreferenceStore::LoadResult::RESET);
    ASSERT_EQ(log.GetLines().size(), 1u);
    EXPECT_NE(log.GetLines()[0].find("larger than the size limit"), std::string::npos) << log.GetLines()[0];
    const auto aside = FilesStartingWith(m_dir.Path(), "prefs.bad-");
    ASSERT_EQ(aside.size(), 1u);
    // The full size shows that the file was set aside whole and not cut down to the limit.
    EXPECT_EQ(std::filesystem::file_size(aside[0]), PreferenceStore::MAX_FILE_BYTES + 1);
    store.SetInt("fresh", 1);
    EXPECT_TRUE(store.Commit());
}

TEST_F(PreferenceStoreTest, BadEntriesAreSkippedAndTheRestLoads) {
    // Nine entries, of which "good" and "ok" load and seven are skipped: "big" is 2^32 and does
    // not fit 32 bits, "nan" holds null, "two" has two kinds at once, "kind" has an unknown one,
    // "wrong" gives a number for text, "overflow" is beyond the range of a float, and "deep" nests
    // 200000 arrays.
    WriteText(m_path, R"({"format":"preferences","version":1,"entries":{
        "good":{"i":7}, "big":{"i":4294967296}, "nan":{"f":null}, "two":{"i":1,"s":"x"},
        "kind":{"q":1}, "wrong":{"s":5}, "overflow":{"f":1e300}, "ok":{"s":"fine"},
        "deep":{"s":)" + std::string(200000, '[') +
                          std::string(200000, ']') + "}}}");
    LogCapture log;
    PreferenceStore store(m_path);
    EXPECT_EQ(store.Load(), PreferenceStore::LoadResult::LOADED_PARTLY);
    EXPECT_EQ(store.GetEntries().size(), 2u);
    EXPECT_EQ(store.GetInt("good", 0), 7);
    EXPECT_EQ(store.GetString("ok", ""), "fine");
    ASSERT_EQ(log.GetLines().size(), 1u);
    EXPECT_NE(log.GetLines()[0].find("7 unreadable"), std::string::npos) << log.GetLines()[0];
    // A partly usable file is also kept under the set-aside name, so the skipped entries are not
    // lost with the next commit.
    EXPECT_EQ(FilesStartingWith(m_dir.Path(), "prefs.bad-").size(), 1u);
}

TEST_F(PreferenceStoreTest, FailedCommitKeepsChangesPendingAndLogsOnce) {
    // The parent folder does not exist yet, so a commit has nowhere to write.
    std::string path = m_dir.File("missing-folder/prefs.json");
    PreferenceStore store(path);
    LogCapture log;
    store.SetInt("coins", 9);
    EXPECT_FALSE(store.Commit());
    // The second attempt fails as well but adds no line to the log; the count below stays at one.
    EXPECT_FALSE(store.Commit());
    EXPECT_TRUE(store.HasUncommittedChanges());
    EXPECT_EQ(log.GetLines().size(), 1u);

    std::filesystem::create_directories(m_dir.File("missing-folder"));
    // Nothing is set again before this call: the value left pending by the failed commits is what
    // gets written.
    EXPECT_TRUE(store.Commit());
    PreferenceStore again(path);
    again.Load();
    EXPECT_EQ(again.GetInt("coins", 0), 9);
}

} // namespace
