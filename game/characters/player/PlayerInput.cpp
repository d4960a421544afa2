/*
 * Stores the latest joystick offset and hands it out as a movement vector on the ground plane,
 * unless the engine's own steering is strong enough to take precedence.
 */
#include "game/characters/player/PlayerInput.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/characters/player/TQInput.h"
#include "game/characters/player/VirtualJoystick.h"

#include <algorithm>

WC_REGISTER_COMPONENT(PlayerInput);

void PlayerInput::Awake() {
    m_virtualJoystick = GetComponent<TQGameplay::VirtualJoystick>();
}

void PlayerInput::Start() {
    if (TQGameplay::VirtualJoystick* joystick = m_virtualJoystick.Get()) {
        joystick->RegisterControllable(this, false);
    }
}

void PlayerInput::ControlChanged(engine::Vec2 offset) {
    // With the button up the stored offset is dropped; otherwise GetInput would keep returning the
    // last one.
    if (!TQCore::TQInput::GetMouseButton(0)) {
        m_input = {};
        return;
    }
    m_input = {std::clamp(offset.x, OFFSET_X_MIN, OFFSET_X_MAX), 0,
               std::clamp(offset.y, OFFSET_Z_MIN, OFFSET_Z_MAX)};
}

engine::Vec3 PlayerInput::GetInput() const {
    const engine::Vec2 steering = engine::Input::GetSteering();
    // INPUT_MIN is compared with a squared length, so it is a squared threshold.
    if (steering.SqrLength() > INPUT_MIN) {
        return {steering.x, 0, steering.y};
    }
    return m_input;
}
