/*
 * Checks how anchors, pivot, anchored position and size delta become a rectangle, and how that
 * rectangle stays in step with the object's transform. Elements hang under the fixture's canvas,
 * which takes its size from the Layout call, and expected values count from its centre: 400 x 200
 * runs from (-200, -100) to (200, 100). Some checks read back without another Layout, which
 * requires setters to take effect at once.
 */
#include "UiTestSupport.h"

using namespace uitest;

namespace {

struct RectCase {
    const char* name;
    // sizeDelta is added to the span between the anchors, so it is the size itself when they
    // coincide.
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    RectF want; // in the parent's space; the parent is 400 x 200 centred on its pivot
};

// In the last case the anchors span x -100 to 100, the size is 200 + 0 by 200 - 10, and the centre
// pivot lies at (10, 0), so the corner is (10 - 100, 0 - 95) = (-90, -95).
const RectCase RECT_CASES[] = {
    {"centre point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}},
    {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {-190, 30, 100, 50}},
    {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {20, 30}, {175, -95, 20, 30}},
    {"pivot off centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1}, {0, 0}, {50, 50}, {-50, -50, 50, 50}},
    {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -100, 400, 200}},
    {"stretch with inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {-180, -90, 360, 180}},
    {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}, {-200, 40, 400, 60}},
    {"partial stretch, moved", {0.25f, 0}, {0.75f, 1}, {0.5f, 0.5f}, {10, 0}, {0, -10}, {-90, -95, 200, 190}},
};

class RectTransformTest : public UiFixture {};

} // namespace

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangle) {
    for (const RectCase& c : RECT_CASES) {
        SCOPED_TRACE(c.name);
        RectTransform* rt = Element(c.name, m_canvas, c.sizeDelta);
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetAnchoredPosition(c.position);
        Layout({400, 200});
        ExpectRect(rt->GetRectInParent(), c.want);
        // The transform sits at the pivot, so the hierarchy's own maths agrees with the layout.
        Vec3 lp = rt->GetTransform()->GetLocalPosition();
        // For the top-left case this gives (-190 + 0 * 100, 30 + 1 * 50) = (-190, 80), 10 right of
        // and 20 below the parent's corner.
        ExpectVec({lp.x, lp.y}, {c.want.x + c.pivot.x * c.want.w, c.want.y + c.pivot.y * c.want.h});
        rt->GetGameObject()->SetActive(false);
    }
}

TEST_F(RectTransformTest, StretchAndOffsetsAgree) {
    RectTransform* rt = Element("Panel", m_canvas, {10, 10});
    rt->SetPivot({0.3f, 0.7f});
    Layout({400, 200});
    rt->Stretch(10, 20, 30, 40);
    // The width is 400 - 10 - 30 and the height 200 - 20 - 40. Right and top insets come back as
    // negative offsets.
    ExpectRect(rt->GetRectInParent(), {-190, -80, 360, 140});
    ExpectVec(rt->GetOffsetMin(), {10, 20});
    ExpectVec(rt->GetOffsetMax(), {-30, -40});
    // Moving the upper right corner must leave the lower left in place, so the size grows to 390 x
    // 180.
    rt->SetOffsetMax({0, 0});
    ExpectRect(rt->GetRectInParent(), {-190, -80, 390, 180});
    ExpectVec(rt->GetOffsetMin(), {10, 20});
}

