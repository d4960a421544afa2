/*
 * Finds the animator helper once, in Awake, and keeps it in a handle that PlayLoop uses to start
 * the loop.
 */
#include "game/economy/levelup/LevelUpButtonIcon.h"

#include "engine/core/AnimationStateRequirements.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/util/animation/AnimatorHelper.h"

WC_REGISTER_COMPONENT(LevelUpButtonIcon);
WC_REQUIRE_ANIMATION_STATES(LevelUpButtonIcon, LevelUpButtonIcon::ANIM_LOOP);

void LevelUpButtonIcon::Awake() {
    m_animator = GetComponent<TQCore::AnimatorHelper>();
}

void LevelUpButtonIcon::PlayLoop() {
    // An icon whose object has no animator helper simply stays still.
    if (TQCore::AnimatorHelper* animator = m_animator.Get()) {
        animator->Play(ANIM_LOOP);
    }
}
