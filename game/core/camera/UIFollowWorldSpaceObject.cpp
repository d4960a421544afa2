/*
 * Projects a world object's position onto a canvas and writes it, plus an offset, to this element.
 * Start settles the canvas and places the element once, and Update repeats SetPosition while
 * m_follow is set. Target and canvas may both arrive after Start, because SetPosition checks them
 * on each call.
 */
#include "game/core/camera/UIFollowWorldSpaceObject.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/camera/CanvasPositioningExtensions.h"
#include "game/core/screens/ScreenManager.h"

WC_REGISTER_COMPONENT(UIFollowWorldSpaceObject);

void UIFollowWorldSpaceObject::Fields(engine::FieldSet& f) {
    f.Field("m_followTarget", m_followTarget);
    f.Field("m_canvas", m_canvas);
    f.Field("m_follow", m_follow);
    f.Field("m_offset", m_offset);
}

void UIFollowWorldSpaceObject::Start() {
    // A canvas already set wins; the screen manager's is a fallback tried only here.
    if (!m_canvas && TQUserInterface::ScreenManager::Exist()) {
        engine::GameObject* root = TQUserInterface::ScreenManager::Instance()->GetCanvas();
        m_canvas = root ? root->GetComponent<engine::ui::Canvas>() : nullptr;
    }
    SetPosition();
}

void UIFollowWorldSpaceObject::Update() {
    if (m_follow) {
        SetPosition();
    }
}

void UIFollowWorldSpaceObject::SetPosition() {
    const engine::Transform* target = m_followTarget.Get();
    const engine::ui::Canvas* canvas = m_canvas.Get();
    if (!target || !canvas) {
        return;
    }
    // No camera is passed, so the main one is used. Without a main camera p is zero and only
    // m_offset remains.
    const engine::Vec3 p = CanvasPositioningExtensions::WorldToCanvasPosition(*canvas, target->GetPosition());
    // The offset is in canvas units: p (270, 0) with offset (0, 40) gives (270, 40).
    const engine::Vec2 placed{p.x + m_offset.x, p.y + m_offset.y};
    // An element of the interface is placed through its rectangle; anything else by its transform.
    if (auto* rect = GetComponent<engine::ui::RectTransform>()) {
        rect->SetAnchoredPosition(placed);
    } else {
        GetTransform()->SetLocalPosition({placed.x, placed.y, 0});
    }
}
