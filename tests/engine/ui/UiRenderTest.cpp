// Renders a sample screen through the GL renderer and checks it by pixels; with $WC_UI_TEST_PNG
// set, the picture is written there for a look.
#include "UiTestSupport.h"

#include <cstdlib>

#include "engine/render/GlRenderer.h"
#include "engine/render/Window.h"
#include "engine/ui/Button.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "support/GlDriver.h"

using namespace uitest;
using UiImage = engine::ui::Image;

namespace {

// Half of the 1080 x 1920 canvas in each direction, so one canvas unit covers half a pixel: the
// 150-unit button comes out 75 pixels tall. The Build methods work in canvas units, while the
// offsets in the pixel checks are screen pixels.
constexpr int W = 540, H = 960;

class UiRenderTest : public UiFixture {
protected:
    // The order matters: the renderer is made from the window, the font must be loaded before the
    // UI can be given it, and m_canvas is used only after the base SetUp has run. A machine
    // without OpenGL 3.3 or without a font skips the test, but a renderer that can't be made on an
    // existing window is a failure.
    void SetUp() override {
        WindowSettings ws;
        ws.hidden = true;
        ws.width = W;
        ws.height = H;
        ws.vsync = false;
        m_window = Window::Create(ws);
        if (!m_window) {
            GTEST_SKIP() << "no OpenGL 3.3 context available";
        }
        m_renderer = GlRenderer::Create(*m_window, m_res);
        ASSERT_NE(m_renderer, nullptr);
        testsupport::KeepGlDriverLoaded();
        // Pins the picture to the same W by H that Layout and the sampled points use, so screen
        // positions and pixels agree.
        m_renderer->SetFixedScreenSize({W, H});
        if (!m_res.DefaultFont()) {
            GTEST_SKIP() << "no font file installed";
        }
        m_ui.SetFont(m_res.DefaultFont());
        UiFixture::SetUp();
        m_canvas->GetGameObject()->AddComponent<CanvasScaler>(); // 1080 x 1920, matching width
    }

    // A radius of half the rect's height gives fully round ends: 55 for the 110-unit pills, 28 for
    // the 56-unit rank bar, 75 for the 150-unit button. The image is returned so that callers can
    // chain alpha or fill settings.
    static UiImage* Rounded(RectTransform* rt, uint32_t rgb, float radius, float outline = 0,
                            uint32_t outlineRgb = 0) {
        auto* img = rt->GetGameObject()->AddComponent<UiImage>();
        img->SetColor(Color::Hex(rgb));
        img->SetCornerRadius(radius);
        img->SetOutline(outline, Color::Hex(outlineRgb));
        return img;
    }
    static Text* Label(RectTransform* rt, const std::string& s, float size, uint32_t rgb,
                       TextAlignH h = TextAlignH::Center) {
        auto* t = rt->GetGameObject()->AddComponent<Text>();
        t->SetText(s);
        t->SetFontSize(size);
        t->SetColor(Color::Hex(rgb));
        t->SetAlignment(h, TextAlignV::Middle);
        return t;
    }
    static UiImage* Icon(RectTransform* rt, IconShape shape, uint32_t rgb) {
        auto* img = rt->GetGameObject()->AddComponent<UiImage>();
        img->SetIcon(shape);
        img->SetColor(Color::Hex(rgb));
        img->SetPreserveAspect(true);
        return img;
    }

    // Top bar of resource counters: a fitted row of pills.
    void BuildHud() {
        RectTransform* bar = Element("Hud", m_canvas, {0, 130}, {0, -40}, {0.5f, 1}, {0.5f, 1});
        // Anchored to both top corners, the bar takes its parent's width, and the 0 in its size
        // means nothing is added to that. Only the height of 130 is its own.
        bar->SetAnchors({0, 1}, {1, 1});
        auto* row = bar->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
        row->SetSpacing(24);
        row->SetChildAlignment(ChildAlignment::MiddleCenter);
        const IconShape icons[3] = {IconShape::Star, IconShape::Heart, IconShape::Diamond};
        const uint32_t colors[3] = {0x3D7BD9, 0xE74C3C, 0x27AE60};
        const char* counts[3] = {"12", "4", "27"};
        // Three pills of 280 and two gaps of 24 take 888 of the 1080 units, which leaves 96 free
        // on either side once the row is centred.
        for (int i = 0; i < 3; ++i) {
            RectTransform* pill = Element("Pill" + std::to_string(i), bar, {280, 110});
            Rounded(pill, 0x1F2A38, 55)->SetAlpha(0.85f);
            Icon(Element("Icon", pill, {80, 80}, {-75, 0}), icons[i], colors[i]);
            Label(Element("Count", pill, {140, 90}, {40, 0}), counts[i], 64, 0xFFFFFF);
        }
    }

