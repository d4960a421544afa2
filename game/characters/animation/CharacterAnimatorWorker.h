#pragma once
// A hired worker's animation states: a random idle, a jog and a wave.
#include "game/characters/animation/CharacterAnimator.h"

class CharacterAnimatorWorker : public CharacterAnimator {
    WC_TYPE_NAME(CharacterAnimatorWorker)
public:
    static constexpr const char* ANIM_JOG_LOOP = "Jog-loop";
    static constexpr const char* ANIM_WAVE_LOOP = "Wave-loop";
    static constexpr float CROSS_FADE_JOG = 0.05f;
    static constexpr float CROSS_FADE_WAVE = 0.05f;

    // Whatever the holding and movement.
    void PlayIdle(GameEnums::CharacterHoldingType, GameEnums::CharacterMovementType) override {
        PlayRandomIdle();
    }
    void PlayRun(GameEnums::CharacterHoldingType, GameEnums::CharacterMovementType) override {
        Play(ANIM_JOG_LOOP, CROSS_FADE_JOG);
    }
    void PlayWave() { Play(ANIM_WAVE_LOOP, CROSS_FADE_WAVE); }
};
