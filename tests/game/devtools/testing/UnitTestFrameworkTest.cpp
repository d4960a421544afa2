// The unit-test framework: marked methods found without a list, ordered by group and priority, run
// one after another (a test may take frames; one that throws or never reports fails and the run goes
// on), and their results written to the results file under nothing but the two mode names.
#include "game/devtools/testing/TQUnitTestNodeManager.h"
#include "game/devtools/testing/TQUnitTestRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/platform/PlatformTestSupport.h"
#include "game/core/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <stdexcept>

using namespace TQCore::UnitTest;

namespace {

// Eight characters long, a length that Order cuts off as a bare number, so the two must change
// together. The prefix also tells these tests from the library's own self-checks.
constexpr const char* PREFIX = "Marked: ";

// The marked methods are static and have no fixture to write to, so they share this list. It holds
// the order in which they really ran, and SetUp empties it.
std::vector<std::string>& RunLog() {
    static std::vector<std::string> log;
    return log;
}

// What a test reports frames later, through a routine of the component the test fixture supplies.
engine::Component*& Host() {
    // Set by SetUp and cleared by TearDown. Later uses it without a null check, so that method can
    // run only while a UnitTestFrameworkTest is alive.
    static engine::Component* host = nullptr;
    return host;
}

// Takes the callback by value, which puts a copy into the coroutine's own frame. Later returns
// long before the report is made, and a reference might no longer be valid by then.
engine::Routine ReportLater(TQUnitTestCallback callback) {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    RunLog().push_back("later reports");
    callback.Success();
}

// Each method stands for one way a test can end: reporting at once, reporting twice, reporting
// frames later, throwing, or staying silent.
class MarkedTests {
public:
    static void Passes(TQUnitTestCallback& callback) {
        RunLog().push_back("passes");
        callback.Success();
    }
    static void Fails(TQUnitTestCallback& callback) {
        RunLog().push_back("fails");
        callback.Failed();
    }
    // Throws without having touched the callback, so the recorded failure has to come from the
    // runner catching the exception.
    static void Throws(TQUnitTestCallback&) {
        RunLog().push_back("throws");
        throw std::runtime_error("a broken test");
    }
    // The first report has to stand: the outcome test expects this one to be recorded as failed
    // despite the later success.
    static void FailsThenSucceeds(TQUnitTestCallback& callback) {
        RunLog().push_back("fails then succeeds");
        callback.Failed();
        callback.Success();
    }
    static void Later(TQUnitTestCallback& callback) {
        RunLog().push_back("later starts");
        Host()->StartRoutine(ReportLater(callback));
    }
    // Neither reports nor throws, so nothing but the runner's own time limit can end it.
    static void Never(TQUnitTestCallback&) { RunLog().push_back("never reports"); }
    static void Played(TQUnitTestCallback& callback) { callback.Success(); }
};

// Adds nothing to Component; it exists so that there is something in the world to start routines
// on.
class Helper : public engine::Component {
    WC_TYPE_NAME(Helper)
};

} // namespace

// Registered out of order on purpose; "b" sorts after "A" without regard to case.
TQ_UNIT_TEST(MarkedTests, Later, UnitTestType::EDIT_MODE, "Marked: b group", "later", 2);
// Same group as the entry above but with priority 1 against 2, so sorting must move it in front of
// the test registered before it.
TQ_UNIT_TEST(MarkedTests, Fails, UnitTestType::EDIT_MODE, "Marked: b group", "fails", 1);
TQ_UNIT_TEST(MarkedTests, Passes, UnitTestType::EDIT_MODE, "Marked: A group", "passes", 2);
TQ_UNIT_TEST(MarkedTests, Throws, UnitTestType::EDIT_MODE, "Marked: A group", "throws", 1);
TQ_UNIT_TEST(MarkedTests, FailsThenSucceeds, UnitTestType::EDIT_MODE, "Marked: c group",
             "fails then succeeds", 1);
// Shares its group name with two edit-mode tests, which checks that the modes are kept apart
// before groups are formed.
TQ_UNIT_TEST(MarkedTests, Played, UnitTestType::PLAY_MODE, "Marked: A group", "played", 1);
// The z puts this group last, so the other tests have finished before the run gets stuck, and the
// time-out test can find it at the back of the map.
TQ_UNIT_TEST(MarkedTests, Never, UnitTestType::EDIT_MODE, "Marked: z stuck", "never", 1);

