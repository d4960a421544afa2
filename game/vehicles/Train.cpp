/*
 * Starts smoke and engine once full, then runs two separate delays, one to the departure and one
 * to the driver, so neither waits for the other and their lengths alone decide which comes first.
 */
#include "game/vehicles/Train.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/render/components/ParticleSystemComponent.h"
#include "game/vehicles/VehicleAnimator.h"

WC_REGISTER_COMPONENT(Train);

void Train::Fields(engine::FieldSet& f) {
    Vehicle::Fields(f);
    f.Field("m_smoke", m_smoke);
}

void Train::Full() {
    Vehicle::Full();
    PlayEffect(m_smoke.Get());
    if (VehicleAnimator* animator = GetVehicleAnimator()) {
        animator->PlayEngineLoop();
    }
    After(VEHICLE_DELAY, [this] { Leave(); });
    After(CHARACTER_DELAY, [this] { FinishedCharacterDelay(); });
}

void Train::Leave() {
    PlayEngineStartThenDepart();
    // Without an animator the train still departs, only without turning wheels.
    if (VehicleAnimator* animator = GetVehicleAnimator()) {
        animator->PlayWheels();
    }
}