    void BuildPanel() {
        m_panel = Element("Panel", m_canvas, {920, 1180}, {0, -60});
        Rounded(m_panel, 0xFDFEFE, 48, 8, 0xF5B041);
        RectTransform* title = Element("Title", m_panel, {0, 130}, {0, -30}, {0.5f, 1}, {0.5f, 1});
        title->SetAnchors({0, 1}, {1, 1});
        Label(title, "UPGRADES", 88, 0x1F2A38)->SetOutline(0, Color::Black());

        // Countdown badge: a ring under a radial fill, the seconds on top.
        RectTransform* badge = Element("Countdown", m_panel, {170, 170}, {-300, 320});
        Icon(badge, IconShape::Circle, 0xD5D8DC);
        // The 150-unit disc lies over the 170-unit badge, so a grey rim 10 units wide stays
        // visible around it even where the fill is drawn.
        m_radial = Icon(Element("Fill", badge, {150, 150}), IconShape::Circle, 0xF39C12);
        m_radial->SetFillMethod(FillMode::Radial);
        m_radial->SetFillOrigin(FillOrigin::Top);
        // Clockwise from the top, 0.65 of the circle is 234 degrees: past the right side and the
        // bottom, and ending on the lower left.
        m_radial->SetFillAmount(0.65f);
        Label(Element("Seconds", badge, {150, 150}), "7", 84, 0xFFFFFF)->SetOutline(4, Color::Hex(0x7E5109));

        // Rank bar: a horizontal fill over a track.
        RectTransform* track = Element("Rank", m_panel, {520, 56}, {110, 320});
        Rounded(track, 0xD5D8DC, 28);
        // As large as the track, with the fill amount doing the cropping: 0.6 of 520 shows the
        // left 312 units.
        auto* fill = Rounded(Element("Fill", track, {520, 56}), 0x8E44AD, 28);
        fill->SetFillMethod(FillMode::Horizontal);
        fill->SetFillOrigin(FillOrigin::Left);
        fill->SetFillAmount(0.6f);
        Label(Element("Text", track, {520, 56}), "RANK 60%", 40, 0xFFFFFF);

        BuildList();

        // The big button.
        RectTransform* buttonRt = Element("Collect", m_panel, {560, 150}, {0, 110}, {0.5f, 0}, {0.5f, 0});
        Rounded(buttonRt, 0x2ECC71, 75, 6, 0x1E8449);
        m_button = buttonRt->GetGameObject()->AddComponent<Button>();
        // The listener holds this fixture by pointer, and the count it raises is what the test
        // reads after its tap.
        m_button->OnClick().AddListener([this] { ++m_clicks; });
        Label(Element("Label", buttonRt, {520, 130}), "COLLECT", 72, 0xFFFFFF)
            ->SetOutline(4, Color::Hex(0x145A32));
    }

