/*
 * Turns pointer events on an area into a press state and an event shared by the whole game. Each
 * area lists the pointers it accepted, and only those can release through it. The shared state is
 * a flag, not a count, so with multi-touch the first release clears it even while another finger
 * is down.
 */
#include "game/util/widgets/TouchArea.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/input/Input.h"

#include <algorithm>

namespace TQCore {

WC_REGISTER_COMPONENT(TouchArea);

void TouchArea::Fields(engine::FieldSet& f) {
    f.Field("m_supportMultiTouch", m_supportMultiTouch);
}

bool TouchArea::PrimaryPointer(engine::Vec2& out) {
    const auto& pointers = engine::Input::GetPointers();
    if (pointers.empty()) {
        return false;
    }
    out = pointers.front().position;
    return true;
}

void TouchArea::SendInputEvent(PressType press) {
    // Set before the event is raised, so listeners that call IsInputDown see the new state.
    s_pressed = press == PressType::DOWN;
    s_input.Raise(press);
}

void TouchArea::OnPointerDown(const engine::ui::PointerEventData& e) {
    if (!m_supportMultiTouch) {
        // The flag is shared, so a press held on another area blocks this one too. The refused
        // pointer is not listed, so its release is ignored as well.
        if (s_pressed) {
            return;
        }
        m_lastTouchID = e.pointerId;
    }
    m_heldPointers.push_back(e.pointerId);
    SendInputEvent(PressType::DOWN);
}

void TouchArea::OnPointerUp(const engine::ui::PointerEventData& e) {
    auto held = std::find(m_heldPointers.begin(), m_heldPointers.end(), e.pointerId);
    if (held == m_heldPointers.end() || (!m_supportMultiTouch && e.pointerId != m_lastTouchID)) {
        return;
    }
    m_heldPointers.erase(held);
    SendInputEvent(PressType::UP);
}

void TouchArea::OnDisable() {
    // With multi-touch an earlier release may already have released the shared state.
    const bool holding = !m_heldPointers.empty();
    m_heldPointers.clear();
    if (holding && s_pressed) {
        SendInputEvent(PressType::UP);
    }
}

} // namespace TQCore
