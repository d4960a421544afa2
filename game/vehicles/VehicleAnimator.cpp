/*
 * Plays the engine and looping animations and decides when the vehicle pulls away.
 * PlayEngineMovement stores the caller's callback, which the clip's event, the callback given to
 * the helper or a timed deadline can release. All of them go through StartMovementAnimationEvent,
 * so the first to come runs it and the others find nothing left.
 */
#include "game/vehicles/VehicleAnimator.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/util/animation/AnimationDeadline.h"
#include "game/util/animation/AnimatorHelper.h"

WC_REGISTER_COMPONENT(VehicleAnimator);

void VehicleAnimator::Fields(engine::FieldSet& f) {
    f.Field("m_animator", m_animator);
}

void VehicleAnimator::Awake() {
    if (!m_animator) {
        m_animator = GetComponent<TQCore::AnimatorHelper>();
    }
}

TQCore::AnimatorHelper* VehicleAnimator::GetAnimatorHelper() const {
    return m_animator.Get();
}

void VehicleAnimator::PlayEngineMovement(Callback startMovement) {
    m_startMovement = std::move(startMovement);
    TQCore::AnimatorHelper* helper = m_animator.Get();
    const float length = AnimationDeadline::StateLength(helper, ANIM_ENGINE_START, ENGINE_START_LAYER);
    // A negative length means there is no clip to wait for, so the vehicle starts at once. This
    // test must stay first: a null helper has to be caught by it before the second test
    // dereferences the pointer.
    if (length < 0 || !helper->IsActiveAndEnabled()) {
        StartMovementAnimationEvent();
        return;
    }
    engine::Handle<VehicleAnimator> self(this);
    helper->Play(
        ANIM_ENGINE_START,
        [self] {
            if (VehicleAnimator* a = self.Get()) {
                a->StartMovementAnimationEvent();
            }
        },
        0, false, 0, ENGINE_START_LAYER);
    StartRoutine(StartMovementDeadline(length + AnimationDeadline::MARGIN));
}

engine::Routine VehicleAnimator::StartMovementDeadline(float seconds) {
    co_await engine::WaitSeconds{seconds};
    StartMovementAnimationEvent();
}

void VehicleAnimator::PlayEngineLoop() {
    PlayLoop(ANIM_ENGINE_LOOP, ENGINE_LOOP_LAYER);
}

void VehicleAnimator::PlayLoop(const char* state, int layer) {
    if (TQCore::AnimatorHelper* helper = m_animator.Get()) {
        helper->Play(state, nullptr, 0, false, 0, layer);
    }
}

void VehicleAnimator::StartMovementAnimationEvent() {
    // Emptied before the call, so a callback that asks for another engine start does not have its
    // new request wiped afterwards.
    Callback start = std::move(m_startMovement);
    m_startMovement = nullptr;
    if (start) {
        start();
    }
}

void VehicleAnimator::OnAnimationEvent(std::string_view functionName, std::string_view, float, int) {
    if (functionName == START_MOVEMENT_EVENT) {
        StartMovementAnimationEvent();
    }
}