    // Eight rows in a masked scroll view, scrolled so the last visible row is cut.
    void BuildList() {
        m_view = Element("List", m_panel, {820, 480}, {0, -60});
        Rounded(m_view, 0xEBF5FB, 24);
        m_view->GetGameObject()->AddComponent<RectMask>();
        auto* scroll = m_view->GetGameObject()->AddComponent<ScrollRect>();
        // Pinned to the top of the view and with its pivot there too, the content grows downwards
        // as rows are added. Its height starts at 0 and is left to the layout group.
        RectTransform* content = Element("Content", m_view, {0, 0}, {0, 0}, {0, 1}, {0.5f, 1});
        content->SetAnchors({0, 1}, {1, 1});
        auto* col = content->GetGameObject()->AddComponent<VerticalLayoutGroup>();
        col->SetPadding({16, 16, 16, 16});
        col->SetSpacing(14);
        // Only the height is fitted: eight rows of 120, seven gaps of 14 and 32 of padding make
        // 1090 units, more than twice the 480 of the view, so there is something to scroll and to
        // mask.
        col->SetFitContent(false, true);
        // The group sets the rows' widths but leaves their heights alone; that is why a row is
        // created with width 0 and height 120.
        col->SetChildControlSize(true, false);
        col->SetChildForceExpand(true, false);
        const char* names[8] = {"Oil pipe", "Windmill", "Pump",   "Worker",
                                "Truck",    "Crate",    "Segway", "Hoverboard"};
        for (int i = 0; i < 8; ++i) {
            RectTransform* row = Element(std::string("Row") + names[i], content, {0, 120});
            Rounded(row, i % 2 == 0 ? 0xFFFFFF : 0xFDF2E9, 20);
            Icon(Element("Icon", row, {80, 80}, {60, 0}, {0, 0.5f}), IconShape::Star, 0xF1C40F);
            // The position is that of the label's centre: 120 is where its left edge should be and
            // 220 is half its width, so the name starts clear of the icon, which ends at 100.
            Label(Element("Name", row, {440, 100}, {120 + 220, 0}, {0, 0.5f}), names[i], 52, 0x283747,
                  TextAlignH::Left);
            RectTransform* plus = Element("Buy", row, {100, 90}, {-70, 0}, {1, 0.5f});
            Rounded(plus, 0x3498DB, 24);
            Icon(Element("Plus", plus, {50, 50}), IconShape::Plus, 0xFFFFFF);
        }
        scroll->SetContent(content);
        m_scroll = scroll;
    }

    // A floating joystick where a finger rests: a faint ring and a knob.
    void BuildJoystick() {
        // The place given here is provisional. The test moves the joystick under the finger once
        // the canvas has been laid out.
        RectTransform* base = Element("Joystick", m_canvas, {260, 260}, {0, 0});
        Icon(base, IconShape::Ring, 0xFFFFFF)->SetAlpha(0.7f);
        Icon(Element("Knob", base, {110, 110}, {40, 30}), IconShape::Circle, 0xFFFFFF)->SetAlpha(0.85f);
        m_joystick = base;
    }

    // A speech bubble over a world point, in the world batch.
    void BuildBubble(const Camera& cam) {
        Canvas* bubble = MakeCanvas("Bubble", 0);
        bubble->SetRenderMode(Canvas::RenderMode::WorldSpace);
        bubble->GetComponent<RectTransform>()->SetSizeDelta({220, 110});
        // The third component is the distance from the camera, so the bubble hangs 12 units in
        // front of it, on the ray through the screen point that the test samples later.
        bubble->GetTransform()->SetPosition(cam.ScreenToWorldPoint({W * 0.72f, H * 0.845f, 12}));
        // One canvas unit becomes a hundredth of a world unit, which makes the 220 x 110 bubble
        // 2.2 by 1.1 units in the world.
        bubble->GetTransform()->SetLocalScale({0.01f, 0.01f, 0.01f});
        Rounded(bubble->GetComponent<RectTransform>(), 0xFFFFFF, 40, 4, 0x1F2A38);
        Icon(Element("Icon", bubble, {70, 70}, {-50, 0}), IconShape::Coin, 0x3D7BD9);
        Label(Element("Need", bubble, {100, 80}, {45, 0}), "5", 60, 0x1F2A38);
    }

    // Members are destroyed in reverse order, so the renderer goes first, while the window and the
    // resources it was created with still exist. Keep these three in this order.
    RenderResources m_res;
    std::unique_ptr<Window> m_window;
    std::unique_ptr<GlRenderer> m_renderer;
    RectTransform* m_panel = nullptr;
    RectTransform* m_view = nullptr;
    RectTransform* m_joystick = nullptr;
    ScrollRect* m_scroll = nullptr;
    UiImage* m_radial = nullptr;
    Button* m_button = nullptr;
    int m_clicks = 0;
};

// Sum of the three colour channels, from 0 for black to 765 for white; alpha is left out.
int Brightness(const uint8_t* p) {
    return p[0] + p[1] + p[2];
}

} // namespace

