/*
 * Shows one row for each test the node manager finds and runs them all from a single button.
 * Discover builds a new manager and the rows that share its nodes; RunAndReport then works through
 * the manager as a routine and writes the totals. Nothing tells the rows about progress:
 * LateUpdate reads the nodes each frame and paints what it finds. A run always starts from a fresh
 * Discover, so results from an earlier run never mix in.
 */
#include "game/devtools/showcase/pages/UnitTestPage.h"

// Button.h holds a handle to Graphic and does not include it.
#include "engine/ui/Graphic.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameLog.h"
#include "game/devtools/testing/TQUnitTestNodeManager.h"

WC_REGISTER_COMPONENT(UnitTestPage);

using TQCore::UnitTest::TQUnitTestNodeManager;
using TQCore::UnitTest::UnitTestType;

// Defined here, where the manager's type is complete, because destroying the owned manager needs
// its full definition.
UnitTestPage::UnitTestPage() = default;
UnitTestPage::~UnitTestPage() = default;

void UnitTestPage::Fields(engine::FieldSet& f) {
    f.Field("m_runButton", m_runButton);
    f.Field("m_statusText", m_statusText);
    f.Field("m_rowTemplate", m_rowTemplate);
    f.Field("m_rowParent", m_rowParent);
    f.Field("m_rowHeight", m_rowHeight);
    f.Field("m_pendingColor", m_pendingColor);
    f.Field("m_runningColor", m_runningColor);
    f.Field("m_passedColor", m_passedColor);
    f.Field("m_failedColor", m_failedColor);
}

void UnitTestPage::Awake() {
    m_runClick.Listen(m_runButton.Get(), this, &UnitTestPage::RunTests);
    Discover();
    const size_t count = m_rows.size();
    SetStatus(std::to_string(count) + " marked tests found; press RUN to run them");
}

void UnitTestPage::SetStatus(const std::string& status) {
    if (engine::ui::Text* text = m_statusText.Get()) {
        text->SetText(status);
    }
}

// A fresh manager finds every marked test again, with nothing run yet; one row each.
void UnitTestPage::Discover() {
    for (const Row& row : m_rows) {
        if (engine::ui::Image* dot = row.dot.Get()) {
            // The row's object is the parent of its dot, so destroying that parent takes the label
            // and detail with it. This needs "Dot" to sit directly under the template's root.
            engine::Destroy(dot->GetTransform()->GetParent()->GetGameObject());
        }
    }
    // Cleared before the manager is replaced, so no row is left pointing at a node of the old one.
    m_rows.clear();
    m_manager = std::make_unique<TQUnitTestNodeManager>();
    engine::Transform* parent = m_rowParent ? m_rowParent.Get() : GetTransform();
    if (!m_manager->NodeInfoGroupEDIT()) {
        return;
    }
    // Counts across all groups, not within one, so the rows form a single column: with a height of
    // 40, the row at index 3 sits at y = -120.
    int index = 0;
    for (const auto& [group, nodes] : *m_manager->NodeInfoGroupEDIT()) {
        for (const auto& node : nodes) {
            engine::GameObject* go = engine::Instantiate(m_rowTemplate, parent);
            if (!go) {
                return;
            }
            if (auto* rect = go->GetComponent<engine::ui::RectTransform>()) {
                rect->SetAnchoredPosition({0, -m_rowHeight * static_cast<float>(index)});
            }
            engine::Transform* at = go->GetTransform();
            // A child missing from the template gives null, and its part of the row is then left
            // out; LateUpdate skips dots and details that are empty.
            auto find = [at](const char* name) -> engine::GameObject* {
                engine::Transform* child = at->Find(name);
                return child ? child->GetGameObject() : nullptr;
            };
            Row row;
            row.node = node;
            if (engine::GameObject* dot = find("Dot")) {
                row.dot = dot->GetComponent<engine::ui::Image>();
            }
            if (engine::GameObject* label = find("Label")) {
                if (auto* text = label->GetComponent<engine::ui::Text>()) {
                    text->SetText(group + " · " + node->TestName());
                }
            }
            if (engine::GameObject* detail = find("Detail")) {
                row.detail = detail->GetComponent<engine::ui::Text>();
            }
            m_rows.push_back(row);
            ++index;
        }
    }
}

void UnitTestPage::RunTests() {
    // A second press during a run would make Discover replace the manager that the routine is
    // still using.
    if (m_running) {
        return;
    }
    Discover();
    // Set before the routine starts, because the routine is what clears it. The old results path
    // goes as well, so a failed write cannot leave a path from an earlier run.
    m_running = true;
    m_resultsPath.clear();
    SetStatus("Running " + std::to_string(m_rows.size()) + " tests…");
    StartRoutine(RunAndReport());
}

engine::Routine UnitTestPage::RunAndReport() {
    engine::Routine run = m_manager->RunAllMethodsEdit();
    co_await run;
    // From here on a press may start another run; the rest of the report has no further wait, so
    // nothing can replace the rows while they are counted.
    m_running = false;
    int passed = 0;
    for (const Row& row : m_rows) {
        passed += row.node->OutputCallback() ? 1 : 0;
    }
    const std::string summary = std::to_string(passed) + " of " + std::to_string(m_rows.size()) + " passed";
    // Filled in by SaveToJson. The page shows only the folder, while the log gets this full value.
    std::string written;
    if (TQUnitTestNodeManager::SaveToJson(m_manager->NodeInfoGroupEDIT(),
                                          TQCore::UnitTest::UnitTestTypeName(UnitTestType::EDIT_MODE), {},
                                          &written)) {
        m_resultsPath = written;
        SetStatus(summary + "; results in " + std::string(TQUnitTestNodeManager::RESULTS_FOLDER) + "/");
    } else {
        SetStatus(summary + "; the results file could not be written");
    }
    GameLog("unit tests: " + summary + (written.empty() ? std::string() : ", results in " + written));
}

// The finished flag is checked before the outcome, so an unfinished test shows as running or
// pending and never as failed. The manager's running node is compared by address with the row's
// own. The detail stays blank until the test ends, then says "passed" or gives the node's own
// account.
void UnitTestPage::LateUpdate() {
    const auto* running = m_manager ? m_manager->Running() : nullptr;
    for (const Row& row : m_rows) {
        const bool done = row.node->OnFinishedCallback();
        if (engine::ui::Image* dot = row.dot.Get()) {
            dot->SetColor(!done ? (row.node.get() == running ? m_runningColor : m_pendingColor)
                          : row.node->OutputCallback() ? m_passedColor
                                                       : m_failedColor);
        }
        if (engine::ui::Text* detail = row.detail.Get()) {
            detail->SetText(done ? (row.node->OutputCallback() ? std::string("passed") : row.node->Detail())
                                 : "");
        }
    }
}
