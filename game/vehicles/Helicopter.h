#pragma once
// A helicopter: rotors spin up when full; after VEHICLE_DELAY the body lifts to
// CHARACTER_Y_POSITION over FIRST_MOVEMENT_TIMER, the engine loops, the driver shows, and one
// CHARACTER_DELAY later it flies off forward and up.
//
// Authored: the fields of Vehicle; its vehicle animator should be a HelicopterAnimator.
#include "game/vehicles/Vehicle.h"

class Helicopter : public Vehicle {
    WC_TYPE_NAME(Helicopter)
public:
    static constexpr float CHARACTER_Y_POSITION = 1.35f;
    static constexpr float FIRST_MOVEMENT_TIMER = 1.0f;

protected:
    void Full() override;
    void Leave() override;
    // Forward and half a unit up for each unit forward.
    engine::Vec3 DepartureDirection() const override;

private:
    void LiftOff();
    void LiftEnded();
};
