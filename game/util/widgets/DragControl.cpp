/*
 * Turns presses and pointer movement into calls on one registered controllable. TouchArea_Input
 * records where a press began, and Update measures from there for as long as the press is held.
 * Both go through GetControllable, so a scene object that has been destroyed gets no more calls.
 */
#include "game/util/widgets/DragControl.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/input/Input.h"
#include "game/util/widgets/IDragControllable.h"

namespace TQCore {

WC_REGISTER_COMPONENT(DragControl);

void DragControl::Fields(engine::FieldSet& f) {
    f.Field("m_deadZone", m_deadZone);
    f.Field("m_factor", m_factor);
}

void DragControl::Awake() {
    TouchArea::SubscribeInput(TouchArea::InputDelegate::Bind(this, &DragControl::TouchArea_Input));
}

void DragControl::OnDestroy() {
    TouchArea::UnsubscribeInput(TouchArea::InputDelegate::Bind(this, &DragControl::TouchArea_Input));
}

// A controllable that is not a scene object is kept as a raw pointer and has to be deregistered
// before it dies.
void DragControl::RegisterControllable(IDragControllable* controllable) {
    m_controllable = controllable;
    const auto* object = dynamic_cast<const engine::Object*>(controllable);
    // Tells an empty handle whose object was destroyed from one that never had an object to hold.
    m_controllableIsObject = object != nullptr;
    m_controllableObject.Assign(object);
}

// Ends a drag in progress without calling ControlStop.
void DragControl::DeregisterControllble() {
    m_controllable = nullptr;
    m_controllableObject.Reset();
    m_controllableIsObject = false;
    m_mouseDown = false;
    m_moving = false;
}

IDragControllable* DragControl::GetControllable() const {
    if (m_controllableIsObject && !m_controllableObject.GetObject()) {
        return nullptr;
    }
    return m_controllable;
}

void DragControl::ResetOffset() {
    TouchArea::PrimaryPointer(m_initialMousePress);
    m_moving = false;
}

void DragControl::TouchArea_Input(TouchArea::PressType press) {
    IDragControllable* controllable = GetControllable();
    if (!controllable) {
        return;
    }
    if (press == TouchArea::PressType::DOWN) {
        m_mouseDown = true;
        controllable->ControlStart();
        TouchArea::PrimaryPointer(m_initialMousePress);
    } else {
        m_mouseDown = false;
        m_moving = false;
        controllable->ControlStop();
    }
}

void DragControl::Update() {
    IDragControllable* controllable = GetControllable();
    engine::Vec2 pointer;
    const float width = engine::Input::GetScreenSize().x;
    if (!m_mouseDown || !controllable || width <= 0 || !TouchArea::PrimaryPointer(pointer)) {
        return;
    }
    // Both axes are divided by the width, so equal distances count equally. On a screen 1000 wide,
    // a move of 40 gives 0.04 and stays inside the default dead zone of 0.05, while 60 gives 0.06
    // and starts the movement.
    const engine::Vec2 d = (pointer - m_initialMousePress) / width;
    if (!m_moving && d.Length() > m_deadZone) {
        m_moving = true;
    }
    if (m_moving) {
        controllable->ControlChanged(d * m_factor);
        // Each report is thus a step, not a total. Until the dead zone is left the origin stays
        // put, so the first report covers the whole way from the press.
        m_initialMousePress = pointer;
    }
}

} // namespace TQCore
