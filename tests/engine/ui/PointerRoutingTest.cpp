/*
 * Checks which object an interface pointer reaches and which press, drag and click events that
 * object logs. The fixture lays out two overlapping images whose recorders append to the shared
 * m_log; the tests feed pointer phases in through the fixture's helpers and compare the log, order
 * included. Points are given in canvas units and become pixels by way of the last layout, so a
 * Layout call has to come before them.
 */
#include "UiTestSupport.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"

using namespace uitest;

namespace {

class PointerRoutingTest : public UiFixture {
protected:
    // Two overlapping squares: Back at (-20, 0), Front (the later sibling) at (20, 0), each 100 wide.
    void SetUp() override {
        UiFixture::SetUp();
        // Back covers x -70 to 30 and Front -30 to 70, so x = 0 hits both, x = -60 only Back and x
        // = 150 neither.
        m_back = ImageElement("Back", m_canvas, {100, 100}, {-20, 0});
        m_front = ImageElement("Front", m_canvas, {100, 100}, {20, 0});
        Record(m_back);
        Record(m_front);
        Layout();
    }
    using Log = std::vector<std::string>;
    Image* m_back = nullptr;
    Image* m_front = nullptr;
};

} // namespace

TEST_F(PointerRoutingTest, TheTopmostTargetTakesThePressAndTheClick) {
    Tap(Screen({0, 0}));
    EXPECT_EQ(m_log, (Log{"Front:down", "Front:up", "Front:click"}));
    m_log.clear();
    Tap(Screen({-60, 0}));
    EXPECT_EQ(m_log, (Log{"Back:down", "Back:up", "Back:click"}));
    m_log.clear();
    Tap(Screen({150, 0}));
    EXPECT_TRUE(m_log.empty());
}

TEST_F(PointerRoutingTest, PointersPassThroughWhatIsNotATarget) {
    m_front->SetRaycastTarget(false);
    Tap(Screen({0, 0}));
    EXPECT_EQ(m_log, (Log{"Back:down", "Back:up", "Back:click"}));

    // A group that does not block raycasts lets everything under it through.
    m_front->SetRaycastTarget(true);
    m_log.clear();
    auto* group = m_front->GetGameObject()->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    Layout();
    Tap(Screen({0, 0}));
    EXPECT_EQ(m_log, (Log{"Back:down", "Back:up", "Back:click"}));

    // A transparent image still blocks: invisible press areas rely on it.
    group->SetBlocksRaycasts(true);
    m_front->SetAlpha(0);
    Layout();
    m_log.clear();
    Tap(Screen({0, 0}));
    EXPECT_EQ(m_log.front(), "Front:down");
}

TEST_F(PointerRoutingTest, EventsBubbleToTheFirstParentWithAHandler) {
    // The label has no recorder and lies at Front's centre, so Front logs the press while Raycast
    // still names the label.
    Image* label = ImageElement("Label", m_front, {20, 20});
    Layout();
    Tap(Screen({20, 0}));
    EXPECT_EQ(m_log, (Log{"Front:down", "Front:up", "Front:click"}));
    EXPECT_EQ(m_ui.Raycast(Screen({20, 0})).object, label->GetGameObject());
}

TEST_F(PointerRoutingTest, ClickNeedsTheReleaseOverThePressedTarget) {
    // x = 50 is on Front alone and x = -60 on Back alone. The up event still goes to the pressed
    // Front, and neither image gets a click.
    Press(Screen({50, 0}));
    MoveTo(Screen({-60, 0}));
    Release(Screen({-60, 0}));
    EXPECT_EQ(m_log, (Log{"Front:down", "Front:up"}));
}

TEST_F(PointerRoutingTest, DraggingPastTheThresholdCancelsTheClick) {
    // Mutes the recorder from SetUp, so only the DragRecorder writes to m_log. It is looked up
    // first because a DragRecorder is a Recorder too.
    m_front->GetGameObject()->GetComponent<Recorder>()->log = nullptr;
    auto* rec = Record<DragRecorder>(m_front);
    Press(Screen({20, 0}));
    MoveTo(Screen({20, 5})); // under the 10 px threshold
    EXPECT_EQ(m_log, (Log{"Front:down"}));
    MoveTo(Screen({20, 15}));
    MoveTo(Screen({20, 25}));
    Release(Screen({20, 25}));
    EXPECT_EQ(m_log, (Log{"Front:down", "Front:begin", "Front:end", "Front:up"}));
    // Drag deltas run from the threshold crossing on.
    ExpectVec(rec->dragged, {0, 20});
}

