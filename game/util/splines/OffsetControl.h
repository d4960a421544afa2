#pragma once
// Turns a drag on the touch areas into an offset for one registered controllable: the press starts
// control, the release stops it, and every frame in between, once the pointer has left the dead zone
// around the press, it reports the pointer's offset from the press as a fraction of the screen width
// (DragControl, its sibling, reports the movement since its last report instead). Once moving it
// keeps reporting, small offsets included, until the release.
//
// Authored: "m_deadZone" (fraction of the screen width, default 0.05), "m_factor" (default 1).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/util/InterfaceHandle.h"
#include "game/util/splines/IOffsetControllable.h"
#include "game/util/widgets/TouchArea.h"

namespace TQCore {

class OffsetControl : public engine::Component {
    WC_TYPE_NAME(OffsetControl)
public:
    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    // A controllable that is a scene object is held weakly.
    void RegisterControllable(IOffsetControllable* controllable) { m_controllable.Assign(controllable); }
    void DeregisterControllble() { m_controllable.Reset(); }
    // While pressed, measures from where the pointer is now.
    void ResetOffset();

    bool IsDown() const { return m_mouseDown; }
    bool IsMoving() const { return m_moving; }

private:
    void TouchArea_Input(TouchArea::PressType press);
    void Press();

    float m_deadZone = 0.05f;
    float m_factor = 1.0f;
    InterfaceHandle<IOffsetControllable> m_controllable;
    bool m_mouseDown = false;
    engine::Vec2 m_initialMousePress;
    bool m_moving = false;
};

} // namespace TQCore
