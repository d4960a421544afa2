/*
 * Checks how the data folder is chosen from the environment and how it is created on disk.
 * Environment changes are wrapped in scope objects that nest: HOME stays fixed for the whole test
 * while XDG_DATA_HOME takes a new value in each inner block.
 */
#include "engine/platform/DataFolders.h"
#include "engine/platform/PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        const char* old = std::getenv(name);
        // Kept apart from the text, so a variable that was set but blank is not restored as an
        // unset one.
        m_had = old != nullptr;
        if (old) {
            // Copied, because the pointer from getenv may stop being valid once the variable is
            // changed.
            m_old = old;
        }
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (m_had) {
            ::setenv(m_name, m_old.c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }

private:
    // Held as a bare pointer, so the name must outlive the object; the tests pass literals.
    const char* m_name;
    bool m_had = false;
    std::string m_old;
};

TEST(DataFoldersTest, DefaultFollowsXdgThenHome) {
    ScopedEnv home("HOME", "/home/tester");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
        EXPECT_EQ(engine::DataFolders("wildcatter", "").Root(), "/data/xdg/wildcatter");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
        EXPECT_EQ(engine::DataFolders("wildcatter", "").Root(), "/home/tester/.local/share/wildcatter");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(engine::DataFolders::DefaultRoot("wildcatter"), "/home/tester/.local/share/wildcatter");
    }
}

TEST(DataFoldersTest, OverrideIsCreatedWithParents) {
    testsupport::TempDir dir;
    engine::DataFolders folders("app", dir.File("a/b/c"));
    EXPECT_EQ(folders.PathFor("prefs.json"), dir.File("a/b/c/prefs.json"));
    EXPECT_TRUE(folders.Ensure());
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("a/b/c")));

    // A plain file stands where the parent folder would have to be, so the folder cannot be
    // created; the failure logs one line.
    testsupport::WriteText(dir.File("file"), "x");
    testsupport::LogCapture log;
    EXPECT_FALSE(engine::DataFolders("app", dir.File("file/sub")).Ensure());
    EXPECT_EQ(log.GetLines().size(), 1u);
}

} // namespace
