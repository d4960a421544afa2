#include "game/purchasing/SpeechBubbleAnimator.h"

#include "engine/core/AnimationStateRequirements.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/util/animation/AnimatorHelper.h"

WC_REGISTER_COMPONENT(SpeechBubbleAnimator);
WC_REQUIRE_ANIMATION_STATES(SpeechBubbleAnimator, SpeechBubbleAnimator::ANIM_APPEAR,
                            SpeechBubbleAnimator::ANIM_DISAPPEAR, SpeechBubbleAnimator::ANIM_IDLE,
                            SpeechBubbleAnimator::ANIM_IDLE_PULSE, SpeechBubbleAnimator::ANIM_PULSE,
                            SpeechBubbleAnimator::ANIM_INCREASESIZE, SpeechBubbleAnimator::ANIM_DECREASESIZE,
                            SpeechBubbleAnimator::ANIM_HIDDEN);

void SpeechBubbleAnimator::Fields(engine::FieldSet& f) {
    f.Field("m_animator", m_animator);
}

TQCore::AnimatorHelper* SpeechBubbleAnimator::Helper() const {
    // Read at use: a bubble authored hidden has not woken when it is first played.
    return m_animator ? m_animator.Get() : GetComponent<TQCore::AnimatorHelper>();
}

void SpeechBubbleAnimator::Play(const char* state, float crossFade, Callback finished) {
    m_requested = state;
    if (TQCore::AnimatorHelper* helper = Helper()) {
        helper->Play(state, std::move(finished), 0, false, crossFade, 0);
    } else if (finished) {
        finished(); // nothing to wait for
    }
}

bool SpeechBubbleAnimator::IsHiddenOrDisappearing() const {
    if (!GetGameObject()->IsActiveSelf()) {
        return true;
    }
    // The helper reads "" while a request is pending, so the state asked for decides first.
    const TQCore::AnimatorHelper* helper = Helper();
    const std::string state =
        !m_requested.empty() ? m_requested : (helper ? helper->GetCurrentStateName(0) : std::string());
    return state == ANIM_HIDDEN || state == ANIM_DISAPPEAR;
}

void SpeechBubbleAnimator::PlayAppear(Callback finished) {
    GetGameObject()->SetActive(true);
    Play(ANIM_APPEAR, CROSS_FADE_APPEAR, std::move(finished));
}

void SpeechBubbleAnimator::PlayDisappear(Callback finished) {
    if (IsHiddenOrDisappearing()) {
        return;
    }
    if (!GetGameObject()->IsActiveInHierarchy()) {
        // Under an inactive parent nothing would play: hide at once.
        m_requested = ANIM_HIDDEN;
        GetGameObject()->SetActive(false);
        if (finished) {
            finished();
        }
        return;
    }
    engine::Handle<SpeechBubbleAnimator> self(this);
    Play(ANIM_DISAPPEAR, CROSS_FADE_DISAPPEAR, [self, finished = std::move(finished)]() {
        if (finished) {
            finished();
        }
        if (SpeechBubbleAnimator* animator = self.Get()) {
            animator->GetGameObject()->SetActive(false);
        }
    });
}

void SpeechBubbleAnimator::PlayIdle() {
    Play(ANIM_IDLE, CROSS_FADE_PULSE);
}

void SpeechBubbleAnimator::PlayPulseIdle() {
    Play(ANIM_IDLE_PULSE, CROSS_FADE_PULSE);
}

void SpeechBubbleAnimator::PlayPulse() {
    Play(ANIM_PULSE, CROSS_FADE_PULSE);
}

void SpeechBubbleAnimator::ScaleUp() {
    if (IsHiddenOrDisappearing()) {
        return;
    }
    Play(ANIM_INCREASESIZE, CROSS_FADE_SCALE);
}

void SpeechBubbleAnimator::ScaleDown(bool isPulsing) {
    if (IsHiddenOrDisappearing()) {
        return;
    }
    engine::Handle<SpeechBubbleAnimator> self(this);
    Play(ANIM_DECREASESIZE, CROSS_FADE_SCALE, [self, isPulsing]() {
        if (SpeechBubbleAnimator* animator = self.Get()) {
            isPulsing ? animator->PlayPulse() : animator->PlayIdle();
        }
    });
}

void SpeechBubbleAnimator::PlayHidden() {
    Play(ANIM_HIDDEN, 0);
}
