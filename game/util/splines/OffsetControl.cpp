/*
 * Touch area events mark the start and end of a press, and Update polls the pointer in between to
 * report the drag. The state they share is m_mouseDown, m_moving and the press position.
 */
#include "game/util/splines/OffsetControl.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/input/Input.h"

namespace TQCore {

WC_REGISTER_COMPONENT(OffsetControl);

void OffsetControl::Fields(engine::FieldSet& f) {
    f.Field("m_deadZone", m_deadZone);
    f.Field("m_factor", m_factor);
}

void OffsetControl::Awake() {
    TouchArea::SubscribeInput(TouchArea::InputDelegate::Bind(this, &OffsetControl::TouchArea_Input));
}

// Binds the same object and method as Awake, to remove the subscription taken there.
void OffsetControl::OnDestroy() {
    TouchArea::UnsubscribeInput(TouchArea::InputDelegate::Bind(this, &OffsetControl::TouchArea_Input));
}

void OffsetControl::Start() {
    // A finger already down when the control comes up counts as its press (unless it heard it).
    if (m_controllable && TouchArea::IsInputDown() && !m_mouseDown) {
        Press();
    }
}

void OffsetControl::Press() {
    m_mouseDown = true;
    if (IOffsetControllable* controllable = m_controllable.Get()) {
        controllable->ControlStart();
    }
    TouchArea::PrimaryPointer(m_initialMousePress);
}

void OffsetControl::TouchArea_Input(TouchArea::PressType press) {
    if (press == TouchArea::PressType::DOWN) {
        Press();
        return;
    }
    m_mouseDown = false;
    m_moving = false;
    if (IOffsetControllable* controllable = m_controllable.Get()) {
        controllable->ControlStop();
    }
}

// Leaves m_moving alone, so a drag under way keeps reporting from the new origin without having to
// cross the dead zone again.
void OffsetControl::ResetOffset() {
    if (m_mouseDown) {
        TouchArea::PrimaryPointer(m_initialMousePress);
    }
}

void OffsetControl::Update() {
    IOffsetControllable* controllable = m_controllable.Get();
    const float width = engine::Input::GetScreenSize().x;
    engine::Vec2 pointer;
    if (!m_mouseDown || !controllable || width <= 0 || !TouchArea::PrimaryPointer(pointer)) {
        return;
    }
    // Both axes are divided by the width, so equal pixel distances count equally: at width 1000, a
    // drag of 60 and 80 pixels gives (0.06, 0.08), length 0.1.
    const engine::Vec2 d = (pointer - m_initialMousePress) / width;
    if (!m_moving && d.Length() > m_deadZone) {
        m_moving = true;
    }
    if (m_moving) {
        controllable->ControlChanged(d * m_factor);
    }
}

} // namespace TQCore
