/*
 * Plays a bubble's animation states and shifts its height each frame. The play methods go through
 * Play, which records the state in m_requested; that record decides whether later calls to resize
 * or hide the bubble are ignored. Height is worked out in Update in two stages: m_lift eases
 * towards LiftTarget, then BandLimit turns it into m_shown, the offset written to the transform.
 * SetLifted switches the rise on and off, and ScaleUp supplies the stander it is measured against.
 */
#include "game/purchasing/SpeechBubbleAnimator.h"

#include "engine/core/AnimationStateRequirements.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/components/CameraComponent.h"
#include "game/util/animation/AnimatorHelper.h"
#include "game/util/widgets/TopBandPanel.h"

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
    f.Field("m_tailBelow", m_tailBelow);
    f.Field("m_headHeight", m_headHeight);
    f.Field("m_topAbove", m_topAbove);
}

void SpeechBubbleAnimator::Awake() {
    m_baseHeight = GetTransform()->GetLocalPosition().y;
}

// Measured from the resting place, with m_shown taken off the position, so the present rise does
// not feed back into the result: a bubble at 5.0 with 0.6 applied is tested from 4.4.
float SpeechBubbleAnimator::LiftTarget() const {
    const engine::Transform* stander = m_stander.Get();
    const engine::CameraComponent* camera = engine::CameraComponent::Main();
    const float most = std::max(0.0f, m_liftWhenNear);
    if (!stander || !camera) {
        return most;
    }
    // The least rise at which the camera draws the tail above the head (screen y grows upwards).
    const float head =
        camera->WorldToScreenPoint(stander->GetPosition() + engine::Vec3(0, m_headHeight, 0)).y;
    // The bubble faces the camera, so its tail hangs along the camera's down.
    const engine::Vec3 tailAtRest = GetTransform()->GetPosition() - engine::Vec3(0, m_shown, 0) -
                                    camera->GetTransform()->Up() * m_tailBelow;
    auto clears = [&](float lift) {
        return camera->WorldToScreenPoint(tailAtRest + engine::Vec3(0, lift, 0)).y >= head;
    };
    if (clears(0)) {
        return 0;
    }
    if (!clears(most)) {
        return most;
    }
    // Halving keeps low short of the head and high clear of it, so high is the one to return.
    // Twelve halvings narrow a range of 2 to 2/4096, about 0.0005.
    float low = 0;
    float high = most;
    for (int i = 0; i < 12; ++i) {
        const float mid = (low + high) / 2;
        (clears(mid) ? high : low) = mid;
    }
    return high;
}

float SpeechBubbleAnimator::BandLimit(float lift) const {
    const engine::CameraComponent* camera = engine::CameraComponent::Main();
    float band = 0;
    if (!camera || !TopBandPanel::LowestEdge(band)) {
        return lift;
    }
    // The top of the bubble, in its plane along the camera's up; screen y grows upwards.
    const engine::Vec3 topAtRest = GetTransform()->GetPosition() - engine::Vec3(0, m_shown, 0) +
                                   camera->GetTransform()->Up() * m_topAbove;
    // A point at or behind the camera has no usable screen height, so it counts as under the band
    // and the lift is left alone.
    auto under = [&](float y) {
        const engine::Vec3 s = camera->WorldToScreenPoint(topAtRest + engine::Vec3(0, y, 0));
        return s.z <= 0 || s.y <= band;
    };
    if (under(lift)) {
        return lift;
    }
    // No lower than the spot it stands over.
    const float lowest = std::min(lift, -std::max(0.0f, m_baseHeight));
    if (!under(lowest)) {
        return lowest;
    }
    // The mirror of the search in LiftTarget: low stays under the band and high over it, so low is
    // returned.
    float low = lowest;
    float high = lift;
    for (int i = 0; i < 12; ++i) {
        const float mid = (low + high) / 2;
        (under(mid) ? low : high) = mid;
    }
    return low;
}

void SpeechBubbleAnimator::Update() {
    const float target = m_lifted ? LiftTarget() : 0.0f;
    if (m_lift != target) {
        // The full rise takes LIFT_TIME whatever its size: with 1.0 to rise and a frame of 0.02 s
        // the step is 0.1, so ten frames. The clamp below stops at the target instead of swinging
        // past it.
        const float step = std::fabs(m_liftWhenNear) / LIFT_TIME * engine::Time::DeltaTime();
        m_lift = m_lift < target ? std::min(target, m_lift + step) : std::max(target, m_lift - step);
    }
    // The camera follows the worker, so the band's hold on the bubble is taken afresh every frame.
    const float shown = BandLimit(m_lift);
    if (shown == m_shown) {
        return;
    }
    m_shown = shown;
    engine::Vec3 p = GetTransform()->GetLocalPosition();
    p.y = m_baseHeight + m_shown;
    GetTransform()->SetLocalPosition(p);
}

void SpeechBubbleAnimator::SetLifted(bool lifted, bool atOnce) {
    m_lifted = lifted;
    // The test also covers a bubble that has not woken: its offsets are still 0, so the unread
    // m_baseHeight is not written to the position.
    if (atOnce && (m_lift != 0 || m_shown != 0)) {
        m_lift = 0;
        m_shown = 0;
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
    // Recorded first: without a helper, finished runs inside this call and may ask for a further
    // state, which has to be the one left in m_requested.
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
    // A bubble last hidden while raised starts again from its resting height. The object is
    // switched on before the play because a disappear leaves it inactive.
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
        // Runs while the object is still active and may destroy the bubble, so the handle is read
        // after it.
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

void SpeechBubbleAnimator::ScaleUp(engine::Transform* stander) {
    if (IsHiddenOrDisappearing()) {
        return;
    }
    m_stander = stander;
    SetLifted(true, false);
    Play(ANIM_INCREASESIZE, CROSS_FADE_SCALE);
}

void SpeechBubbleAnimator::ScaleDown(bool isPulsing) {
    if (IsHiddenOrDisappearing()) {
        return;
    }
    SetLifted(false, false);
    m_stander = {};
    engine::Handle<SpeechBubbleAnimator> self(this);
    Play(ANIM_DECREASESIZE, CROSS_FADE_SCALE, [self, isPulsing]() {
        // Pulse or idle follows once the shrink has played; the handle covers a bubble destroyed
        // in the meantime.
        if (SpeechBubbleAnimator* animator = self.Get()) {
            isPulsing ? animator->PlayPulse() : animator->PlayIdle();
        }
    });
}

// Leaves the object active, unlike the disappear. ScaleUp, ScaleDown and PlayDisappear then do
// nothing until another state is asked for.
void SpeechBubbleAnimator::PlayHidden() {
    SetLifted(false, true);
    Play(ANIM_HIDDEN, 0);
}