namespace {

class UnitTestFrameworkTest : public LogCaptureTest {
protected:
    void SetUp() override {
        LogCaptureTest::SetUp();
        RunLog().clear();
        // The world is a member and was built with the fixture, so it already exists when the host
        // object is created here.
        Host() = engine::GameObject::Create("Host")->AddComponent<Helper>();
    }
    void TearDown() override {
        // The world and the host in it go away with the fixture, so the static pointer is cleared
        // before it can dangle.
        Host() = nullptr;
        LogCaptureTest::TearDown();
    }
    // The marked tests above, the stuck one only when asked.
    static TQUnitTestNodeManager::Filter Ours(bool withStuck) {
        // The flag is captured by copy because the filter is used after this function has
        // returned.
        return [withStuck](const TQUnitTestRegistration& r) {
            // Searching backwards from position 0 can match only at the very start, which makes
            // this a starts-with test.
            return r.attribute.GroupName().rfind(PREFIX, 0) == 0 &&
                   (withStuck || r.attribute.GroupName() != "Marked: z stuck");
        };
    }
    // Dereferences the optional unchecked, so callers first assert that the mode has any groups at
    // all.
    static std::vector<std::string> Order(const std::optional<TQUnitTestNodeManager::NodeGroups>& groups) {
        std::vector<std::string> names;
        for (const auto& [group, nodes] : *groups) {
            for (const auto& node : nodes) {
                // Drops the eight characters of PREFIX: "Marked: A group" with the test "throws"
                // becomes "A group/throws".
                names.push_back(group.substr(8) + "/" + node->TestName());
            }
        }
        return names;
    }
    // Runs the edit-mode tests to the end; how many frames it took.
    int RunAll(TQUnitTestNodeManager& manager, int maxFrames) {
        bool done = false;
        // The pointers are passed as parameters, not captured, because a coroutine copies its
        // parameters into its frame while captures stay behind in the lambda object.
        auto run = [](TQUnitTestNodeManager* m, bool* flag) -> engine::Routine {
            engine::Routine all = m->RunAllMethodsEdit();
            co_await all;
            *flag = true;
        };
        Host()->StartRoutine(run(&manager, &done));
        int frames = 0;
        // A run that does not end in time returns exactly maxFrames, so a caller can tell it from
        // a finished one by checking for a smaller number.
        while (!done && frames < maxFrames) {
            world.Frame(1.0 / 60.0);
            ++frames;
        }
        return frames;
    }
    engine::World world;
};

} // namespace

TEST_F(UnitTestFrameworkTest, MarkedMethodsAreFoundAndGroupedByModeGroupAndPriority) {
    TQUnitTestNodeManager manager(Ours(false));
    ASSERT_TRUE(manager.NodeInfoGroupEDIT());
    EXPECT_EQ(Order(manager.NodeInfoGroupEDIT()),
              (std::vector<std::string>{"A group/throws", "A group/passes", "b group/fails", "b group/later",
                                        "c group/fails then succeeds"}));
    ASSERT_TRUE(manager.NodeInfoGroupPLAY());
    EXPECT_EQ(Order(manager.NodeInfoGroupPLAY()), std::vector<std::string>{"A group/played"});
    // First group, first node: the A group's priority 1 test, which was registered after its
    // priority 2 neighbour.
    const auto& first = manager.NodeInfoGroupEDIT()->front().second.front();
    EXPECT_EQ(first->ClassName(), "MarkedTests");
    EXPECT_EQ(first->MethodName(), "Throws");
    EXPECT_EQ(first->Priority(), 1);

    // A filter that lets nothing through leaves both modes without a value, rather than with an
    // empty map.
    TQUnitTestNodeManager none([](const TQUnitTestRegistration&) { return false; });
    EXPECT_FALSE(none.NodeInfoGroupEDIT());
    EXPECT_FALSE(none.NodeInfoGroupPLAY());
}

TEST_F(UnitTestFrameworkTest, TestsRunInOrderAndEachOutcomeIsRecorded) {
    TQUnitTestNodeManager manager(Ours(false));
    const int frames = RunAll(manager, 60);
    EXPECT_EQ(RunLog(), (std::vector<std::string>{"throws", "passes", "fails", "later starts",
                                                  "later reports", "fails then succeeds"}))
        << "play-mode tests are not run here";
    // Only the test that reports two frames later costs frames: the others follow in the same step.
    EXPECT_LE(frames, 4);
    std::map<std::string, bool> results;
    for (const auto& [group, nodes] : *manager.NodeInfoGroupEDIT()) {
        for (const auto& node : nodes) {
            // Finished means that an outcome was settled, not that it was good: the thrown and the
            // failed tests must be marked finished too.
            EXPECT_TRUE(node->OnFinishedCallback()) << node->TestName();
            results[node->TestName()] = node->OutputCallback();
        }
    }
    EXPECT_EQ(results, (std::map<std::string, bool>{{"throws", false},
                                                    {"passes", true},
                                                    {"fails", false},
                                                    {"later", true},
                                                    {"fails then succeeds", false}}));
    const auto& thrower = manager.NodeInfoGroupEDIT()->front().second.front();
    EXPECT_NE(thrower->Detail().find("a broken test"), std::string::npos) << thrower->Detail();
}

