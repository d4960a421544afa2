/*
 * Builds small canvases, lets the UI contribute to a RenderFrame and inspects the resulting quads,
 * vertices and draw commands. Screen canvases end up in the frame's ui batch and world-space
 * canvases in its world batch. Each test adds elements, calls Draw and reads the batches, where
 * the order of the quads is the order of drawing. Because Draw clears the frame first, counts
 * belong to the latest call alone.
 */
#include "UiTestSupport.h"

#include "engine/render/RenderFrame.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

using namespace uitest;

namespace {

class CanvasDrawTest : public UiFixture {
protected:
    // Only the screen size is set here. Tests that place the camera or turn the scene off do so
    // before this call and rely on Clear leaving those values alone.
    RenderFrame& Draw(Vec2 screen = {400, 200}) {
        m_frame.Clear();
        m_frame.camera.screenSize = screen;
        m_ui.Contribute(m_frame);
        return m_frame;
    }
    // Packed colours hold alpha in the top byte and red in the lowest, so the hex colour 0xFF0000
    // appears in a vertex as 0x0000FF.
    static float AlphaOf(const QuadVertex& v) { return static_cast<float>(v.color >> 24) / 255.0f; }
    RenderFrame m_frame;
};

} // namespace

TEST_F(CanvasDrawTest, SiblingsDrawInOrderWithTheirGroupsAlpha) {
    RectTransform* panel = Element("Panel", m_canvas, {200, 100});
    auto* group = panel->GetGameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    Image* a = ImageElement("A", panel, {50, 50}, {-40, 0});
    a->SetAlpha(0.8f);
    ImageElement("B", panel, {50, 50}, {40, 0})->SetColor(Color::Hex(0xFF0000));
    Draw();
    // Each quad has four vertices, so v[0] starts the first quad and v[4] the second.
    const auto& v = m_frame.ui.Vertices();
    ASSERT_EQ(m_frame.ui.QuadCount(), 2u);
    // The image's 0.8 is multiplied by the group's 0.5.
    EXPECT_NEAR(AlphaOf(v[0]), 0.4f, 0.01f);
    // The canvas centre is at x = 200; the image sits 40 to its left and is 25 wide on each side,
    // so its left edge is at 135.
    EXPECT_NEAR(v[0].position.x, 200 - 40 - 25, 1e-3f);
    EXPECT_EQ(v[4].color & 0xFFFFFF, 0x0000FFu); // B, red, drawn second
    EXPECT_NEAR(AlphaOf(v[4]), 0.5f, 0.01f);

    group->SetAlpha(0);
    // At zero alpha the quads are left out entirely, not drawn transparent.
    Draw();
    EXPECT_EQ(m_frame.ui.QuadCount(), 0u);
}

TEST_F(CanvasDrawTest, MasksClipTheirChildrenAndSkipWhatIsOutside) {
    // On the 400 by 200 screen the view covers x 150 to 250 and y 50 to 150.
    RectTransform* view = Element("View", m_canvas, {100, 100});
    view->GetGameObject()->AddComponent<RectMask>();
    view->GetGameObject()->AddComponent<Image>();
    ImageElement("In", view, {80, 80});
    // Relative to the view's centre this spans y 30 to 110 while the mask ends at 50, so it is cut
    // but kept. The next one starts at 260 and is dropped.
    ImageElement("Edge", view, {80, 80}, {0, 70});
    ImageElement("Out", view, {80, 80}, {0, 300});
    ImageElement("After", m_canvas, {10, 10}, {150, 0});
    Draw();
    EXPECT_EQ(m_frame.ui.QuadCount(), 4u); // view, in, edge, after
    const auto& cmds = m_frame.ui.Commands();
    // A change of clipping starts a new command: the view's own image is unclipped, its two
    // remaining children share the clipped command, and the last image is unclipped again.
    ASSERT_EQ(cmds.size(), 3u);
    EXPECT_FALSE(cmds[0].clipped);
    EXPECT_TRUE(cmds[1].clipped);
    ExpectRect(cmds[1].clip, {150, 50, 100, 100});
    EXPECT_EQ(cmds[1].quadCount, 2u);
    EXPECT_FALSE(cmds[2].clipped);
}

TEST_F(CanvasDrawTest, ScreenCanvasesStackBySortingOrder) {
    Canvas* top = MakeCanvas("Top", 10);
    // The popup is added before the other image, so finding its green in the second quad shows
    // that the sorting order decides and not the order of creation.
    ImageElement("Popup", top, {20, 20})->SetColor(Color::Hex(0x00FF00));
    ImageElement("Screen", m_canvas, {20, 20})->SetColor(Color::Hex(0xFF0000));
    Draw();
    ASSERT_EQ(m_frame.ui.QuadCount(), 2u);
    EXPECT_EQ(m_frame.ui.Vertices()[4].color & 0xFFFFFF, 0x00FF00u);
}

