#pragma once
// A hired worker's animation states: a random idle, a jog and a wave on the base layer, and a carrying
// pose on the carry layer (arms up on the straps of the load) that fades in while the bag holds items.
#include "game/characters/animation/CharacterAnimator.h"

namespace engine {
class AnimatorComponent;
}

class CharacterAnimatorWorker : public CharacterAnimator {
    WC_TYPE_NAME(CharacterAnimatorWorker)
public:
    static constexpr const char* ANIM_JOG_LOOP = "Jog-loop";
    static constexpr const char* ANIM_WAVE_LOOP = "Wave-loop";
    static constexpr float CROSS_FADE_JOG = 0.05f;
    static constexpr float CROSS_FADE_WAVE = 0.05f;
    static constexpr int CARRY_LAYER_INDEX = 1;
    static constexpr const char* ANIM_CARRY_LOOP = "Carry-loop";
    // Seconds for the carrying pose to come in or go.
    static constexpr float CARRY_FADE_TIME = 0.2f;

    void Awake() override;
    void Update() override;

    // Whatever the holding and movement.
    void PlayIdle(GameEnums::CharacterHoldingType, GameEnums::CharacterMovementType) override {
        PlayRandomIdle();
    }
    void PlayRun(GameEnums::CharacterHoldingType, GameEnums::CharacterMovementType) override {
        Play(ANIM_JOG_LOOP, CROSS_FADE_JOG);
    }
    void PlayWave() { Play(ANIM_WAVE_LOOP, CROSS_FADE_WAVE); }

    void SetCarrying(bool carrying) { m_carrying = carrying; }
    // 0 without a load, 1 with one; in between while the pose fades.
    float GetCarryWeight() const { return m_carryWeight; }

private:
    engine::Handle<engine::AnimatorComponent> m_animatorComponent;
    bool m_carrying = false;
    float m_carryWeight = 0;
};