// Builds the whole screen, lays it out, lets the UI add itself to a frame, renders that and reads
// the pixels back once; the colour checks then sample this one picture. The tap comes last, after
// the picture has been taken.
TEST_F(UiRenderTest, SampleScreenRendersCrispAndInPlace) {
    RenderFrame frame;
    frame.camera.position = {0, 10, -10};
    frame.camera.rotation = Quat::LookRotation(Vec3{0, -10, 10});
    frame.camera.screenSize = {W, H};
    frame.lighting.clearColor = Color::Hex(0x7FB3D5);
    BuildHud();
    BuildPanel();
    BuildJoystick();
    BuildBubble(frame.camera);
    m_ui.SetCamera(frame.camera);
    // The first pass sizes the canvas for this screen, which the joystick's conversion from screen
    // to canvas coordinates relies on. The second pass follows the move, and scrolling comes after
    // both because it depends on the fitted height of the content.
    Layout({W, H});
    // The finger is at the lower right; the joystick sits under it.
    m_joystick->GetTransform()->SetLocalPosition({m_canvas->ScreenToCanvas({W * 0.7f, H * 0.09f}).x,
                                                  m_canvas->ScreenToCanvas({W * 0.7f, H * 0.09f}).y, 0});
    Layout({W, H});
    m_scroll->SetVerticalNormalizedPosition(0.6f);

    m_ui.Contribute(frame);
    m_renderer->Render(frame);
    engine::Bitmap img;
    ASSERT_TRUE(m_renderer->ReadPixels(img));
    if (const char* path = std::getenv("WC_UI_TEST_PNG")) {
        EXPECT_TRUE(WritePng(path, img));
    }

    // Screen points count upwards from the bottom edge and bitmap rows downwards from the top,
    // hence the flip: y 0 reads row 959. The returned pointer is into img, which must stay alive
    // and unchanged.
    auto at = [&](Vec2 screen) {
        return img.Pixel(static_cast<int>(screen.x), img.height - 1 - static_cast<int>(screen.y));
    };
    // The path is relative to the canvas and must name an existing element, since the result of
    // Find is used unchecked. Going through the rect's centre makes the pivot irrelevant, which
    // matters for the button, whose pivot is on its lower edge.
    auto centreOf = [&](const std::string& path) {
        RectTransform* rt =
            m_canvas->GetTransform()->Find(path)->GetGameObject()->GetComponent<RectTransform>();
        return rt->LocalToScreenPoint(rt->GetRect().Center());
    };
    // The button's green, just above its label.
    const uint8_t* green = at(centreOf("Panel/Collect") + Vec2{0, 28});
    EXPECT_LT(green[0], 90);
    EXPECT_GT(green[1], 170);
    // The radial fill starts at the top and runs clockwise: the right side is filled, the
    // upper-left quarter (the last 25 %) is still the grey track.
    Vec2 badge = centreOf("Panel/Countdown");
    // About 100 degrees clockwise from the top, well inside the 234 that are filled, and to the
    // right of the digit. The fill's orange has red 243 and blue 18.
    const uint8_t* filled = at(badge + Vec2{28, -5});
    const uint8_t* empty = at(badge + Vec2{-30, 26});
    EXPECT_GT(filled[0], 200);
    EXPECT_LT(filled[2], 80);
    EXPECT_GT(empty[2], 180);
    // Rows stop at the list's edge: just below it is the panel's white, not a row.
    RectTransform* view = m_view;
    Vec2 corners[4];
    view->GetScreenCorners(corners);
    // The panel's colour sums to 761. The list's own background, at 731, and the tinted rows, at
    // 728, both fall under the limit of 740.
    const uint8_t* below = at({corners[0].x + 40, corners[0].y - 3});
    EXPECT_GT(Brightness(below), 740);
    // The title is dark text on white at the panel's top.
    Vec2 title = centreOf("Panel/Title");
    // Starts at white and keeps the darkest of 151 samples along the title's middle line, so it
    // doesn't matter which letters are hit. The text colour sums to 129, and the margin up to 200
    // allows for smoothed edges.
    int darkest = 765;
    for (int dx = -150; dx <= 150; dx += 2) {
        darkest = std::min(darkest, Brightness(at(title + Vec2{static_cast<float>(dx), 0})));
    }
    EXPECT_LT(darkest, 200);
    // The speech bubble is drawn in the world pass where its anchor point projects.
    const uint8_t* bubble = at({W * 0.72f, H * 0.845f + 28});
    EXPECT_GT(Brightness(bubble), 600);

    // And it works: tapping the button clicks it.
    Tap(centreOf("Panel/Collect"));
    EXPECT_EQ(m_clicks, 1);
}
