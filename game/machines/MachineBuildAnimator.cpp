/*
 * Plays the build states of a machine and, separately, the sign over a blocked output, both
 * through an AnimatorHelper. The build side checks that the helper can play before asking it and
 * otherwise reports the end itself; the sign side passes its request on and remembers which one
 * came last.
 */
#include "game/machines/MachineBuildAnimator.h"

#include "engine/anim/AnimatorComponent.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "game/util/animation/AnimatorHelper.h"

WC_REGISTER_COMPONENT(MachineBuildAnimator);
WC_REGISTER_COMPONENT(MachineBlockedAnimator);

void MachineBuildAnimator::Awake() {
    // Before this has run the handle is empty, so PlayAppear calls finished at once.
    m_buildAnimator = GetComponent<TQCore::AnimatorHelper>();
}

void MachineBuildAnimator::PlayIdle() {
    Play(ANIM_IDLE, nullptr);
}

void MachineBuildAnimator::PlayHidden() {
    Play(ANIM_HIDDEN, nullptr);
}

void MachineBuildAnimator::PlayAppear(Callback finished) {
    Play(ANIM_APPEAR, std::move(finished));
}

void MachineBuildAnimator::Play(const char* state, Callback finished) {
    TQCore::AnimatorHelper* helper = m_buildAnimator.Get();
    // The helper drops requests while it or its animator is switched off; a build must still finish.
    const engine::AnimatorComponent* animator = helper ? helper->GetAnimator() : nullptr;
    if (!helper || !helper->IsActiveAndEnabled() || !animator || !animator->IsActiveAndEnabled()) {
        // Idle and Hidden pass no callback, and calling an empty std::function would throw.
        if (finished) {
            finished();
        }
        return;
    }
    helper->Play(state, std::move(finished));
}

void MachineBlockedAnimator::Fields(engine::FieldSet& f) {
    f.Field("m_blockedAnimator", m_blockedAnimator);
}

void MachineBlockedAnimator::PlayAppear() {
    // Recorded before the null check, so GetLastPlayed tells what was asked for even without a
    // helper.
    m_lastPlayed = ANIM_APPEAR;
    if (TQCore::AnimatorHelper* helper = m_blockedAnimator.Get()) {
        helper->Play(ANIM_APPEAR, nullptr, 0, false, CROSS_FADE_APPEAR);
    }
}

void MachineBlockedAnimator::PlayDisappear() {
    m_lastPlayed = ANIM_DISAPPEAR;
    if (TQCore::AnimatorHelper* helper = m_blockedAnimator.Get()) {
        helper->Play(ANIM_DISAPPEAR, nullptr, 0, false, CROSS_FADE_DISAPPEAR);
    }
}
