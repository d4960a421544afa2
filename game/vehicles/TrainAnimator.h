#pragma once
// The train's animations: engine, plus its wheels turning on layer 2 (the state name is lower-case).
#include "game/vehicles/VehicleAnimator.h"

class TrainAnimator : public VehicleAnimator {
    WC_TYPE_NAME(TrainAnimator)
public:
    static constexpr const char* ANIM_WHEELS_LOOP = "wheels-loop";

    void PlayWheels() override { PlayLoop(ANIM_WHEELS_LOOP, WHEELS_LAYER); }
};
