/*
 * Checks that a point at a button's centre really leads to that button, then injects a pointer
 * press and release there. Down stores the point and Up releases at the same one, even if the
 * button has moved in between. The m_down flag pairs the two, so a second Down is refused while
 * the pointer is held and a stray Up does nothing.
 */
#include "game/devtools/pilot/PilotFinger.h"

// Button.h holds a handle to Graphic and does not include it.
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

bool PilotFinger::CanPress(const engine::ui::Button& button, engine::Vec2& at) {
    engine::GameObject* go = button.GetGameObject();
    const auto* rect = go->GetComponent<engine::ui::RectTransform>();
    engine::ui::UiSystem* ui = engine::ui::UiSystem::Current();
    if (!go->IsActiveInHierarchy() || !button.IsInteractable() || !rect || !rect->GetCanvas() || !ui) {
        return false;
    }
    engine::Vec2 corners[4];
    rect->GetScreenCorners(corners);
    // Averaging the corners gives the centre wherever the pivot sits. The point is written even
    // when the result turns out false.
    at = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
    // The press goes up from what it hits to the first handler: it must be this button.
    for (engine::GameObject* hit = ui->RaycastObject(at); hit;) {
        // The nearest Button up the parent chain decides, so a hit on a child label still counts
        // for its button.
        if (const auto* handler = hit->GetComponent<engine::ui::Button>()) {
            return handler == &button;
        }
        engine::Transform* parent = hit->GetTransform()->GetParent();
        hit = parent ? parent->GetGameObject() : nullptr;
    }
    return false;
}

bool PilotFinger::Down(const engine::ui::Button& button) {
    engine::Vec2 at;
    if (m_down || !CanPress(button, at)) {
        return false;
    }
    engine::Input::InjectPointerDown(POINTER_ID, at);
    m_at = at;
    m_down = true;
    return true;
}

void PilotFinger::Up() {
    if (m_down) {
        engine::Input::InjectPointerUp(POINTER_ID, m_at);
        m_down = false;
    }
}