TEST_F(UnitTestFrameworkTest, ATestThatNeverReportsFailsAfterItsTimeAndTheRunEnds) {
    TQUnitTestNodeManager manager(Ours(true));
    // 1200 frames of a sixtieth of a second are 20 seconds, so the runner's time limit has to fall
    // below that for the check on the next line to hold.
    const int frames = RunAll(manager, 60 * 20);
    EXPECT_LT(frames, 60 * 20);
    const auto& stuck = manager.NodeInfoGroupEDIT()->back().second.front();
    EXPECT_EQ(stuck->TestName(), "never");
    EXPECT_TRUE(stuck->OnFinishedCallback());
    EXPECT_FALSE(stuck->OutputCallback());
}

TEST_F(UnitTestFrameworkTest, ResultsGoToTheModesFileAndNowhereElse) {
    testsupport::TempDir dir;
    TQUnitTestNodeManager manager(Ours(false));
    RunAll(manager, 60);
    std::string written;
    ASSERT_TRUE(
        TQUnitTestNodeManager::SaveToJson(manager.NodeInfoGroupEDIT(), "EDIT_MODE", dir.Path(), &written));
    EXPECT_EQ(written, dir.Path() + "/TQTools/tmp/CorvaneUnitTestResults_EDIT_MODE.json");
    std::ifstream file(written);
    // With exceptions turned off, bad JSON gives a discarded value that is not an object, so the
    // assertion below fails cleanly in place of a throw.
    const nlohmann::json results = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(results.is_object());
    const nlohmann::json& entries = results["UnitTestInfo"];
    // Two tests in A, two in b and one in c. The stuck test is filtered out and the play-mode one
    // is in the other map.
    ASSERT_EQ(entries.size(), 5u);
    // The entries form one flat list in run order, so index 1 is the second test of the A group.
    // Comparing whole objects also rules out additional fields.
    EXPECT_EQ(
        entries[1],
        (nlohmann::json{
            {"GroupName", "Marked: A group"}, {"TestName", "passes"}, {"Priority", 2}, {"Result", true}}));
    EXPECT_EQ(entries[0]["Result"], false);

    // Two groups of two tests each make four entries; a play-mode map writes its own file.
    TQUnitTestNodeManager::NodeGroups two(manager.NodeInfoGroupEDIT()->begin(),
                                          manager.NodeInfoGroupEDIT()->begin() + 2);
    // These are edit-mode results saved under the play-mode name: the mode argument alone picks
    // the file.
    ASSERT_TRUE(TQUnitTestNodeManager::SaveToJson(two, "PLAY_MODE", dir.Path(), &written));
    std::ifstream play(written);
    EXPECT_EQ(nlohmann::json::parse(play, nullptr, false)["UnitTestInfo"].size(), 4u);

    // Emptied here so that the count below covers just the six refusals.
    Lines().clear();
    // Climbing out, climbing out behind a valid start, an absolute path, the wrong case, a
    // reserved Windows device name and an empty name. Nothing but an exact mode name may become
    // part of a path.
    for (const char* mode : {"../../escaped", "EDIT_MODE/../../x", "/tmp/x", "edit_mode", "CON", ""}) {
        SCOPED_TRACE(mode);
        EXPECT_FALSE(TQUnitTestNodeManager::SaveToJson(manager.NodeInfoGroupEDIT(), mode, dir.Path()));
    }
    EXPECT_EQ(Lines().size(), 6u) << "a line for each refusal";
    // A valid mode name is not enough: no groups and an empty map are both refused, so no file
    // without results is written.
    EXPECT_FALSE(TQUnitTestNodeManager::SaveToJson(std::nullopt, "EDIT_MODE", dir.Path()));
    EXPECT_FALSE(
        TQUnitTestNodeManager::SaveToJson(TQUnitTestNodeManager::NodeGroups{}, "EDIT_MODE", dir.Path()));
    size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path())) {
        files += entry.is_regular_file() ? 1 : 0;
    }
    EXPECT_EQ(files, 2u) << "the edit and play results, nothing else";
}

// The library's own marked self-checks, as the showcase's page runs them, all pass.
TEST_F(UnitTestFrameworkTest, TheLibrarysOwnSelfChecksPass) {
    // The reverse of Ours: takes whatever is registered in this program without the test prefix.
    TQUnitTestNodeManager manager(
        [](const TQUnitTestRegistration& r) { return r.attribute.GroupName().rfind(PREFIX, 0) != 0; });
    ASSERT_TRUE(manager.NodeInfoGroupEDIT());
    RunAll(manager, 600);
    int count = 0;
    for (const auto& [group, nodes] : *manager.NodeInfoGroupEDIT()) {
        for (const auto& node : nodes) {
            ++count;
            EXPECT_TRUE(node->OutputCallback()) << group << ": " << node->TestName() << " " << node->Detail();
        }
    }
    // The loop above would pass without checking anything if no tests were found. A lower bound
    // catches that and still lets further self-checks be added.
    EXPECT_GE(count, 10);
}