TEST_F(PointerRoutingTest, HigherSortingOrderTakesPointersFirst) {
    Canvas* over = MakeCanvas("Over", 5);
    Image* cover = ImageElement("Cover", over, {50, 50});
    Record(cover);
    Layout();
    Tap(Screen({0, 0}));
    EXPECT_EQ(m_log.front(), "Cover:down");
    over->SetSortingOrder(-5);
    Layout();
    m_log.clear();
    Tap(Screen({0, 0}));
    EXPECT_EQ(m_log.front(), "Front:down");
}

TEST_F(PointerRoutingTest, MasksClipWhatPointersCanHit) {
    RectTransform* view = Element("View", m_canvas, {100, 40}, {0, 150});
    view->GetGameObject()->AddComponent<RectMask>();
    Image* row = ImageElement("Row", view, {100, 100}); // pokes 30 units out above and below
    Record(row);
    // A 200-unit canvas ends at y = 100, so y = 150 needs the taller screen. The view spans y 130
    // to 170 and the row 100 to 200: 185 is on the row but masked, 165 is inside both.
    Layout({400, 400});
    Tap(m_canvas->CanvasToScreen({0, 150 + 35}));
    EXPECT_TRUE(m_log.empty());
    Tap(m_canvas->CanvasToScreen({0, 150 + 15}));
    EXPECT_EQ(m_log.front(), "Row:down");
}

TEST_F(PointerRoutingTest, ListenersHearEveryPressAndKnowWhetherItIsOverUi) {
    std::vector<std::string> heard;
    int id = m_ui.AddPointerListener([&](const PointerEventData& e) {
        const char* type = e.type == PointerEventType::Down ? "down"
                           : e.type == PointerEventType::Up ? "up"
                                                            : "move";
        heard.push_back(std::to_string(e.pointerId) + type + (e.overUi ? "+ui" : ""));
    });
    Press(Screen({150, 0}), 1); // empty screen
    // This step also resends pointer 1 as stationary, and the expected list holds no entry for
    // that.
    Press(Screen({20, 0}), 2);  // over Front
    EXPECT_FALSE(m_ui.IsPointerOverUi(1));
    EXPECT_TRUE(m_ui.IsPointerOverUi(2));
    EXPECT_TRUE(m_ui.IsAnyPointerOverUi());
    MoveTo(Screen({160, 0}), 1);
    Release(Screen({160, 0}), 1);
    Release(Screen({20, 0}), 2);
    EXPECT_EQ(heard, (Log{"1down", "2down+ui", "1move", "1up", "2up+ui"}));
    EXPECT_FALSE(m_ui.IsAnyPointerOverUi());
    // The listener holds heard by reference, so it must be gone before this function returns.
    m_ui.RemovePointerListener(id);
    Tap(Screen({150, 0}));
    EXPECT_EQ(heard.size(), 5u);
}

TEST_F(PointerRoutingTest, AVanishedPointerIsReleasedWithoutAClick) {
    Press(Screen({20, 0}));
    // The empty list bypasses Step, so the pointer disappears without an ENDED phase.
    m_ui.DispatchPointers({});
    EXPECT_EQ(m_log, (Log{"Front:down", "Front:up"}));
}

TEST_F(PointerRoutingTest, InactiveElementsTakeNothing) {
    m_front->GetGameObject()->SetActive(false);
    Layout();
    Tap(Screen({20, 0}));
    EXPECT_EQ(m_log.front(), "Back:down");
}

TEST_F(PointerRoutingTest, TheFrameLoopRoutesInputsPointers) {
    m_world.AddSystem(&m_ui);
    // Input is static state, so it is reset before and after. The size matches the 400 x 200
    // layout that Screen converts with.
    Input::Reset();
    Input::SetScreenSize({400, 200});
    Input::PointerDown(Input::MOUSE_POINTER_ID, Screen({20, 0}));
    m_world.Frame(1.0 / 60);
    EXPECT_TRUE(m_ui.IsPointerOverUi(Input::MOUSE_POINTER_ID));
    Input::BeginFrame();
    Input::PointerUp(Input::MOUSE_POINTER_ID, Screen({20, 0}));
    m_world.Frame(1.0 / 60);
    EXPECT_EQ(m_log, (Log{"Front:down", "Front:up", "Front:click"}));
    // m_ui is declared after m_world and so destroyed first; it is unregistered while both still
    // exist.
    m_world.RemoveSystem(&m_ui);
    Input::Reset();
}
