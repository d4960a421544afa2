// CPU cost of the interface per frame: layout and draw-list build of a 200-element screen (a
// resource bar, a panel with a badge and a bar, a scroll list of rows with icons, labels and
// buttons; about a third of the elements are texts), and a pointer raycast against it. The layout is
// measured in a frame where the list scrolls (the whole canvas is laid out again) and in one where
// nothing changed (the canvas keeps its layout).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

using namespace engine;
using namespace engine::ui;

namespace {

constexpr int ROWS = 38; // 5 elements each, plus the bar and panel: 200 in all

struct Screen {
    World world;
    UiSystem ui;
    RenderFrame frame;
    int elements = 0;
    RectTransform* content = nullptr;
    // Scrolls the list half a unit down or up: a change that has the canvas laid out again.
    void Nudge() {
        Vec2 p = content->GetAnchoredPosition();
        content->SetAnchoredPosition({p.x, p.y + (p.y > 0 ? -0.5f : 0.5f)});
    }

    RectTransform* Element(const std::string& name, Component* parent, Vec2 size, Vec2 pos = {0, 0},
                           Vec2 anchor = {0.5f, 0.5f}) {
        GameObject* go = GameObject::Create(name, parent->GetTransform());
        auto* rt = go->AddComponent<RectTransform>();
        // One point serves as both anchors. A caller that needs two different ones, such as the
        // list content, calls SetAnchors again afterwards.
        rt->SetAnchors(anchor, anchor);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        ++elements;
        return rt;
    }
    // Adds the Image and returns it, so that callers can chain an icon, outline or fill method
    // onto it. Called at most once per element, since each call adds another component.
    static ui::Image* Fill(RectTransform* rt, uint32_t rgb, float radius) {
        auto* img = rt->GetGameObject()->AddComponent<ui::Image>();
        img->SetColor(Color::Hex(rgb));
        img->SetCornerRadius(radius);
        return img;
    }
    static Text* Label(RectTransform* rt, const std::string& s, float size) {
        auto* t = rt->GetGameObject()->AddComponent<Text>();
        t->SetText(s);
        t->SetFontSize(size);
        return t;
    }

    Screen() {
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        Canvas* canvas = root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>();
        frame.camera.screenSize = {540, 960};

        RectTransform* bar = Element("Bar", canvas, {900, 120}, {0, -80}, {0.5f, 1});
        auto* hud = bar->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
        hud->SetSpacing(20);
        for (int i = 0; i < 3; ++i) {
            RectTransform* pill = Element("Pill", bar, {260, 110});
            Fill(pill, 0x1F2A38, 55);
            Fill(Element("Icon", pill, {80, 80}, {-70, 0}), 0x3D7BD9, 0)->SetIcon(IconShape::Coin);
            Label(Element("Count", pill, {120, 90}, {40, 0}), std::to_string(12 * i + 3), 60);
        }
        RectTransform* panel = Element("Panel", canvas, {920, 1300}, {0, -80});
        Fill(panel, 0xFDFEFE, 48)->SetOutline(8, Color::Hex(0xF5B041));
        Label(Element("Title", panel, {800, 120}, {0, 560}), "UPGRADES", 88);
        auto* radial = Fill(Element("Badge", panel, {150, 150}, {-300, 400}), 0xF39C12, 0);
        radial->SetIcon(IconShape::Circle);
        radial->SetFillMethod(FillMode::Radial);
        radial->SetFillAmount(0.6f);

        RectTransform* view = Element("List", panel, {820, 900}, {0, -120});
        view->GetGameObject()->AddComponent<RectMask>();
        Fill(view, 0xEBF5FB, 24);
        content = Element("Content", view, {0, 0}, {0, 0}, {0, 1});
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        auto* col = content->GetGameObject()->AddComponent<VerticalLayoutGroup>();
        col->SetSpacing(12);
        col->SetFitContent(false, true);
        view->GetGameObject()->AddComponent<ScrollRect>()->SetContent(content);
        for (int i = 0; i < ROWS; ++i) {
            RectTransform* row = Element("Row", content, {800, 110});
            Fill(row, i % 2 ? 0xFFFFFF : 0xFDF2E9, 20);
            Fill(Element("Icon", row, {80, 80}, {-340, 0}), 0xF1C40F, 0)->SetIcon(IconShape::Star);
            Label(Element("Name", row, {400, 90}, {-60, 0}), "Upgrade " + std::to_string(i), 50);
            RectTransform* buy = Element("Buy", row, {100, 90}, {330, 0});
            Fill(buy, 0x3498DB, 24);
            buy->GetGameObject()->AddComponent<Button>();
            Label(Element("Price", buy, {90, 80}), "+", 60);
        }
        ui.Contribute(frame); // loads the font and fills the atlas
    }
};

void BM_UiLayout(benchmark::State& state) {
    Screen s;
    for (auto _ : state) {
        s.Nudge();
        s.ui.Layout();
        benchmark::DoNotOptimize(s.ui.GetCanvases().data());
    }
    state.counters["elements"] = s.elements;
}
BENCHMARK(BM_UiLayout);

void BM_UiLayoutUnchanged(benchmark::State& state) {
    Screen s;
    for (auto _ : state) {
        s.ui.Layout();
        benchmark::DoNotOptimize(s.ui.GetCanvases().data());
    }
    state.counters["elements"] = s.elements;
}
BENCHMARK(BM_UiLayoutUnchanged);

void BM_UiLayoutAndDrawList(benchmark::State& state) {
    Screen s;
    for (auto _ : state) {
        s.Nudge();
        s.frame.Clear();
        s.ui.Contribute(s.frame);
        benchmark::DoNotOptimize(s.frame.ui.Vertices().data());
    }
    state.counters["elements"] = s.elements;
    state.counters["quads"] = static_cast<double>(s.frame.ui.QuadCount());
}
BENCHMARK(BM_UiLayoutAndDrawList);

void BM_UiRaycast(benchmark::State& state) {
    Screen s;
    // Done once before the loop, so that only the raycast is timed, against rectangles that stay
    // put.
    s.ui.Layout();
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.ui.Raycast({400, 300}).object);
    }
}
BENCHMARK(BM_UiRaycast);

} // namespace
