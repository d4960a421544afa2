/*
 * Shows and hides one key by switching its whole object on and off, and plays its animations if it
 * has an animator. A used key is inactive, so call ShowKey before PlayRewardedAnim to have the
 * award seen.
 */
#include "game/meta/prizebox/PrizeBoxKeyCell.h"

#include "engine/core/AnimationStateRequirements.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/persistence/Corvane.h"
#include "game/util/animation/AnimatorHelper.h"
#include "game/util/audio/AudioSoundList.h"

namespace TQGameplay {

WC_REGISTER_COMPONENT(PrizeBoxKeyCell);
WC_REQUIRE_ANIMATION_STATES(PrizeBoxKeyCell, PrizeBoxKeyCell::ANIM_KEY_IDLE,
                            PrizeBoxKeyCell::ANIM_KEY_AWARDED, PrizeBoxKeyCell::ANIM_KEY_LOCKED,
                            PrizeBoxKeyCell::ANIM_KEY_UNLOCKED);

void PrizeBoxKeyCell::Fields(engine::FieldSet& f) {
    f.Field("m_animator", m_animator);
}

void PrizeBoxKeyCell::Awake() {
    if (!m_animator) {
        m_animator = GetComponent<TQCore::AnimatorHelper>();
    }
}

void PrizeBoxKeyCell::UseKey() {
    GetGameObject()->SetActive(false);
}

void PrizeBoxKeyCell::ShowKey() {
    GetGameObject()->SetActive(true);
    Play(ANIM_KEY_IDLE);
}

// Also false when a parent object is inactive, even if this key has not been used.
bool PrizeBoxKeyCell::IsShown() const {
    return GetGameObject()->IsActiveInHierarchy();
}

void PrizeBoxKeyCell::Play(const char* state) {
    if (TQCore::AnimatorHelper* helper = m_animator.Get()) {
        helper->Play(state);
    }
}

// The callback is moved into the closure, which is handed to the animator and so outlives this
// call. Without an animator, the sound and callback run before this method returns, so a caller
// must have its own state ready before calling.
void PrizeBoxKeyCell::PlayRewardedAnim(std::function<void()> callBack) {
    auto after = [callBack = std::move(callBack)] {
        Corvane::PlayOneShotSFX(Corvane::GetAudioSoundList().PrizeBoxKeyUnlocked);
        if (callBack) {
            callBack();
        }
    };
    TQCore::AnimatorHelper* helper = m_animator.Get();
    if (!helper) {
        after();
        return;
    }
    helper->Play(ANIM_KEY_AWARDED, after);
}

void PrizeBoxKeyCell::PlayLockedAnim() {
    Play(ANIM_KEY_LOCKED);
}

void PrizeBoxKeyCell::PlayUnlockedAnim() {
    Play(ANIM_KEY_UNLOCKED);
}

} // namespace TQGameplay
