/*
 * Times the two halves of a processing cycle with a routine and sets the animation to the matching
 * point every frame. The routine's clock, not the animator, decides when a half ends, so the
 * callback comes even for a model that cannot animate. One routine handle is shared by both
 * halves, so starting one cancels the other. The processing flag is separate: Continue and Stop
 * set it, while playing a half does not.
 */
#include "game/machines/MachineProcessAnimator.h"

#include "engine/anim/AnimationHash.h"
#include "engine/anim/AnimatorComponent.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "game/util/animation/AnimatorHelper.h"

#include <algorithm>

WC_REGISTER_COMPONENT(MachineProcessAnimatorCentralOilStation);
WC_REGISTER_COMPONENT(MachineProcessAnimatorDistillationPlant);
WC_REGISTER_COMPONENT(MachineProcessAnimatorFurnaceStation);
WC_REGISTER_COMPONENT(MachineProcessAnimatorGemStation);

void MachineProcessAnimator::Fields(engine::FieldSet& f) {
    f.Field("m_processAnimator", m_processAnimator);
    f.Field("m_currentSpeed", m_currentSpeed);
}

void MachineProcessAnimator::Start() {
    Animator();
}

// Looks the component up on first need and then keeps it. While there is no helper or no component
// yet, each call tries again, so a miss in Start does no harm.
engine::AnimatorComponent* MachineProcessAnimator::Animator() {
    if (!m_animator) {
        if (TQCore::AnimatorHelper* helper = m_processAnimator.Get()) {
            m_animator = helper->GetAnimator();
        }
    }
    return m_animator.Get();
}

// A running half is not cancelled here and goes on setting its own state each frame, so stop it
// first where Idle has to hold.
void MachineProcessAnimator::PlayIdle() {
    if (TQCore::AnimatorHelper* helper = m_processAnimator.Get()) {
        helper->Play(ANIM_IDLE, nullptr, 0, false, CROSS_FADE_IDLE);
    }
}

void MachineProcessAnimator::PlayProcessing(Callback finished) {
    StartHalf(ANIM_IDLE_PROCESS, std::move(finished));
}

void MachineProcessAnimator::PlayProcessed(Callback finished) {
    StartHalf(ANIM_PROCESS_IDLE, std::move(finished));
}

void MachineProcessAnimator::Continue() {
    m_isProcessing = true;
}

void MachineProcessAnimator::Stop() {
    StopAnimRoutine();
    m_isProcessing = false;
}

void MachineProcessAnimator::SpeedUp() {
    SetAnimatorTime(ANIM_SPEED_UP, SPEED_UP_LAYER, 0);
}

void MachineProcessAnimator::StopSpeedUp() {
    SetAnimatorTime(ANIM_SPEED_UP_IDLE, SPEED_UP_LAYER, 0);
}

void MachineProcessAnimator::StopAnimRoutine() {
    if (m_animRoutine) {
        StopRoutine(m_animRoutine);
        m_animRoutine = {};
    }
}

float MachineProcessAnimator::GetHalfDuration() const {
    // A time of 1 s gives halves of 0.5 s; a time of 0 gives 0.01 s, which also keeps HalfRoutine
    // from dividing by zero.
    return std::max(MIN_PROCESS_TIME, m_processTime * 0.5f);
}

void MachineProcessAnimator::StartHalf(const char* stateName, Callback finished) {
    StopAnimRoutine();
    m_animRoutine = StartRoutine(HalfRoutine(stateName, std::move(finished)));
}

// The name is taken by value because the routine lives on across frames, after the caller's
// arguments are gone.
engine::Routine MachineProcessAnimator::HalfRoutine(std::string stateName, Callback finished) {
    // Read once per half, so a SetTime during the half takes effect from the next one.
    const float duration = GetHalfDuration();
    float timer = 0;
    while (timer < duration) {
        timer += engine::Time::DeltaTime();
        // The last step usually overshoots, hence the clamp: with a half of 0.5 s and frames of
        // 0.2 s the positions are 0.4, 0.8 and 1.
        SetAnimatorTime(stateName, 0, std::min(1.0f, timer / duration));
        co_await engine::NextFrame{};
    }
    // Cleared before the callback, since finished may start the next half and store a new handle
    // here; clearing afterwards would lose it, and Stop could no longer cancel that half.
    m_animRoutine = {};
    if (finished) {
        finished();
    }
}

void MachineProcessAnimator::SetAnimatorTime(const std::string& stateName, int layer, float normalisedTime) {
    engine::AnimatorComponent* component = Animator();
    if (!component) {
        return;
    }
    engine::Animator& animator = component->GetAnimator();
    // A model without the state simply does not animate; the clock runs on regardless.
    if (layer < animator.LayerCount() && animator.HasState(layer, engine::StringToHash(stateName))) {
        animator.Play(stateName, layer, normalisedTime);
    }
}

void MachineProcessAnimatorCentralOilStation::Fields(engine::FieldSet& f) {
    MachineProcessAnimator::Fields(f);
    f.Field("m_drillAnimator", m_drillAnimator);
}

void MachineProcessAnimatorCentralOilStation::PlayIdle() {
    MachineProcessAnimator::PlayIdle();
    if (TQCore::AnimatorHelper* drill = m_drillAnimator.Get()) {
        drill->Play(ANIM_IDLE);
    }
}

void MachineProcessAnimatorCentralOilStation::PlayProcessing(Callback finished) {
    MachineProcessAnimator::PlayProcessing(std::move(finished));
    if (TQCore::AnimatorHelper* drill = m_drillAnimator.Get()) {
        drill->Play(ANIM_ACTIVE);
    }
}

void MachineProcessAnimatorCentralOilStation::Continue() {
    // Sets the flag as the base does, then gives the drill back the speed that Stop took away.
    // PlayProcessing only selects the drill's state and sets no speed.
    MarkProcessing(true);
    if (TQCore::AnimatorHelper* drill = m_drillAnimator.Get()) {
        drill->SetAnimatorSpeed(GetCurrentSpeed());
    }
}

void MachineProcessAnimatorCentralOilStation::Stop() {
    StopAnimRoutine();
    MarkProcessing(false);
    if (TQCore::AnimatorHelper* drill = m_drillAnimator.Get()) {
        // Speed 0 freezes the drill in its current pose instead of sending it back to Idle.
        drill->SetAnimatorSpeed(ANIMATOR_NON_SPEED);
    }
}

void MachineProcessAnimator::SetAnimatorHelper(TQCore::AnimatorHelper* helper) {
    m_processAnimator = helper;
}

TQCore::AnimatorHelper* MachineProcessAnimator::Helper() const {
    return m_processAnimator.Get();
}
