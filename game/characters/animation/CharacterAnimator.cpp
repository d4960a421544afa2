/*
 * Keeps the helper found in Awake and forwards state names to it; without one, Play does nothing.
 */
#include "game/characters/animation/CharacterAnimator.h"

#include "engine/core/GameObject.h"
#include "game/util/animation/AnimatorHelper.h"

#include <algorithm>

void CharacterAnimator::Awake() {
    m_animator = GetComponent<TQCore::AnimatorHelper>();
    m_animatorIdles = {ANIM_IDLE2_LOOP, ANIM_IDLE1_LOOP};
}

TQCore::AnimatorHelper* CharacterAnimator::GetAnimatorHelper() const {
    return m_animator.Get();
}

void CharacterAnimator::Play(const char* state, float crossFade, int layer) {
    if (TQCore::AnimatorHelper* animator = m_animator.Get()) {
        animator->Play(state, nullptr, 0, false, crossFade, layer);
    }
}

void CharacterAnimator::PlayRandomIdle() {
    // A draw of 0.3 gives 0.6, so index 0, "Idle2-loop"; 0.7 gives 1.4, so index 1. The min keeps
    // a draw of 1.0 inside the array.
    const std::size_t pick = std::min<std::size_t>(static_cast<std::size_t>(m_random.NextFloat() * 2), 1);
    Play(m_animatorIdles[pick].c_str(), CROSS_FADE_IDLE);
}
