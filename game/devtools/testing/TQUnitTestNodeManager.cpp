/*
 * Turns the registered tests into ordered groups per mode, runs the edit-mode groups over as many
 * frames as they need, and writes results as JSON. The constructor takes a snapshot of the
 * registry, so tests registered later are not seen. Each node carries its own outcome: its
 * callback sets it, Invoke sets it on a throw, the run loop polls the finished flag and
 * ResultsJson reads the result. A test that has not reported a success by the time of saving is
 * written with a false result.
 */
#include "game/devtools/testing/TQUnitTestNodeManager.h"

#include "engine/core/Time.h"
#include "engine/platform/AtomicFile.h"
#include "game/core/GameLog.h"
#include "game/services/Trellis.h"
#include "game/util/files/DataFileName.h"
#include "game/util/text/TextCompare.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

namespace TQCore::UnitTest {

namespace {

using Node = std::shared_ptr<TQUnitTestNodeInfo>;

bool GroupBefore(const Node& a, const Node& b) {
    return CompareText(a->GroupName(), b->GroupName()) < 0;
}

// Groups in the order first met, each with its nodes in list order, then by priority.
std::optional<TQUnitTestNodeManager::NodeGroups> BuildGroups(const TQUnitTestNodeManager::NodeList& nodes) {
    if (nodes.empty()) {
        return std::nullopt;
    }
    TQUnitTestNodeManager::NodeGroups groups;
    for (const Node& node : nodes) {
        // Names must match exactly here, so two spellings that CompareText ranks equal still form
        // separate groups.
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const auto& g) { return g.first == node->GroupName(); });
        if (group == groups.end()) {
            groups.emplace_back(node->GroupName(), TQUnitTestNodeManager::NodeList{});
            // Adding may reallocate the vector and invalidate the iterator, so it is taken again.
            group = groups.end() - 1;
        }
        group->second.push_back(node);
    }
    for (auto& [name, list] : groups) {
        // Priority 1 runs before 2; nodes equal in both priority and name keep their registration
        // order.
        std::stable_sort(list.begin(), list.end(), [](const Node& a, const Node& b) {
            return a->Priority() != b->Priority() ? a->Priority() < b->Priority()
                                                  : CompareText(a->TestName(), b->TestName()) < 0;
        });
    }
    return groups;
}

} // namespace

TQUnitTestNodeManager::TQUnitTestNodeManager(const Filter& filter) {
    NodeList all;
    for (const TQUnitTestRegistration& registration : TQUnitTestRegistry::All()) {
        // An empty filter keeps everything. Entries without a method are dropped, which lets
        // Invoke call MethodInfo without a null check.
        if (registration.method && (!filter || filter(registration))) {
            all.push_back(std::make_shared<TQUnitTestNodeInfo>(registration));
        }
    }
    // The stable sort leaves tests of equally ranked groups in registration order, and the split
    // by mode below keeps that order.
    std::stable_sort(all.begin(), all.end(), GroupBefore);
    NodeList edit;
    NodeList play;
    for (const Node& node : all) {
        (node->TestType() == UnitTestType::PLAY_MODE ? play : edit).push_back(node);
    }
    std::stable_sort(edit.begin(), edit.end(), GroupBefore);
    std::stable_sort(play.begin(), play.end(), GroupBefore);
    m_nodeInfoGroupEDIT = BuildGroups(edit);
    m_nodeInfoGroupPLAY = BuildGroups(play);
}

void TQUnitTestNodeManager::Invoke(TQUnitTestNodeInfo& node) {
    // A throwing test is that test's failure, not the end of the run.
    try {
        // A test may only start a routine here and report from it later, so the finished flag can
        // still be false when the call returns.
        node.MethodInfo()(node.Callback());
    } catch (const std::exception& e) {
        node.SetOutputCallback(false);
        node.SetOnFinishedCallback(true);
        node.SetDetail(std::string("threw: ") + e.what());
    } catch (...) {
        node.SetOutputCallback(false);
        node.SetOnFinishedCallback(true);
        node.SetDetail("threw");
    }
}

