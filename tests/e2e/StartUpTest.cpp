// How the game starts or refuses to: content it cannot run without stops it with exit status 2 and a
// line that says what is missing; a second game on a data folder in use stops with status 1.
#include "GameProcess.h"
#include "engine/platform/PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

namespace fs = std::filesystem;

class StartUpTest : public ::testing::Test {
protected:
    int Start(std::vector<std::string> arguments, const std::vector<std::string>& env = {}) {
        arguments.insert(arguments.begin(),
                         {WILDCATTER_BIN, "--headless", "--frames", "30", "--data-dir", m_dir.File("data")});
        const int status = e2e::Run(arguments, m_dir.File("run.log"), env);
        m_log = testsupport::ReadText(m_dir.File("run.log"));
        return status;
    }
    // A copy of the shipped content to break.
    std::string CopyOfAssets() {
        const std::string copy = m_dir.File("assets");
        fs::copy(WC_ASSETS_DIR, copy, fs::copy_options::recursive);
        return copy;
    }

    testsupport::TempDir m_dir;
    std::string m_log;
};

TEST_F(StartUpTest, MissingOrBrokenCoreContentStopsWithStatusTwo) {
    EXPECT_EQ(Start({"--scene", "NoSuchScene"}), 2) << m_log;
    EXPECT_NE(m_log.find("unknown scene \"NoSuchScene\""), std::string::npos) << m_log;

    const std::string assets = CopyOfAssets();
    const std::vector<std::string> env = {"WILDCATTER_ASSETS=" + assets};
    testsupport::WriteText(assets + "/scenes/Main.json", "{\"objects\": [");
    EXPECT_EQ(Start({}, env), 2) << m_log;
    EXPECT_NE(m_log.find("Main.json is not a valid scene"), std::string::npos) << m_log;

    fs::copy_file(std::string(WC_ASSETS_DIR) + "/scenes/Main.json", assets + "/scenes/Main.json",
                  fs::copy_options::overwrite_existing);
    fs::remove_all(assets + "/resources/ResourceItem");
    EXPECT_EQ(Start({}, env), 2) << m_log;
    EXPECT_NE(m_log.find("no resource items"), std::string::npos) << m_log;

    EXPECT_EQ(Start({}), 0) << "the shipped content starts: " << m_log;
}

TEST_F(StartUpTest, ASecondGameOnABusyDataFolderStopsWithStatusOne) {
    const pid_t first =
        e2e::Launch({WILDCATTER_BIN, "--headless", "--frames", "100000000", "--data-dir", m_dir.File("data")},
                    m_dir.File("first.log"));
    ASSERT_GT(first, 0);
    // The first game holds the folder once its lock file names it.
    for (int i = 0; i < 500 && testsupport::ReadText(m_dir.File("data/wildcatter.lock")).empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(Start({}), 1) << m_log;
    EXPECT_NE(m_log.find("in use by another game (process " + std::to_string(first) + ")"), std::string::npos)
        << m_log;
    ::kill(first, SIGTERM);
    int status = 0;
    ASSERT_EQ(::waitpid(first, &status, 0), first);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first game quits as asked";
    EXPECT_EQ(Start({}), 0) << "free again: " << m_log;
}

} // namespace
