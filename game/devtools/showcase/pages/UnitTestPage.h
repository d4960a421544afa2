#pragma once
// The unit-test framework's page: lists every marked edit-mode test the program carries (the
// library's own self-checks), runs them one after another on a press, a dot per test turning from
// grey to yellow while it runs and then green or red, and writes the results file into the data
// folder when the run ends.
//
// Authored: "m_runButton", "m_statusText", "m_rowTemplate" (a row with "Dot", "Label" and "Detail"
// children), "m_rowParent", "m_rowHeight" (54), "m_pendingColor", "m_runningColor", "m_passedColor",
// "m_failedColor".
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/util/widgets/ClickListener.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui
namespace TQCore::UnitTest {
class TQUnitTestNodeInfo;
class TQUnitTestNodeManager;
} // namespace TQCore::UnitTest

class UnitTestPage : public engine::Component {
    WC_TYPE_NAME(UnitTestPage)
public:
    UnitTestPage();
    ~UnitTestPage() override;

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void LateUpdate() override;

    void RunTests();
    bool IsRunning() const { return m_running; }
    // Where the last run's results went; empty before a run ends.
    const std::string& ResultsPath() const { return m_resultsPath; }

private:
    struct Row {
        std::shared_ptr<TQCore::UnitTest::TQUnitTestNodeInfo> node;
        engine::Handle<engine::ui::Image> dot;
        engine::Handle<engine::ui::Text> detail;
    };
    void Discover();
    engine::Routine RunAndReport();
    void SetStatus(const std::string& status);

    engine::Handle<engine::ui::Button> m_runButton;
    engine::Handle<engine::ui::Text> m_statusText;
    engine::TemplateRef m_rowTemplate;
    engine::Handle<engine::Transform> m_rowParent;
    float m_rowHeight = 54;
    engine::Color m_pendingColor{0.7f, 0.73f, 0.78f, 1};
    engine::Color m_runningColor{1, 0.78f, 0.24f, 1};
    engine::Color m_passedColor{0.3f, 0.85f, 0.4f, 1};
    engine::Color m_failedColor{1, 0.3f, 0.3f, 1};

    std::unique_ptr<TQCore::UnitTest::TQUnitTestNodeManager> m_manager;
    std::vector<Row> m_rows;
    bool m_running = false;
    std::string m_resultsPath;
    ClickListener m_runClick;
};
