/*
 * Checks how a canvas scales to the screen, converts points between screen, viewport, canvas and
 * world, and keeps its layout nodes up to date. The tests build a small tree of elements under a
 * canvas, call Layout, and then read sizes, corners, converted points or nodes. Whatever a test
 * changes is followed by another Layout before the results are read. The last two tests cover
 * reuse: one checks that changes are noticed, the other that a partial layout equals a full one.
 */
#include "UiTestSupport.h"

#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/detail/CanvasLayout.h"

#include <functional>

using namespace uitest;

namespace {

// Expected result for one screen size in pixels. A match of 0 follows the width and 1 the height;
// canvasSize is the screen divided by scale.
struct ScalerCase {
    Vec2 screen;
    float match;
    float scale;
    Vec2 canvasSize;
};

// The reference is 1080 x 1920. Matching height on a 2340 tall screen gives 2340 / 1920 = 1.21875,
// and 1080 / 1.21875 = 886.154. In between, the two ratios blend as powers, not as a plain
// average: 810 x 1920 at 0.5 gives sqrt(0.75 * 1) = 0.8660254, and landscape gives sqrt(16/9 *
// 9/16) = 1, where an average would give about 1.17.
const ScalerCase SCALER_CASES[] = {
    {{1080, 1920}, 0, 1, {1080, 1920}},
    {{540, 960}, 0, 0.5f, {1080, 1920}},
    {{540, 960}, 1, 0.5f, {1080, 1920}},
    {{1080, 2340}, 0, 1, {1080, 2340}},            // taller phone, matching width
    {{1080, 2340}, 1, 1.21875f, {886.154f, 1920}}, // the same matching height
    {{1920, 1080}, 0.5f, 1, {1920, 1080}},         // landscape: the blend of 16/9 and 9/16
    {{810, 1920}, 0.5f, 0.8660254f, {935.307f, 2217.025f}},
};

class CanvasTest : public UiFixture {};

} // namespace

TEST_F(CanvasTest, ScalerFitsTheReferenceResolution) {
    auto* scaler = m_canvas->GetGameObject()->AddComponent<CanvasScaler>();
    RectTransform* bar = Element("TopBar", m_canvas, {0, 100}, {0, 0}, {0.5f, 1}, {0.5f, 1});
    // With the anchors at both ends of the top edge, the bar's width of 0 is added to the canvas
    // width, so it spans the canvas. Both anchors have y = 1, so the 100 stays a plain height.
    bar->SetAnchors({0, 1}, {1, 1});
    for (const ScalerCase& c : SCALER_CASES) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        scaler->SetMatchWidthOrHeight(c.match);
        Layout(c.screen);
        EXPECT_NEAR(m_canvas->GetScaleFactor(), c.scale, 1e-4f);
        ExpectVec(m_canvas->GetSize(), c.canvasSize, 0.01f);
        // The bar spans the screen's top edge at every size, 100 canvas units tall.
        Vec2 corners[4];
        // Corners run from bottom left to bottom right, top right and top left, with screen y
        // growing upwards.
        bar->GetScreenCorners(corners);
        ExpectVec(corners[3], {0, c.screen.y}, 0.01f);
        ExpectVec(corners[2], {c.screen.x, c.screen.y}, 0.01f);
        EXPECT_NEAR(corners[3].y - corners[0].y, 100 * c.scale, 0.01f);
    }
    // This mode ignores the reference resolution and the match left by the last case: 800 x 600 at
    // a factor of 2 is 400 x 300.
    scaler->SetScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler->SetScaleFactor(2);
    Layout({800, 600});
    ExpectVec(m_canvas->GetSize(), {400, 300});
}

