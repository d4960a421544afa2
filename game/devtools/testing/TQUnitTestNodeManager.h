#pragma once
// Finds every marked test method when it is created (TQUnitTestRegistry), groups them by mode and by
// group, and runs the edit-mode ones one after another, each until it reports (it may take frames).
// The results go to a JSON file:
//     <data folder>/TQTools/tmp/CorvaneUnitTestResults_<EDIT_MODE|PLAY_MODE>.json
//     {"UnitTestInfo": [{"GroupName": "...", "TestName": "...", "Priority": 1, "Result": true}, …]}
//
// Order: groups alphabetically (without regard to case), each group's tests by priority, lowest first
// (then by name). A test that throws, or does not report within MAX_TEST_SECONDS of game time, counts
// as failed and the run goes on. Only the two mode names make a results file name.
#include "engine/core/Routine.h"
#include "game/devtools/testing/TQUnitTestNodeInfo.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace TQCore::UnitTest {

class TQUnitTestNodeManager {
public:
    using NodeList = std::vector<std::shared_ptr<TQUnitTestNodeInfo>>;
    // Groups in run order, each with its tests in run order.
    using NodeGroups = std::vector<std::pair<std::string, NodeList>>;
    using Filter = std::function<bool(const TQUnitTestRegistration&)>;

    static constexpr float MAX_TEST_SECONDS = 10.0f;
    static constexpr const char* RESULTS_FOLDER = "TQTools/tmp";
    static constexpr const char* RESULTS_PREFIX = "CorvaneUnitTestResults_";

    // Discovers at once: every registered test, or those the filter keeps.
    explicit TQUnitTestNodeManager(const Filter& filter = {});

    // Absent when there are no tests of that mode.
    const std::optional<NodeGroups>& NodeInfoGroupEDIT() const { return m_nodeInfoGroupEDIT; }
    const std::optional<NodeGroups>& NodeInfoGroupPLAY() const { return m_nodeInfoGroupPLAY; }

    // Runs every edit-mode test in order, a frame at a time while one is still running. The manager
    // must outlive the routine.
    engine::Routine RunAllMethodsEdit();
    // The test that is running now; null between tests.
    const TQUnitTestNodeInfo* Running() const { return m_running; }
    // Runs one test's method and marks it failed when it throws.
    static void Invoke(TQUnitTestNodeInfo& node);
    // Play-mode tests are started by play, not here.
    void InvokeAllTestMethods() {}

    // Writes the results file for a map (see above) into the results folder under `baseFolder` (the
    // service layer's data folder when empty). False, writing nothing, for an absent or empty map, a
    // mode name other than the two, or no folder; `written` gets the file's path.
    static bool SaveToJson(const std::optional<NodeGroups>& dictionaryNodeInfo, const std::string& modeType,
                           const std::string& baseFolder = {}, std::string* written = nullptr);
    // The results file's text for a map.
    static std::string ResultsJson(const NodeGroups& groups);

private:
    std::optional<NodeGroups> m_nodeInfoGroupEDIT;
    std::optional<NodeGroups> m_nodeInfoGroupPLAY;
    const TQUnitTestNodeInfo* m_running = nullptr;
};

} // namespace TQCore::UnitTest
