#include "game/purchasing/SpeechBubbleAnimator.h"

#include "engine/core/AnimationStateRequirements.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/util/animation/AnimatorHelper.h"

#include <algorithm>
#include <cmath>

WC_REGISTER_COMPONENT(SpeechBubbleAnimator);
WC_REQUIRE_ANIMATION_STATES(SpeechBubbleAnimator, SpeechBubbleAnimator::ANIM_APPEAR,
                            SpeechBubbleAnimator::ANIM_DISAPPEAR, SpeechBubbleAnimator::ANIM_IDLE,
                            SpeechBubbleAnimator::ANIM_IDLE_PULSE, SpeechBubbleAnimator::ANIM_PULSE,
                            SpeechBubbleAnimator::ANIM_INCREASESIZE, SpeechBubbleAnimator::ANIM_DECREASESIZE,
                            SpeechBubbleAnimator::ANIM_HIDDEN);

void SpeechBubbleAnimator::Fields(engine::FieldSet& f) {
    f.Field("m_animator", m_animator);
    f.Field("m_liftWhenNear", m_liftWhenNear);
}

void SpeechBubbleAnimator::Awake() {
    m_baseHeight = GetTransform()->GetLocalPosition().y;
}

void SpeechBubbleAnimator::Update() {
    const float target = m_lifted ? m_liftWhenNear : 0.0f;
    if (m_lift == target) {
        return;
    }
    const float step = std::fabs(m_liftWhenNear) / LIFT_TIME * engine::Time::DeltaTime();
    m_lift = m_lift < target ? std::min(target, m_lift + step) : std::max(target, m_lift - step);
    engine::Vec3 p = GetTransform()->GetLocalPosition();
    p.y = m_baseHeight + m_lift;
    GetTransform()->SetLocalPosition(p);
}

void SpeechBubbleAnimator::SetLifted(bool lifted, bool atOnce) {
    m_lifted = lifted;
    if (atOnce && m_lift != 0) {
        m_lift = 0;
        engine::Vec3 p = GetTransform()->GetLocalPosition();
        p.y = m_baseHeight;
        GetTransform()->SetLocalPosition(p);
    }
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
    SetLifted(false, true);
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
    SetLifted(true, false);
    Play(ANIM_INCREASESIZE, CROSS_FADE_SCALE);
}

void SpeechBubbleAnimator::ScaleDown(bool isPulsing) {
    if (IsHiddenOrDisappearing()) {
        return;
    }
    SetLifted(false, false);
    engine::Handle<SpeechBubbleAnimator> self(this);
    Play(ANIM_DECREASESIZE, CROSS_FADE_SCALE, [self, isPulsing]() {
        if (SpeechBubbleAnimator* animator = self.Get()) {
            isPulsing ? animator->PlayPulse() : animator->PlayIdle();
        }
    });
}

void SpeechBubbleAnimator::PlayHidden() {
    SetLifted(false, true);
    Play(ANIM_HIDDEN, 0);
}
