/*
 * Builds a one-line text overlay in code and swaps its wording on request. Create has to run
 * first: it hangs a canvas under the given parent, puts the text line inside it and keeps a handle
 * to the text alone. Show goes through that handle, so it does nothing before Create or once the
 * text is gone.
 */
#include "game/devtools/pilot/PilotCaption.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
constexpr float HEIGHT = 90;
// Below everything else on the canvas.
constexpr int SORTING_ORDER = 50;
} // namespace

void PilotCaption::Create(engine::Transform* parent, float bottomMargin) {
    const int uiLayer = engine::Layers::NameToLayer("UI");
    engine::GameObject* canvas = engine::GameObject::Create("PilotCaption", parent);
    canvas->SetLayer(uiLayer);
    canvas->AddComponent<engine::ui::Canvas>()->SetSortingOrder(SORTING_ORDER);
    auto* scaler = canvas->AddComponent<engine::ui::CanvasScaler>();
    scaler->SetScaleMode(engine::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(0.5f);
    auto* root = canvas->AddComponent<engine::ui::RectTransform>();
    root->SetAnchors({0, 0}, {1, 1});
    root->SetSizeDelta({0, 0});

    engine::GameObject* line = engine::GameObject::Create("Line", canvas->GetTransform());
    line->SetLayer(uiLayer);
    auto* rect = line->AddComponent<engine::ui::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 0});
    // With the pivot on the lower edge, bottomMargin is the gap beneath the line, whatever its
    // height.
    rect->SetPivot({0.5f, 0});
    rect->SetAnchoredPosition({0, bottomMargin});
    // The anchors stretch across the canvas, so the width is relative: at 1080 units wide, -80
    // leaves 1000, a margin of 40 on each side.
    rect->SetSizeDelta({-80, HEIGHT});
    auto* text = line->AddComponent<engine::ui::Text>();
    text->SetFontSize(40);
    text->SetBestFit(true, 22);
    text->SetAlignment(engine::TextAlignH::Center, engine::TextAlignV::Middle);
    text->SetColor({1, 1, 1, 1});
    text->SetOutline(4, {0.1f, 0.1f, 0.12f, 0.85f});
    m_text = text;
}

void PilotCaption::Show(const std::string& text) {
    engine::ui::Text* label = m_text.Get();
    // Leaving before m_shown is set means a text that found no label is not taken for one already
    // on screen.
    if (!label || text == m_shown) {
        return;
    }
    m_shown = text;
    label->SetText(text);
}