TEST_F(CanvasDrawTest, WorldCanvasesDrawIntoTheWorldBatchFacingTheCamera) {
    m_frame.camera.position = {0, 5, -10};
    // The direction points from the camera at (0, 5, -10) to the origin, so the view is tilted and
    // a canvas that ignored the camera would fail the check below.
    m_frame.camera.rotation = Quat::LookRotation(Vec3{0, -5, 10});
    Canvas* bubble = MakeCanvas("Bubble", 0);
    bubble->SetRenderMode(Canvas::RenderMode::WorldSpace);
    bubble->GetComponent<RectTransform>()->SetSizeDelta({100, 50});
    bubble->GetTransform()->SetPosition({1, 2, 3});
    bubble->GetTransform()->SetLocalScale({0.02f, 0.02f, 0.02f});
    bubble->GetGameObject()->AddComponent<Image>();
    Draw({400, 200});
    EXPECT_EQ(m_frame.ui.QuadCount(), 0u);
    ASSERT_EQ(m_frame.world.QuadCount(), 1u);
    const auto& v = m_frame.world.Vertices();
    // Lower-left and lower-right corners: 100 units * 0.02 apart along the camera's right.
    Vec3 across = v[1].position - v[0].position;
    EXPECT_NEAR((across - m_frame.camera.Right() * 2.0f).Length(), 0, 1e-4f);
    // Vertices 0 and 2 are opposite corners, so their midpoint is the centre of the quad.
    Vec3 centre = (v[0].position + v[2].position) * 0.5f;
    EXPECT_NEAR((centre - Vec3{1, 2, 3}).Length(), 0, 1e-4f);

    // World canvases belong to the scene and disappear with it.
    m_frame.drawScene = false;
    Draw({400, 200});
    EXPECT_EQ(m_frame.world.QuadCount(), 0u);
}

TEST_F(CanvasDrawTest, TextUsesTheSystemFont) {
    // The font comes from the machine running the test, so its absence skips the test instead of
    // failing it.
    if (!m_ui.GetFont()) {
        GTEST_SKIP() << "no font file installed";
    }
    RectTransform* label = Element("Label", m_canvas, {300, 60});
    auto* text = label->GetGameObject()->AddComponent<Text>();
    text->SetText("OIL 12");
    text->SetFontSize(40);
    Draw();
    EXPECT_EQ(m_frame.ui.QuadCount(), 5u); // the space draws nothing
    EXPECT_EQ(m_frame.ui.Commands().back().font, m_ui.GetFont());
    // Best fit shrinks a long string into a narrow box.
    label->SetSizeDelta({60, 60});
    text->SetText("A much longer label");
    text->SetBestFit(true, 8);
    Draw();
    EXPECT_LT(text->GetUsedSize(), 40.0f);
    // The preferred width stays larger than the box.
    EXPECT_GT(text->GetPreferredSize().x, 60.0f);
}

TEST_F(CanvasDrawTest, AnimationWritesReachTheDrawnQuads) {
    RectTransform* panel = Element("Panel", m_canvas, {200, 100});
    auto* group = panel->GetGameObject()->AddComponent<CanvasGroup>();
    Image* bar = ImageElement("Bar", panel, {100, 20});
    bar->SetFillMethod(FillMode::Horizontal);
    auto* label = Element("Label", panel, {100, 20})->GetGameObject()->AddComponent<Text>();

    // The writes go through the interface, as an animation would make them, without using the
    // components' own setters.
    IAnimatableProperty& barProps = *bar;
    IAnimatableProperty& groupProps = *group;
    IAnimatableProperty& labelProps = *label;
    // A kind the component does not offer gives -1, so the index must be valid before it is used
    // to read or write.
    EXPECT_EQ(labelProps.FindAnimatable(AnimatableKind::FillAmount, ""), -1);
    EXPECT_EQ(groupProps.FindAnimatable(AnimatableKind::Color, ""), -1);
    // Buffers hold four floats whatever the kind; fill amount and alpha use only the first.
    const float fill[4] = {0.25f, 0, 0, 0}, half[4] = {0.5f, 0, 0, 0}, tint[4] = {1, 0, 0, 0.8f};
    barProps.WriteAnimatable(barProps.FindAnimatable(AnimatableKind::FillAmount, ""), fill);
    barProps.WriteAnimatable(barProps.FindAnimatable(AnimatableKind::Color, ""), tint);
    groupProps.WriteAnimatable(groupProps.FindAnimatable(AnimatableKind::Alpha, ""), half);
    float read[4] = {};
    // Alpha and Color share one value: the 0.8 read here was written as the fourth part of the
    // tint.
    barProps.ReadAnimatable(barProps.FindAnimatable(AnimatableKind::Alpha, ""), read);
    EXPECT_FLOAT_EQ(read[0], 0.8f);

    Draw();
    ASSERT_GE(m_frame.ui.QuadCount(), 1u);
    const QuadVertex& v = m_frame.ui.Vertices()[0];
    EXPECT_FLOAT_EQ(v.fillAmount, 0.25f);
    EXPECT_EQ(v.color & 0xFFFFFF, 0x0000FFu);
    // The bar's animated 0.8 times the group's animated 0.5.
    EXPECT_NEAR(AlphaOf(v), 0.4f, 0.01f);
}