TEST_F(CanvasTest, ScreenAndCanvasPointsRoundTrip) {
    m_canvas->GetGameObject()->AddComponent<CanvasScaler>();
    Layout({540, 960});
    // The canvas origin is the screen's centre and the scale here is 0.5. The top right corner is
    // 270 x 480 pixels from the centre, hence 540 x 960 canvas units; that this equals the pixel
    // position is chance.
    ExpectVec(m_canvas->ScreenToCanvas({270, 480}), {0, 0});
    ExpectVec(m_canvas->ScreenToCanvas({540, 960}), {540, 960});
    // Viewport to canvas: (v - 0.5) times the canvas size.
    ExpectVec(m_canvas->ViewportToCanvas({0.25f, 1}), {-270, 960});
    for (Vec2 s : {Vec2{0, 0}, Vec2{13.5f, 901}, Vec2{540, 2}}) {
        ExpectVec(m_canvas->CanvasToScreen(m_canvas->ScreenToCanvas(s)), s);
    }
}

TEST_F(CanvasTest, WorldPointsLandWhereTheCameraSeesThem) {
    m_canvas->GetGameObject()->AddComponent<CanvasScaler>();
    Camera cam;
    cam.position = {0, 12, -10};
    // The direction is the camera position negated, so the camera looks at the world origin.
    cam.rotation = Quat::LookRotation(Vec3{0, -12, 10});
    // Has to match the size given to Layout, or camera and canvas would disagree on pixels.
    cam.screenSize = {540, 960};
    m_ui.SetCamera(cam);
    Layout({540, 960});
    RectTransform* marker = Element("Marker", m_canvas, {40, 40});
    for (Vec3 w : {Vec3{0, 0, 0}, Vec3{3, 1, 4}, Vec3{-5, 0, 8}}) {
        Vec3 c = m_canvas->WorldToCanvas(w);
        Vec3 s = cam.WorldToScreenPoint(w);
        ExpectVec(m_canvas->CanvasToScreen({c.x, c.y}), {s.x, s.y}, 0.01f);
        // z isn't scaled to canvas units: it stays the depth the camera reports.
        EXPECT_NEAR(c.z, s.z, 1e-3f);
        // An element placed at that canvas point draws over the world point.
        marker->GetTransform()->SetLocalPosition({c.x, c.y, 0});
        Layout({540, 960});
        ExpectVec(marker->LocalToScreenPoint({0, 0}), {s.x, s.y}, 0.01f);
    }
}

TEST_F(CanvasTest, WorldCanvasFacesTheCameraAndRoundTrips) {
    Camera cam;
    cam.position = {0, 10, -10};
    cam.rotation = Quat::LookRotation(Vec3{0, -10, 10});
    cam.screenSize = {540, 960};
    m_ui.SetCamera(cam);
    Canvas* bubble = MakeCanvas("Bubble", 0);
    bubble->SetRenderMode(Canvas::RenderMode::WorldSpace);
    bubble->GetComponent<RectTransform>()->SetSizeDelta({200, 100});
    bubble->GetTransform()->SetPosition({2, 3, 1});
    bubble->GetTransform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    RectTransform* row = Element("Row", bubble, {100, 40}, {20, 10});
    Layout({540, 960});

    // Facing: canvas +x is the camera's right and +y its up, 0.01 world units per canvas unit.
    Vec3 o = bubble->CanvasToBatch({0, 0});
    // 100 canvas units at 0.01 make one world unit, so these differences can be compared with the
    // camera's unit vectors directly.
    Vec3 dx = bubble->CanvasToBatch({100, 0}) - o, dy = bubble->CanvasToBatch({0, 100}) - o;
    EXPECT_NEAR((dx - cam.Right()).Length(), 0, 1e-4f);
    EXPECT_NEAR((dy - cam.Up()).Length(), 0, 1e-4f);
    EXPECT_NEAR((o - Vec3{2, 3, 1}).Length(), 0, 1e-5f);

    Vec2 s = row->LocalToScreenPoint({5, -5});
    // The row sits at (20, 10), so its local (5, -5) is canvas (25, 5), which is 0.25 right and
    // 0.05 up in world units.
    Vec3 expected = cam.WorldToScreenPoint(o + cam.Right() * 0.25f + cam.Up() * 0.05f);
    ExpectVec(s, {expected.x, expected.y}, 0.01f);
    Vec2 back;
    ASSERT_TRUE(row->ScreenToLocalPoint(s, back));
    ExpectVec(back, {5, -5}, 0.01f);

    // Not facing: the transform's own turn is kept.
    bubble->SetFaceCamera(false);
    Layout({540, 960});
    // The transform was never turned, so canvas +x is now world +x.
    dx = bubble->CanvasToBatch({100, 0}) - bubble->CanvasToBatch({0, 0});
    EXPECT_NEAR((dx - Vec3{1, 0, 0}).Length(), 0, 1e-5f);
}

