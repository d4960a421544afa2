/*
 * Fades a worker's carrying pose in and out by changing a layer's weight. SetCarrying only sets
 * the target; Update moves the weight towards it each frame, independently of the idle, jog or
 * wave on the base layer.
 */
#include "game/characters/animation/CharacterAnimatorWorker.h"

#include "engine/anim/AnimatorComponent.h"
#include "engine/core/AnimationStateRequirements.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>

WC_REGISTER_COMPONENT(CharacterAnimatorWorker);
WC_REQUIRE_ANIMATION_STATES(CharacterAnimatorWorker, CharacterAnimator::ANIM_IDLE1_LOOP,
                            CharacterAnimator::ANIM_IDLE2_LOOP, CharacterAnimatorWorker::ANIM_JOG_LOOP,
                            CharacterAnimatorWorker::ANIM_WAVE_LOOP);
// The carry layer runs its pose all the time; only its weight changes.
static const bool WC_CARRY_LAYER_STATES [[maybe_unused]] =
    engine::AnimationStateRequirements::Declare<CharacterAnimatorWorker>(
        {CharacterAnimatorWorker::ANIM_CARRY_LOOP}, CharacterAnimatorWorker::CARRY_LAYER_INDEX);

void CharacterAnimatorWorker::Awake() {
    // The base step must be kept: it finds the helper and fills the idle names that PlayIdle uses.
    CharacterAnimator::Awake();
    m_carryWeight = 0;
    m_animatorComponent = GetComponent<engine::AnimatorComponent>();
}

void CharacterAnimatorWorker::Update() {
    engine::AnimatorComponent* animator = m_animatorComponent.Get();
    if (!animator) {
        return;
    }
    engine::Animator& runtime = animator->GetAnimator();
    const int layer = CARRY_LAYER_INDEX;
    // An animator without a layer 1 has no carry pose to weight.
    if (layer >= runtime.LayerCount()) {
        return;
    }
    const float wanted = m_carrying ? 1.0f : 0.0f;
    if (m_carryWeight != wanted) {
        // A frame of 0.05 s gives a step of 0.25, so a full fade takes about four such frames. The
        // min and max stop at exactly 0 or 1, which ends the fade.
        const float step = engine::Time::DeltaTime() / CARRY_FADE_TIME;
        m_carryWeight = wanted > m_carryWeight ? std::min(wanted, m_carryWeight + step)
                                               : std::max(wanted, m_carryWeight - step);
    }
    // Compares with the animator's own weight, so a value changed elsewhere is put back even when
    // no fade is running.
    if (runtime.GetLayerWeight(layer) != m_carryWeight) {
        runtime.SetLayerWeight(layer, m_carryWeight);
    }
}
