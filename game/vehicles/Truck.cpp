/*
 * Tints the wheel particles for the current level at the start step, then on full plays dust and
 * engine and starts two delays side by side, one for leaving and one for the driver. Fires and
 * tyre marks wait for Leave, which then hands over to the departure shared through Vehicle.
 */
#include "game/vehicles/Truck.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/render/components/ParticleSystemComponent.h"
#include "game/core/levels/ClientLevelData.h"
#include "game/vehicles/VehicleAnimator.h"

WC_REGISTER_COMPONENT(Truck);

void Truck::Fields(engine::FieldSet& f) {
    Vehicle::Fields(f);
    f.Field("m_dust", m_dust);
    f.Field("m_fires", m_fires);
    f.Field("m_truckWheelParticles", m_truckWheelParticles);
}

void Truck::StartStep() {
    Vehicle::StartStep();
    const ClientLevelData* level = ClientLevelData::ForCurrentLevel();
    const LevelPaletteData* palette = level ? level->GetPaletteData() : nullptr;
    // Without a level or a palette the particles keep the colour they already have.
    if (!palette) {
        return;
    }
    for (const auto& effect : m_truckWheelParticles) {
        // Entries whose particle system is absent are skipped, so one empty slot does not stop the
        // others from being tinted.
        if (engine::ParticleSystemComponent* p = effect.Get()) {
            p->SetStartColor(palette->tyreMarkColor);
        }
    }
}

void Truck::Full() {
    Vehicle::Full();
    PlayEffect(m_dust.Get());
    if (VehicleAnimator* animator = GetVehicleAnimator()) {
        animator->PlayEngineLoop();
    }
    // Both delays count from this moment; the driver's is not added to the vehicle's.
    After(VEHICLE_DELAY, [this] { Leave(); });
    After(CHARACTER_DELAY, [this] { FinishedCharacterDelay(); });
}

void Truck::Leave() {
    for (const auto& fire : m_fires) {
        PlayEffect(fire.Get());
    }
    // Tyre marks only while rolling; parked, they would pile up under the wheels.
    for (const auto& marks : m_truckWheelParticles) {
        PlayEffect(marks.Get());
    }
    PlayEngineStartThenDepart();
    if (VehicleAnimator* animator = GetVehicleAnimator()) {
        animator->PlayWheels();
    }
}