// A canvas keeps its layout while nothing under it changes and lays out again after any change the
// walk reads; each case makes one change and checks the node it shows in.
TEST_F(CanvasTest, LayoutIsKeptUntilSomethingUnderTheCanvasChanges) {
    RectTransform* panel = Element("Panel", m_canvas, {200, 100});
    Image* image = panel->GetGameObject()->AddComponent<Image>();
    RectTransform* child = Element("Child", panel, {50, 50}, {10, 0});
    auto* group = panel->GetGameObject()->AddComponent<CanvasGroup>();
    // Has no canvas above it, so moving the child here takes it out of the layout.
    GameObject* far = GameObject::Create("FarAway");
    Layout();
    Layout();
    EXPECT_EQ(m_canvas->Nodes().size(), 3u);

    // Looks the node up afresh each time, as a Layout may have replaced the nodes. Null means the
    // object has no node, which the off and reparenting cases test for.
    auto nodeOf = [&](const GameObject* go) -> const UiNode* {
        for (const UiNode& n : m_canvas->Nodes()) {
            if (n.object == go) {
                return &n;
            }
        }
        return nullptr;
    };
    struct Case {
        const char* change;
        std::function<void()> make;
        std::function<bool()> shows;
    };
    // The cases run in order on the same tree and build on each other: "object on" undoes "object
    // off", and the child must be moved away before it can come back. The group sits on the panel
    // but its alpha is read at the child, which shows that it is passed down.
    const Case cases[] = {
        {"anchored position",
         [&] {
             child->SetAnchoredPosition({30, 0});
         },
         [&] { return nodeOf(child->GetGameObject())->toCanvas.tx == 30; }},
        {"transform scale",
         [&] {
             child->GetTransform()->SetLocalScale({2, 2, 1});
         },
         [&] { return nodeOf(child->GetGameObject())->toCanvas.a == 2; }},
        {"group alpha", [&] { group->SetAlpha(0.5f); },
         [&] { return nodeOf(child->GetGameObject())->alpha == 0.5f; }},
        {"object off", [&] { child->GetGameObject()->SetActive(false); },
         [&] { return nodeOf(child->GetGameObject()) == nullptr; }},
        {"object on", [&] { child->GetGameObject()->SetActive(true); },
         [&] { return nodeOf(child->GetGameObject()) != nullptr; }},
        {"graphic off", [&] { image->SetEnabled(false); },
         [&] { return nodeOf(panel->GetGameObject())->graphic == nullptr; }},
        {"new parent", [&] { child->GetTransform()->SetParent(far->GetTransform()); },
         [&] { return nodeOf(child->GetGameObject()) == nullptr; }},
        {"back under the canvas", [&] { child->GetTransform()->SetParent(panel->GetTransform(), false); },
         [&] { return nodeOf(child->GetGameObject()) != nullptr; }},
        {"component destroyed", [&] { Destroy(group); },
         [&] { return nodeOf(panel->GetGameObject())->group == nullptr; }},
        {"screen size", [] {}, [&] { return m_canvas->GetSize().x == 500; }},
    };
    for (const Case& c : cases) {
        c.make();
        // The "screen size" case changes nothing itself; the wider screen given here is its
        // change.
        Layout(std::string(c.change) == "screen size" ? Vec2{500, 200} : Vec2{400, 200});
        EXPECT_TRUE(c.shows()) << c.change;
        // Runs after the check, so a destroyed group must already be gone from the layout before
        // the frame that removes it.
        m_world.Frame(1.0 / 60); // destroyed components go
    }
}

