#pragma once
// The player's movement input: the joystick's drag, or the platform's steering vector (keys, the
// gamepad's stick, the pilot) while that is in use. x is sideways, z forward on the screen.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/characters/player/IJoyControllable.h"

namespace TQGameplay {
class VirtualJoystick;
}

class PlayerInput : public engine::Component, public TQGameplay::IJoyControllable {
    WC_TYPE_NAME(PlayerInput)
public:
    static constexpr float INPUT_MIN = 0.0001f;
    static constexpr float OFFSET_X_MIN = -1;
    static constexpr float OFFSET_X_MAX = 1;
    static constexpr float OFFSET_Z_MIN = -1;
    static constexpr float OFFSET_Z_MAX = 1;

    void Awake() override;
    void Start() override;

    void ControlChanged(engine::Vec2 offset) override;
    void ControlStop() override { m_input = {}; }
    void ControlStart() override { m_input = {}; }

    engine::Vec3 GetInput() const;
    // The squared length of the input exceeds INPUT_MIN.
    bool IsInUse() const { return GetInput().SqrLength() > INPUT_MIN; }

private:
    engine::Handle<TQGameplay::VirtualJoystick> m_virtualJoystick;
    engine::Vec3 m_input{};
};
