/*
 * Flies an icon from a world point to a target on the interface and then hands it back to the
 * pool. MoveToTarget turns the world point into a canvas position, hangs the icon under the target
 * and starts MoveRoutine, which ends in Finish. Because the flight runs in the target's local
 * space towards zero, it still lands when the target moves. A flight leaves the icon shrunk, so
 * OnEnable restores the scale Awake recorded.
 */
#include "game/economy/rank/LevelVisualXP.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/camera/CanvasPositioningExtensions.h"
#include "game/resources/GeneralPoolController.h"
#include "game/util/tweens/TQEase.h"

WC_REGISTER_COMPONENT(LevelVisualXP);

void LevelVisualXP::Awake() {
    m_rectTransform = GetComponent<engine::ui::RectTransform>();
    m_initialScale = GetTransform()->GetLocalScale();
    FindCanvas();
}

void LevelVisualXP::OnEnable() {
    GetTransform()->SetLocalScale(m_initialScale);
}

// Looks the canvas up once and keeps it; while none is found, each call tries again.
engine::ui::Canvas* LevelVisualXP::FindCanvas() {
    if (!m_canvas && GameManager::Exist()) {
        // The root canvas that holds the game manager's canvas: the one the game screen is drawn on.
        engine::GameObject* canvasObject = GameManager::Instance()->GetCanvas();
        engine::ui::Canvas* canvas =
            canvasObject ? canvasObject->GetComponentInParent<engine::ui::Canvas>() : nullptr;
        m_canvas = canvas ? canvas->GetRootCanvas() : nullptr;
    }
    return m_canvas.Get();
}

void LevelVisualXP::MoveToTarget(engine::Vec3 pos, engine::Transform* target) {
    engine::Transform* t = GetTransform();
    if (engine::ui::Canvas* canvas = FindCanvas()) {
        const engine::Vec3 onCanvas = CanvasPositioningExtensions::WorldToCanvasPosition(*canvas, pos);
        t->SetParent(canvas->GetTransform(), false);
        t->SetLocalPosition({onCanvas.x, onCanvas.y, 0});
    }
    if (target) {
        t->SetParent(target, true);
    }
    // Read after the last change of parent, since local coordinates only then belong to the
    // target.
    m_start = t->GetLocalPosition();
    // Ends an earlier flight, so that two routines never move the same icon.
    StopAllRoutines();
    m_moving = true;
    StartRoutine(MoveRoutine());
}

engine::Routine LevelVisualXP::MoveRoutine() {
    engine::Transform* t = GetTransform();
    const engine::Vec3 endScale = m_initialScale * SCALE_MULTIPLIER;
    for (float timer = 0; timer < TARGET_MOVEMENT_TIMER; timer += engine::Time::DeltaTime()) {
        const float e = TQCore::TQEase::EaseInQuart(timer / TARGET_MOVEMENT_TIMER);
        t->SetLocalPosition(engine::Vec3::Lerp(m_start, engine::Vec3(), e));
        // Shrinks in step with the movement: at e = 0.5 the scale is 0.65 of the initial one.
        t->SetLocalScale(engine::Vec3::Lerp(m_initialScale, endScale, e));
        co_await engine::NextFrame{};
    }
    // The loop leaves before drawing its end point, so the final place and size are set here.
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale(endScale);
    Finish();
}

void LevelVisualXP::Finish() {
    m_moving = false;
    GeneralPoolController* pool =
        GameManager::Exist() ? GameManager::Instance()->GetGeneralPoolController() : nullptr;
    if (pool) {
        pool->DisableResource(this);
    } else {
        // Without a pool the icon is switched off, or it would stay lying on the marker.
        GetGameObject()->SetActive(false);
    }
}