// A change deep in a canvas lays out only the changed subtree again; whatever the path, the nodes
// come out exactly as a whole new layout of the same state would make them.
TEST_F(CanvasTest, LayingOutOnlyTheChangedPartsGivesTheWholeLayout) {
    RectTransform* panel = Element("Panel", m_canvas, {300, 200});
    RectTransform* badge = Element("Badge", panel, {80, 80}, {50, 20});
    ImageElement("Icon", badge, {40, 40});
    auto* group = badge->GetGameObject()->AddComponent<CanvasGroup>();
    RectTransform* list = Element("List", m_canvas, {200, 400}, {0, -300});
    // The group places its rows one after another, so a change to Row can move Row2, which was not
    // itself touched.
    list->GetGameObject()->AddComponent<VerticalLayoutGroup>()->SetSpacing(4);
    RectTransform* row = Element("Row", list, {200, 40});
    Element("Row2", list, {200, 40});
    ImageElement("RowIcon", row, {30, 30});
    // Gives the canvas a finished layout to keep, so that the changes below start from one.
    Layout();

    auto expectWhole = [&](const char* after) {
        std::vector<UiNode> whole;
        const Vec2 size = m_canvas->GetSize();
        // Builds the same state from nothing into a separate list, over a rectangle centred on the
        // canvas origin: a 400 x 200 canvas gives {-200, -100, 400, 200}.
        CanvasLayout::Build(*m_canvas, {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y}, whole);
        const std::vector<UiNode>& kept = m_canvas->Nodes();
        // Guards the indexing below. A failure returns from this lambda only, so the remaining
        // changes still run.
        ASSERT_EQ(kept.size(), whole.size()) << after;
        for (size_t i = 0; i < whole.size(); ++i) {
            const UiNode &k = kept[i], &w = whole[i];
            EXPECT_EQ(k.object, w.object) << after << " node " << i;
            // Switching the icon off removes a node, so these links must also be right in later
            // nodes that did not change.
            EXPECT_EQ(k.parent, w.parent) << after << " node " << i;
            EXPECT_EQ(k.end, w.end) << after << " node " << i;
            EXPECT_EQ(k.graphic, w.graphic) << after << " node " << i;
            EXPECT_EQ(k.alpha, w.alpha) << after << " node " << i;
            ExpectRect(k.localRect, w.localRect);
            // Compared exactly, without a tolerance: a kept node must hold the very values a new
            // layout computes.
            EXPECT_EQ(k.toCanvas.tx, w.toCanvas.tx) << after << " node " << i;
            EXPECT_EQ(k.toCanvas.ty, w.toCanvas.ty) << after << " node " << i;
            EXPECT_EQ(k.toCanvas.a, w.toCanvas.a) << after << " node " << i;
            EXPECT_EQ(k.origin, w.origin) << after << " node " << i;
        }
    };
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a badge moves",
         [&] {
             badge->SetAnchoredPosition({60, 25});
         }},
        {"its group fades", [&] { group->SetAlpha(0.25f); }},
        {"its icon turns",
         [&] {
             badge->GetTransform()->GetChild(0)->SetLocalEulerAngles({0, 0, 30});
         }},
        {"a row in a layout group grows",
         [&] {
             row->SetSizeDelta({200, 60});
         }},
        {"an icon goes", [&] { badge->GetTransform()->GetChild(0)->GetGameObject()->SetActive(false); }},
        {"and comes back", [&] { badge->GetTransform()->GetChild(0)->GetGameObject()->SetActive(true); }},
    };
    // Each change starts from the nodes the last one left, so an error in an earlier partial
    // layout can't hide behind a rebuild.
    for (const auto& [what, change] : changes) {
        change();
        Layout();
        expectWhole(what);
    }
}