TEST_F(RectTransformTest, AnchoredElementsFollowTheirEdgeWhenTheParentResizes) {
    RectTransform* corner = Element("Corner", m_canvas, {100, 50}, {10, -20}, {0, 1}, {0, 1});
    RectTransform* bar = Element("Bar", m_canvas, {0, 60}, {0, 0}, {0.5f, 1}, {0.5f, 1});
    // Element puts both anchors on one point, so a stretched bar needs this second call; its width
    // delta of 0 then makes it as wide as the canvas.
    bar->SetAnchors({0, 1}, {1, 1});
    Layout({400, 200});
    Layout({600, 300});
    ExpectRect(corner->GetRectInParent(), {-290, 80, 100, 50});
    ExpectRect(bar->GetRectInParent(), {-300, 90, 600, 60});
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform* rt = Element("Marker", m_canvas, {40, 40}, {0, 0}, {0, 1}, {0.5f, 0.5f});
    Layout({400, 200});
    Vec3 lp = rt->GetTransform()->GetLocalPosition();
    rt->GetTransform()->SetLocalPosition({lp.x + 30, lp.y - 10, 0});
    ExpectVec(rt->GetAnchoredPosition(), {30, -10});
    // Another layout must keep the move made through the transform: the pivot stays at (-170, 90),
    // and half of 40 comes off each way.
    Layout({400, 200});
    ExpectRect(rt->GetRectInParent(), {-200 + 30 - 20, 100 - 10 - 20, 40, 40});
    // And the other way: a new anchored position reaches the transform at once.
    rt->SetAnchoredPosition({0, 0});
    EXPECT_FLOAT_EQ(rt->GetTransform()->GetLocalPosition().x, -200);
    EXPECT_FLOAT_EQ(rt->GetTransform()->GetLocalPosition().y, 100);
}

TEST_F(RectTransformTest, ReparentingWithWorldPositionKeepsTheCanvasPlace) {
    RectTransform* panel = Element("Panel", m_canvas, {200, 100}, {-50, 20});
    RectTransform* icon = Element("Icon", panel, {20, 20}, {0, 0}, {1, 0}, {0.5f, 0.5f});
    Layout({400, 200});
    Vec2 before = icon->LocalToCanvasPoint({0, 0});
    ExpectVec(before, {-50 + 100, 20 - 50});
    // The anchor (1, 0) used to mean the panel's corner and now means the canvas corner (200,
    // -100), so the offset from it has to become (-150, 70) for the icon to stay at (50, -30).
    icon->GetTransform()->SetParent(m_canvas->GetTransform(), true);
    Layout({400, 200});
    ExpectVec(icon->LocalToCanvasPoint({0, 0}), before);
}

TEST_F(RectTransformTest, ScreenPointsMapThroughRotationAndScale) {
    RectTransform* rt = Element("Arrow", m_canvas, {100, 20}, {50, 0});
    rt->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    rt->GetTransform()->SetLocalScale({2, 2, 1});
    Layout({400, 200});
    // The element's +x now points up the screen, two pixels per unit.
    Vec2 origin = rt->LocalToScreenPoint({0, 0});
    ExpectVec(origin, {200 + 50, 100});
    ExpectVec(rt->LocalToScreenPoint({10, 0}), {250, 120});
    Vec2 local;
    // Relative to the origin at (250, 100) this point is (-20, 10); turned back by 90 degrees it
    // is (10, 20), and halved (5, 10). The assert ends the test before local is read if the
    // mapping fails.
    ASSERT_TRUE(rt->ScreenToLocalPoint({230, 110}, local));
    ExpectVec(local, {5, 10});
}

TEST_F(RectTransformTest, FirstLayoutHonoursCodeMovesButNotTheSetUpPosition) {
    // Moved by code after creation, before any layout: the move stands.
    RectTransform* moved = Element("Moved", m_canvas, {20, 20});
    moved->GetTransform()->SetLocalPosition({30, 40, 0});
    // Sitting where it was when it was set up (as an authored object does): the rect values win.
    GameObject* go = GameObject::Create("Authored", m_canvas->GetTransform());
    // Set before the RectTransform is added, so 77 counts as the set-up position and is dropped.
    // Element adds the component first, which is why the move above stands.
    go->GetTransform()->SetLocalPosition({77, 0, 0});
    auto* authored = go->AddComponent<RectTransform>();
    Layout({400, 200});
    ExpectRect(moved->GetRectInParent(), {20, 30, 20, 20});
    ExpectRect(authored->GetRectInParent(), {-50, -50, 100, 100});
}