engine::Routine TQUnitTestNodeManager::RunAllMethodsEdit() {
    if (!m_nodeInfoGroupEDIT) {
        co_return;
    }
    // The routine's own copy shares the nodes, keeping each one alive while the routine is
    // suspended.
    const NodeGroups groups = *m_nodeInfoGroupEDIT;
    for (const auto& [groupName, nodes] : groups) {
        for (const Node& node : nodes) {
            m_running = node.get();
            Invoke(*node);
            float waited = 0;
            // A test that reported inside Invoke skips this loop, so the next one starts in the
            // same frame.
            while (!node->OnFinishedCallback()) {
                // With frames of 0.5 s the sum is exactly 10 after 20 waits, which is still
                // allowed; the 21st makes 10.5 and fails the test unless it has reported by then.
                if (waited > MAX_TEST_SECONDS) {
                    node->SetOutputCallback(false);
                    node->SetOnFinishedCallback(true);
                    node->SetDetail("did not report within " + std::to_string(int(MAX_TEST_SECONDS)) + " s");
                    break;
                }
                co_await engine::NextFrame{};
                waited += engine::Time::DeltaTime();
            }
        }
    }
    m_running = nullptr;
}

std::string TQUnitTestNodeManager::ResultsJson(const NodeGroups& groups) {
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const auto& [groupName, nodes] : groups) {
        for (const Node& node : nodes) {
            nlohmann::ordered_json entry;
            entry["GroupName"] = node->GroupName();
            entry["TestName"] = node->TestName();
            entry["Priority"] = node->Priority();
            entry["Result"] = node->OutputCallback();
            entries.push_back(std::move(entry));
        }
    }
    nlohmann::ordered_json root;
    root["UnitTestInfo"] = std::move(entries);
    // The replace handler swaps invalid UTF-8 in a name for a replacement character, where the
    // default handler would throw. Non-ASCII text is written unescaped.
    return root.dump(4, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

bool TQUnitTestNodeManager::SaveToJson(const std::optional<NodeGroups>& dictionaryNodeInfo,
                                       const std::string& modeType, const std::string& baseFolder,
                                       std::string* written) {
    if (!dictionaryNodeInfo || std::none_of(dictionaryNodeInfo->begin(), dictionaryNodeInfo->end(),
                                            [](const auto& g) { return !g.second.empty(); })) {
        return false;
    }
    // The mode name ends up in a file name: only the two modes make one.
    if (modeType != UnitTestTypeName(UnitTestType::EDIT_MODE) &&
        modeType != UnitTestTypeName(UnitTestType::PLAY_MODE)) {
        GameLog("unit test results: \"" + modeType + "\" is not a test mode; no results file written");
        return false;
    }
    const std::string base = baseFolder.empty() ? Trellis::DataDir() : baseFolder;
    if (base.empty()) {
        return false;
    }
    const std::filesystem::path folder = std::filesystem::path(base) / RESULTS_FOLDER;
    std::error_code ec;
    // Failure comes back through ec instead of an exception, and a folder that already exists is
    // no error.
    std::filesystem::create_directories(folder, ec);
    std::string why;
    const std::string path =
        ec ? std::string()
           : DataFileName::PathInside(folder.string(), RESULTS_PREFIX + modeType + ".json", &why);
    std::string error;
    if (path.empty() || !engine::AtomicFile::Write(path, ResultsJson(*dictionaryNodeInfo), &error)) {
        // The message gives the first step that failed: making the folder, then forming the path,
        // then writing the file.
        GameLog("unit test results: cannot write into " + folder.string() + ": " +
                (ec            ? ec.message()
                 : why.empty() ? error
                               : why));
        return false;
    }
    if (written) {
        *written = path;
    }
    return true;
}

} // namespace TQCore::UnitTest
