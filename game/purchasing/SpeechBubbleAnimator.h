#pragma once
// Appear, disappear, pulse and size animations of a speech bubble, played through its animator
// helper on layer 0. The bubble object is this component's object: active from the appear until
// the disappear has played. While scaled up (someone stands at its spot) it also rises, so it floats
// above whoever stands there instead of over them: as far as the main camera needs to see its tail above
// their head (higher for someone on the far side of the pad, whom the camera's tilt draws higher up the
// screen), at most "m_liftWhenNear"; the whole of that without a camera or without knowing who stands.
// Near the top of the view it sinks (down to the spot it stands over) so that its top stays below the
// interface's top band (see TopBandPanel), where the level, the rank bar and the tutorial's line would
// hide it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>

namespace TQCore {
class AnimatorHelper;
}

class SpeechBubbleAnimator : public engine::Component {
    WC_TYPE_NAME(SpeechBubbleAnimator)
public:
    using Callback = std::function<void()>;

    static constexpr const char* ANIM_APPEAR = "Appear";
    static constexpr const char* ANIM_DISAPPEAR = "Disappear";
    static constexpr const char* ANIM_IDLE = "Idle";
    static constexpr const char* ANIM_IDLE_PULSE = "Idle-Pulse";
    static constexpr const char* ANIM_PULSE = "Pulse";
    static constexpr const char* ANIM_INCREASESIZE = "IncreaseSize";
    static constexpr const char* ANIM_DECREASESIZE = "DecreaseSize";
    static constexpr const char* ANIM_HIDDEN = "Hidden";
    static constexpr float CROSS_FADE_APPEAR = 0.1f;
    static constexpr float CROSS_FADE_DISAPPEAR = 0.1f;
    static constexpr float CROSS_FADE_PULSE = 0.1f;
    static constexpr float CROSS_FADE_SCALE = 0.1f;
    // Seconds the rise (or the fall back) takes.
    static constexpr float LIFT_TIME = 0.2f;

    // Authored: "m_animator" (AnimatorHelper; defaults to the one on this object), "m_liftWhenNear" (the
    // most it rises), "m_tailBelow" (how far the grown bubble's tail reaches under its origin, in its own
    // plane, with a little room), "m_headHeight" (the top of a character above its feet), "m_topAbove" (how
    // far the grown bubble's top reaches above its origin, in its own plane).
    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void Update() override;

    void PlayAppear(Callback finished);
    // Nothing happens (and finished is not called) when the bubble is hidden or already disappearing.
    void PlayDisappear(Callback finished);
    void PlayIdle();
    void PlayPulseIdle();
    void PlayPulse();
    // A hidden or disappearing bubble does not change size, so it cannot pop back into view.
    // stander: whoever stands at the spot, whom the bubble rises clear of (none: the full rise).
    void ScaleUp(engine::Transform* stander = nullptr);
    void ScaleDown(bool isPulsing);
    void PlayHidden();

    // The state last asked for ("" before any).
    const std::string& GetRequestedState() const { return m_requested; }
    bool IsHiddenOrDisappearing() const;

private:
    TQCore::AnimatorHelper* Helper() const;
    void Play(const char* state, float crossFade, Callback finished = nullptr);

    void SetLifted(bool lifted, bool atOnce);
    // How far to rise now: the least at which the camera draws the tail above the stander's head.
    float LiftTarget() const;
    // The lift, lowered as far as it takes to keep the bubble's top on screen under the top band's
    // shown panels.
    float BandLimit(float lift) const;

    engine::Handle<TQCore::AnimatorHelper> m_animator;
    std::string m_requested;
    float m_liftWhenNear = 0;
    float m_tailBelow = 1.2f;
    float m_headHeight = 2.1f;
    engine::Handle<engine::Transform> m_stander;
    float m_baseHeight = 0;
    float m_topAbove = 1.05f;
    float m_lift = 0;  // how far it has risen now
    float m_shown = 0; // the rise applied, after the band's hold (below 0: sunk)
    bool m_lifted = false;
};
