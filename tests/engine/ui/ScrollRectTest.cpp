/*
 * Checks how far a vertical scroll view moves its content under drags, set positions and flings,
 * and where it stops. The fixture stacks rows in a column whose layout group sets the height, and
 * the tests read the content's rectangle in the view's space, where the view runs from y -200 to
 * 200. With 1000 units of rows in a 400-unit view there are 600 to scroll; normalized position 1
 * is the top and 0 the bottom.
 */
#include "UiTestSupport.h"

#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

using namespace uitest;

namespace {

// A 300 x 400 view at the canvas centre over a column of ten 100-tall rows (1000 tall).
class ScrollRectTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        m_view = Element("View", m_canvas, {300, 400});
        m_view->GetGameObject()->AddComponent<RectMask>();
        m_view->GetGameObject()->AddComponent<Image>()->SetColor({1, 1, 1, 0.1f});
        m_scroll = m_view->GetGameObject()->AddComponent<ScrollRect>();
        // The pivot sits on the content's top edge, so extra rows lengthen it downwards and its
        // top stays put.
        m_content = Element("Content", m_view, {0, 0}, {0, 0}, {0, 1}, {0.5f, 1});
        m_content->SetAnchors({0, 1}, {1, 1});
        auto* col = m_content->GetGameObject()->AddComponent<VerticalLayoutGroup>();
        // Only the height is fitted to the rows; the width keeps following the stretched anchors.
        col->SetFitContent(false, true);
        for (int i = 0; i < 10; ++i) {
            ImageElement("Row" + std::to_string(i), m_content, {300, 100});
        }
        m_scroll->SetContent(m_content);
        // Without inertia the content moves by just the drag distance, which the exact checks
        // need.
        m_scroll->SetInertia(false);
        Layout({600, 600});
    }
    // Content bounds in the view's space.
    RectF Content() const { return m_content->GetRectInParent(); }
    void Drag(float dy) {
        Vec2 start = Screen({0, 0});
        Press(start);
        // Half of dy has to pass the 10 px drag threshold for this step to start the drag; the
        // shortest use, 150, gives 75.
        MoveTo(start + Vec2{0, dy * 0.5f});
        MoveTo(start + Vec2{0, dy});
        Release(start + Vec2{0, dy});
        Layout({600, 600});
    }

    RectTransform* m_view = nullptr;
    RectTransform* m_content = nullptr;
    ScrollRect* m_scroll = nullptr;
};

} // namespace

TEST_F(ScrollRectTest, StartsAtTheTopAndFollowsTheDrag) {
    ExpectRect(Content(), {-150, 200 - 1000, 300, 1000});
    EXPECT_NEAR(m_scroll->GetNormalizedPosition().y, 1, 1e-4f);
    // Pressing a row still drags the view: the drag goes to the first drag handler above.
    Drag(300);
    EXPECT_NEAR(Content().Top(), 200 + 300, 1e-3f);
    // 300 of the 600 scrollable units are used up: 1 - 300 / 600 = 0.5.
    EXPECT_NEAR(m_scroll->GetNormalizedPosition().y, 0.5f, 1e-4f);
}

TEST_F(ScrollRectTest, ClampsAtBothEnds) {
    Drag(2000);
    EXPECT_NEAR(Content().y, -200, 1e-3f);
    EXPECT_NEAR(m_scroll->GetNormalizedPosition().y, 0, 1e-4f);
    Drag(-5000);
    EXPECT_NEAR(Content().Top(), 200, 1e-3f);
    // Sideways drags do nothing on a vertical view.
    Vec2 s = Screen({0, 0});
    Press(s);
    MoveTo(s + Vec2{200, 0});
    Release(s + Vec2{200, 0});
    Layout({600, 600});
    EXPECT_NEAR(Content().x, -150, 1e-3f);
}

TEST_F(ScrollRectTest, ContentSmallerThanTheViewStaysAtTheTop) {
    // Hiding rows 3 to 9 leaves 300 units of content in a 400-unit view, so there is nothing to
    // scroll either way.
    for (int i = 3; i < 10; ++i) {
        m_content->GetTransform()->GetChild(i)->GetGameObject()->SetActive(false);
    }
    Layout({600, 600});
    ExpectRect(Content(), {-150, 200 - 300, 300, 300});
    Drag(-150);
    EXPECT_NEAR(Content().Top(), 200, 1e-3f);
    Drag(150);
    EXPECT_NEAR(Content().Top(), 200, 1e-3f);
}

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContent) {
    m_scroll->SetVerticalNormalizedPosition(0.5f);
    Layout({600, 600});
    // At 0.5, half of the 600 units still hang below the view's bottom edge at -200.
    EXPECT_NEAR(Content().y, -200 - 300, 1e-3f);
    m_scroll->SetVerticalNormalizedPosition(0);
    Layout({600, 600});
    EXPECT_NEAR(Content().y, -200, 1e-3f);
}

TEST_F(ScrollRectTest, AFlingGlidesAndStopsAtTheEnd) {
    m_scroll->SetInertia(true);
    Vec2 s = Screen({0, 0});
    Press(s);
    for (int i = 1; i <= 10; ++i) {
        MoveTo(s + Vec2{0, 30.0f * static_cast<float>(i)});
        // One 30 px move per frame of 1/60 s is about 1800 px/s, and the frames give the scroll
        // view the time it needs to measure that. m_ui is not registered with the world here, so
        // Layout is called by hand.
        m_world.Frame(1.0 / 60);
    }
    Release(s + Vec2{0, 300});
    Layout({600, 600});
    float atRelease = Content().Top();
    EXPECT_GT(m_scroll->GetVelocity().y, 100.0f);
    for (int i = 0; i < 10; ++i) {
        m_world.Frame(1.0 / 60);
        Layout({600, 600});
    }
    EXPECT_GT(Content().Top(), atRelease + 50);
    // 600 frames are ten seconds, time enough to glide to the end, where the velocity must be
    // exactly zero.
    for (int i = 0; i < 600; ++i) {
        m_world.Frame(1.0 / 60);
        Layout({600, 600});
    }
    EXPECT_NEAR(Content().y, -200, 1e-3f);
    EXPECT_EQ(m_scroll->GetVelocity().y, 0.0f);
}
