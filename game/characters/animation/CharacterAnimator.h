#pragma once
// Turns a character's gameplay state into named animator states, played through the AnimatorHelper
// on the same object from the start, without checking what already plays.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/data/GameEnums.h"
#include "game/util/math/RandomSource.h"

#include <array>
#include <string>

namespace TQCore {
class AnimatorHelper;
}

class CharacterAnimator : public engine::Component {
public:
    static constexpr const char* ANIM_IDLE1_LOOP = "Idle1-loop";
    static constexpr const char* ANIM_IDLE2_LOOP = "Idle2-loop";
    static constexpr float CROSS_FADE_IDLE = 0.1f;

    void Awake() override;

    virtual void PlayIdle(GameEnums::CharacterHoldingType holdingType,
                          GameEnums::CharacterMovementType movementType) = 0;
    virtual void PlayRun(GameEnums::CharacterHoldingType holdingType,
                         GameEnums::CharacterMovementType movementType) = 0;

    TQCore::AnimatorHelper* GetAnimatorHelper() const;
    // Same seed, same idles: runs replay.
    void SetRandomSeed(std::uint64_t seed) { m_random = TQCore::SeededRandom(seed); }

protected:
    // "Idle2-loop" or "Idle1-loop", picked at random on each call.
    void PlayRandomIdle();
    void Play(const char* state, float crossFade, int layer = 0);

    engine::Handle<TQCore::AnimatorHelper> m_animator;
    std::array<std::string, 2> m_animatorIdles;

private:
    TQCore::SeededRandom m_random{0x5EED1D1Eull};
};
