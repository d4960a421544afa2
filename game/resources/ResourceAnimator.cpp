/*
 * Plays the flying and landing states through the animator helper that Awake finds on the same
 * object, cross-fading into each.
 */
#include "game/resources/ResourceAnimator.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/util/animation/AnimatorHelper.h"

WC_REGISTER_COMPONENT(ResourceAnimator);

void ResourceAnimator::Awake() {
    m_animator = GetComponent<TQCore::AnimatorHelper>();
}

// The callback goes to the helper when there is one and otherwise runs before this method returns,
// so callers must be ready for both.
void ResourceAnimator::PlayLand(std::function<void()> finished) {
    if (TQCore::AnimatorHelper* animator = m_animator.Get()) {
        animator->Play(ANIM_LAND, std::move(finished), 0, false, CROSS_FADE_LAND, 0);
    } else if (finished) {
        // Nothing to wait for: the landing must still end.
        finished();
    }
}

void ResourceAnimator::PlayAir() {
    if (TQCore::AnimatorHelper* animator = m_animator.Get()) {
        animator->Play(ANIM_AIR, nullptr, 0, false, CROSS_FADE_AIR, 0);
    }
}
