#pragma once
// Reads drags from the touch areas for one registered controllable: the press starts control, the
// release stops it, and every frame in between, once the pointer has left the dead zone around the
// press, it reports the movement since its previous report as a fraction of the screen width.
//
// Authored fields: "m_deadZone" (fraction of the screen width, default 0.05), "m_factor" (default 1).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/util/widgets/TouchArea.h"

namespace TQCore {

class IDragControllable;

class DragControl : public engine::Component {
    WC_TYPE_NAME(DragControl)
public:
    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // A controllable that is a scene object is held weakly.
    void RegisterControllable(IDragControllable* controllable);
    void DeregisterControllble();
    // Measures from the pointer's current position again, dead zone included.
    void ResetOffset();

    bool IsMoving() const { return m_moving; }
    void SetDeadZone(float deadZone) { m_deadZone = deadZone; }
    void SetFactor(float factor) { m_factor = factor; }

private:
    void TouchArea_Input(TouchArea::PressType press);
    IDragControllable* GetControllable() const;

    float m_deadZone = 0.05f;
    float m_factor = 1.0f;
    IDragControllable* m_controllable = nullptr;
    engine::HandleBase m_controllableObject;
    bool m_controllableIsObject = false;
    bool m_mouseDown = false;
    engine::Vec2 m_initialMousePress;
    bool m_moving = false;
};

} // namespace TQCore
