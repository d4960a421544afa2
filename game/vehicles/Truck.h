#pragma once
// A truck: dust and engine when full, the driver after CHARACTER_DELAY, exhaust flames and wheels
// when it leaves after VEHICLE_DELAY, then straight ahead along its forward.
//
// Authored: the fields of Vehicle and "m_dust", "m_fires" (exhaust flames), "m_truckWheelParticles"
// (tyre marks, recoloured with the level palette's tyre-mark colour, laid once it drives off).
#include "game/vehicles/Vehicle.h"

class Truck : public Vehicle {
    WC_TYPE_NAME(Truck)
public:
    void Fields(engine::FieldSet& f) override;

protected:
    void StartStep() override;
    void Full() override;
    void Leave() override;

private:
    engine::Handle<engine::ParticleSystemComponent> m_dust;
    std::vector<engine::Handle<engine::ParticleSystemComponent>> m_fires;
    std::vector<engine::Handle<engine::ParticleSystemComponent>> m_truckWheelParticles;
};
