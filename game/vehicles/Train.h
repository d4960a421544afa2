#pragma once
// A train: smoke and engine when full, the driver after CHARACTER_DELAY, wheels when it leaves after
// VEHICLE_DELAY, then straight ahead along its forward.
//
// Authored: the fields of Vehicle and "m_smoke".
#include "game/vehicles/Vehicle.h"

class Train : public Vehicle {
    WC_TYPE_NAME(Train)
public:
    void Fields(engine::FieldSet& f) override;

protected:
    void Full() override;
    void Leave() override;

private:
    engine::Handle<engine::ParticleSystemComponent> m_smoke;
};
