#pragma once
// The truck's animations: engine, plus its wheels turning on layer 2.
#include "game/vehicles/VehicleAnimator.h"

class TruckAnimator : public VehicleAnimator {
    WC_TYPE_NAME(TruckAnimator)
public:
    static constexpr const char* ANIM_WHEELS_LOOP = "Wheels-loop";

    void PlayWheels() override { PlayLoop(ANIM_WHEELS_LOOP, WHEELS_LAYER); }
};
