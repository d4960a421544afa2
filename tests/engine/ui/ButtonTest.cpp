#include "UiTestSupport.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

using namespace uitest;

namespace {

class ButtonTest : public UiFixture {
protected:
    void SetUp() override {
        // The base fixture has to run first because the panel is created under its canvas. The
        // closing Layout gives the button its rectangle before a test taps it.
        UiFixture::SetUp();
        m_panel = Element("Panel", m_canvas, {300, 200});
        m_image = ImageElement("Play", m_panel, {120, 60});
        m_button = m_image->GetGameObject()->AddComponent<Button>();
        m_button->OnClick().AddListener([this] { ++m_clicks; });
        Layout();
    }
    RectTransform* m_panel = nullptr;
    Image* m_image = nullptr;
    Button* m_button = nullptr;
    int m_clicks = 0;
};

} // namespace

TEST_F(ButtonTest, ClickRunsEveryListenerOnce) {
    int other = 0;
    int id = m_button->OnClick().AddListener([&] { ++other; });
    Tap(Screen({0, 0}));
    EXPECT_EQ(m_clicks, 1);
    EXPECT_EQ(other, 1);
    m_button->OnClick().RemoveListener(id);
    // The 120 by 60 button reaches 60 and 30 units from its centre, so (50, 20) is still a hit.
    Tap(Screen({50, 20}));
    EXPECT_EQ(m_clicks, 2);
    EXPECT_EQ(other, 1);
}

TEST_F(ButtonTest, NotInteractableItselfOrThroughAGroupIgnoresClicks) {
    m_button->SetInteractable(false);
    Tap(Screen({0, 0}));
    EXPECT_EQ(m_clicks, 0);
    // Feedback is brought up to date before the tint is read.
    m_button->RefreshFeedback();
    EXPECT_LT(m_image->GetTint().a, 1.0f);

    m_button->SetInteractable(true);
    auto* group = m_panel->GetGameObject()->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    // The button's own flag is on again here, so this result comes from the group alone.
    EXPECT_FALSE(m_button->IsInteractable());
    Tap(Screen({0, 0}));
    EXPECT_EQ(m_clicks, 0);
    group->SetInteractable(true);
    Tap(Screen({0, 0}));
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(ButtonTest, APressTintsAndShrinksUntilReleased) {
    Press(Screen({0, 0}));
    EXPECT_TRUE(m_button->IsPressed());
    EXPECT_LT(m_image->GetTint().r, 1.0f);
    Layout();
    // The shrink is about the centre and shows in the laid-out corners.
    Vec2 corners[4];
    RectTransform* rt = m_image->GetComponent<RectTransform>();
    rt->GetScreenCorners(corners);
    float width = corners[1].x - corners[0].x;
    EXPECT_LT(width, 120.0f);
    EXPECT_NEAR((corners[0].x + corners[1].x) * 0.5f, Screen({0, 0}).x, 1e-3f);
    Release(Screen({0, 0}));
    EXPECT_FALSE(m_button->IsPressed());
    EXPECT_EQ(m_image->GetTint(), Color::White());
    EXPECT_EQ(rt->GetVisualScale(), 1.0f);
}

// A button counts only a press it took: one made while it could not be pressed (an offer still
// arriving, a pop-up opening under a moving finger) is not a click when it comes back up over it
// later, and neither is a press that began elsewhere.
TEST_F(ButtonTest, APressTakenWhileNotInteractableIsNoClickOnceItBecomesSo) {
    m_button->SetInteractable(false);
    Press(Screen({0, 0}));
    m_button->SetInteractable(true);
    Release(Screen({0, 0}));
    EXPECT_EQ(m_clicks, 0);

    Press(Screen({0, 150}));
    MoveTo(Screen({0, 0}));
    Release(Screen({0, 0}));
    EXPECT_EQ(m_clicks, 0);

    Tap(Screen({0, 0}));
    EXPECT_EQ(m_clicks, 1);
}
