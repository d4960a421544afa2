/*
 * Splits the rotor motion in two: a routine raises the shared speed over time, and Update turns
 * both rotors by that speed every frame. The rotors therefore keep turning at full speed after the
 * routine has ended.
 */
#include "game/vehicles/HelicopterAnimator.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/util/tweens/TQEase.h"

WC_REGISTER_COMPONENT(HelicopterAnimator);

void HelicopterAnimator::Fields(engine::FieldSet& f) {
    VehicleAnimator::Fields(f);
    f.Field("m_bladesBig", m_bladesBig);
    f.Field("m_bladesSmall", m_bladesSmall);
}

void HelicopterAnimator::Update() {
    if (m_bladesSpeed < 0) {
        return;
    }
    // Scaled by the frame time, so the speed does not depend on the frame rate: 3000 degrees per
    // second at 60 frames per second is 50 degrees a frame.
    const float degrees = m_bladesSpeed * engine::Time::DeltaTime();
    if (degrees == 0) {
        return;
    }
    auto spin = [degrees](engine::GameObject* rotor, engine::Vec3 localAxis) {
        if (rotor) {
            engine::Transform* t = rotor->GetTransform();
            t->SetLocalRotation(t->GetLocalRotation() * engine::Quat::AngleAxis(degrees, localAxis));
        }
    };
    spin(m_bladesBig.Get(), engine::Vec3::Up());
    spin(m_bladesSmall.Get(), engine::Vec3::Right());
}

void HelicopterAnimator::PlayBlades() {
    // Two spin-ups at once would both write the speed, so the earlier one is stopped and the
    // rotors start again from rest.
    StopRoutine(m_spinUp);
    m_spinUp = StartRoutine(SpinUp());
}

engine::Routine HelicopterAnimator::SpinUp() {
    float elapsed = 0;
    while (elapsed < BLADES_INITIAL_ROTATION_TIMER) {
        // Halfway through, the cubic ease gives 0.125, so the speed is only 375 of 3000.
        m_bladesSpeed =
            BLADES_SPEED_MIN + (BLADES_SPEED_MAX - BLADES_SPEED_MIN) *
                                   TQCore::TQEase::EaseInCubic(elapsed / BLADES_INITIAL_ROTATION_TIMER);
        co_await engine::NextFrame{};
        elapsed += engine::Time::DeltaTime();
    }
    // The loop ends without showing a ratio of 1, so the exact full speed is set here.
    m_bladesSpeed = BLADES_SPEED_MAX;
}
