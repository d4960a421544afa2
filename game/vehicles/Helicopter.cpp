/*
 * Runs the departure as a chain in which each step starts the next: blades and a delay, the lift,
 * the engine and a second delay, then leaving. A step that has nothing to do must still call its
 * successor, or the helicopter would never leave.
 */
#include "game/vehicles/Helicopter.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/util/tweens/RoutineUtils.h"
#include "game/vehicles/HelicopterAnimator.h"

WC_REGISTER_COMPONENT(Helicopter);

void Helicopter::Full() {
    Vehicle::Full();
    // With another kind of animator the cast gives null, and the helicopter lifts off without
    // spinning its rotors.
    if (auto* animator = dynamic_cast<HelicopterAnimator*>(GetVehicleAnimator())) {
        animator->PlayBlades();
    }
    After(VEHICLE_DELAY, [this] { LiftOff(); });
}

void Helicopter::LiftOff() {
    engine::GameObject* model = m_model.Get();
    if (!model) {
        LiftEnded();
        return;
    }
    engine::Transform* t = model->GetTransform();
    const engine::Vec3 from = t->GetLocalPosition();
    // Keeps x and z, so the model moves only along its parent's y axis.
    const engine::Vec3 to{from.x, CHARACTER_Y_POSITION, from.z};
    // The tween's end goes through a handle instead of this, so nothing is called if the
    // helicopter no longer exists by then.
    engine::Handle<Helicopter> self(this);
    StartRoutine(TQCore::RoutineUtils::MoveToLocal(t, from, to, FIRST_MOVEMENT_TIMER,
                                                   TQCore::TQEase::Type::IN_OUT_SINE, {}, [self] {
                                                       if (Helicopter* h = self.Get()) {
                                                           h->LiftEnded();
                                                       }
                                                   }));
}

void Helicopter::LiftEnded() {
    if (VehicleAnimator* animator = GetVehicleAnimator()) {
        animator->PlayEngineLoop();
    }
    FinishedCharacterDelay();
    After(CHARACTER_DELAY, [this] { Leave(); });
}

void Helicopter::Leave() {
    PlayEngineStartThenDepart();
}

engine::Vec3 Helicopter::DepartureDirection() const {
    engine::GameObject* model = m_model.Get();
    if (!model) {
        return engine::Vec3::Forward() + engine::Vec3::Up() * 0.5f;
    }
    // Not of unit length: 1 forward and 0.5 up is about 1.12 long and climbs at roughly 27
    // degrees.
    return model->GetTransform()->Forward() + model->GetTransform()->Up() * 0.5f;
}
