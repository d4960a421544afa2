#pragma once
// The helicopter's animations: engine, plus two rotors spun in code. The big rotor turns about its
// up axis and the small (tail) rotor about its right axis, at m_bladesSpeed degrees per second.
//
// Authored: "m_bladesBig", "m_bladesSmall" (the rotor objects).
#include "game/vehicles/VehicleAnimator.h"

class HelicopterAnimator : public VehicleAnimator {
    WC_TYPE_NAME(HelicopterAnimator)
public:
    static constexpr float BLADES_INITIAL_ROTATION_TIMER = 2.5f;
    static constexpr float BLADES_SPEED_MAX = 3000.0f;
    static constexpr float BLADES_SPEED_MIN = 0.0f;

    void Fields(engine::FieldSet& f) override;
    void Update() override;

    // Spins the rotors up from rest to full speed over BLADES_INITIAL_ROTATION_TIMER (cubic ease-in).
    void PlayBlades();
    float GetBladesSpeed() const { return m_bladesSpeed; }

private:
    engine::Routine SpinUp();

    engine::Handle<engine::GameObject> m_bladesBig;
    engine::Handle<engine::GameObject> m_bladesSmall;
    float m_bladesSpeed = BLADES_SPEED_MIN; // at rest until PlayBlades
    engine::RoutineHandle m_spinUp;
};
