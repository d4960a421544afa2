/*
 * Keeps one list of the enabled panels and finds their lowest screen edge on request. Panels join
 * in OnEnable and drop out in OnDisable; LowestEdge caches nothing, so fades and layout changes
 * count from the next call.
 */
#include "game/util/widgets/TopBandPanel.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

WC_REGISTER_COMPONENT(TopBandPanel);

namespace {
// A banner fading in or out counts while it is still seen.
constexpr float SHOWN_ALPHA = 0.05f;

// A static inside the function is built on first use, so the list exists however early a panel
// asks for it.
std::vector<engine::Handle<TopBandPanel>>& Panels() {
    static std::vector<engine::Handle<TopBandPanel>> panels;
    return panels;
}

// Multiplies the alpha of every canvas group from the object up to the root. A group at 0.08 under
// a parent at 0.5 gives 0.04, which counts as hidden though neither does alone.
float ShownAlpha(const engine::GameObject* go) {
    float alpha = 1;
    for (const engine::Transform* t = go->GetTransform(); t; t = t->GetParent()) {
        if (const auto* group = t->GetGameObject()->GetComponent<engine::ui::CanvasGroup>()) {
            alpha *= group->GetAlpha();
        }
    }
    return alpha;
}
} // namespace

void TopBandPanel::OnEnable() {
    Panels().emplace_back(this);
}

void TopBandPanel::OnDisable() {
    auto& panels = Panels();
    // Handles whose panel no longer exists are dropped in the same pass.
    panels.erase(
        std::remove_if(panels.begin(), panels.end(),
                       [this](const engine::Handle<TopBandPanel>& p) { return !p.Get() || p.Get() == this; }),
        panels.end());
}

bool TopBandPanel::LowestEdge(float& screenY) {
    bool any = false;
    for (const engine::Handle<TopBandPanel>& handle : Panels()) {
        const TopBandPanel* panel = handle.Get();
        if (!panel || !panel->IsActiveAndEnabled() || ShownAlpha(panel->GetGameObject()) < SHOWN_ALPHA) {
            continue;
        }
        const auto* rect = panel->GetComponent<engine::ui::RectTransform>();
        if (!rect || rect->GetSize().y <= 0) {
            continue;
        }
        engine::Vec2 corners[4];
        rect->GetScreenCorners(corners);
        // Takes all four corners, since on a rotated or flipped panel any of them can be the
        // lowest.
        const float bottom = std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
        // The first panel overwrites the caller's value instead of being compared with it; with no
        // panel shown, screenY is left untouched.
        screenY = any ? std::min(screenY, bottom) : bottom;
        any = true;
    }
    return any;
}
