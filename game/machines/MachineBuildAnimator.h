#pragma once
// The build animation of a machine or extension: "Idle", "Hidden" and "Appear".
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <functional>

namespace TQCore {
class AnimatorHelper;
}

class MachineBuildAnimator : public engine::Component {
    WC_TYPE_NAME(MachineBuildAnimator)
public:
    using Callback = std::function<void()>;

    static constexpr const char* ANIM_IDLE = "Idle";
    static constexpr const char* ANIM_APPEAR = "Appear";
    static constexpr const char* ANIM_HIDDEN = "Hidden";

    void Awake() override;

    void PlayIdle();
    void PlayHidden();
    // finished runs when "Appear" has played; at once when there is nothing to play it on, so a
    // build never waits on a missing animator.
    void PlayAppear(Callback finished);

private:
    void Play(const char* state, Callback finished);

    engine::Handle<TQCore::AnimatorHelper> m_buildAnimator;
};

// The sign over a blocked output.
class MachineBlockedAnimator : public engine::Component {
    WC_TYPE_NAME(MachineBlockedAnimator)
public:
    static constexpr const char* ANIM_APPEAR = "Appear";
    static constexpr const char* ANIM_DISAPPEAR = "Disappear";
    static constexpr float CROSS_FADE_APPEAR = 0.05f;
    static constexpr float CROSS_FADE_DISAPPEAR = 0.05f;

    void Fields(engine::FieldSet& f) override;

    void PlayAppear();
    void PlayDisappear();
    // The last sign animation asked for; "" before any.
    const char* GetLastPlayed() const { return m_lastPlayed; }

private:
    engine::Handle<TQCore::AnimatorHelper> m_blockedAnimator;
    const char* m_lastPlayed = "";
};
