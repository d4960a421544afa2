/*
 * Flashes a text bubble by playing a warning or notification state, then cutting to the hidden
 * one. Both go through PlayThenHide, whose finish callback calls PlayHidden; that one passes no
 * callback, so the chain ends there. Without an animator helper nothing is played.
 */
#include "game/purchasing/TextBubbleAnimator.h"

#include "engine/core/AnimationStateRequirements.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/util/animation/AnimatorHelper.h"

WC_REGISTER_COMPONENT(TextBubbleAnimator);
WC_REQUIRE_ANIMATION_STATES(TextBubbleAnimator, TextBubbleAnimator::ANIM_WARNING,
                            TextBubbleAnimator::ANIM_NOTIFICATION, TextBubbleAnimator::ANIM_HIDDEN);

void TextBubbleAnimator::Awake() {
    m_animator = GetComponent<TQCore::AnimatorHelper>();
}

// Falls back to a lookup, so a play asked for before Awake can still find the helper.
TQCore::AnimatorHelper* TextBubbleAnimator::Helper() const {
    return m_animator ? m_animator.Get() : GetComponent<TQCore::AnimatorHelper>();
}

void TextBubbleAnimator::PlayThenHide(const char* state, float crossFade) {
    TQCore::AnimatorHelper* helper = Helper();
    if (!helper) {
        return;
    }
    // The callback holds a handle and not the bare pointer, since the bubble may be destroyed
    // before the state has played.
    engine::Handle<TextBubbleAnimator> self(this);
    helper->Play(
        state,
        [self]() {
            if (TextBubbleAnimator* animator = self.Get()) {
                animator->PlayHidden();
            }
        },
        0, false, crossFade, 0);
}

void TextBubbleAnimator::PlayWarning() {
    PlayThenHide(ANIM_WARNING, CROSS_FADE_WARNING);
}

void TextBubbleAnimator::PlayNotification() {
    PlayThenHide(ANIM_NOTIFICATION, CROSS_FADE_NOTIFICATION);
}

void TextBubbleAnimator::PlayHidden() {
    if (TQCore::AnimatorHelper* helper = Helper()) {
        helper->Play(ANIM_HIDDEN, nullptr, 0, false, 0, 0);
    }
}
