/*
 * Specialises the shared offer for its plain form: each override leaves the common work to
 * LevelUpButton or passes it false for the purchase.
 */
#include "game/economy/levelup/LevelUpButtonStandard.h"

#include "engine/core/AnimationStateRequirements.h"
#include "engine/core/ComponentRegistry.h"

WC_REGISTER_COMPONENT(LevelUpButtonStandard);
WC_REQUIRE_ANIMATION_STATES(LevelUpButtonStandard, LevelUpButton::ANIM_APPEAR, LevelUpButton::ANIM_DISAPPEAR,
                            LevelUpButtonStandard::ANIM_IDLESTANDARD_LOOP);

void LevelUpButtonStandard::InitializeData(const LevelUpData& data, LevelUpKeyController* keyController,
                                           LevelUpPopUp* popUp) {
    LevelUpButton::InitializeData(data, keyController, popUp);
    // The returned icon is ignored, so unlike the highlighted offer's it is never told to loop.
    CreateIcon();
}

void LevelUpButtonStandard::Pressed() {
    Buy(false);
}

void LevelUpButtonStandard::PlayIdle() {
    LevelUpButton::PlayIdle();
    Play(ANIM_IDLESTANDARD_LOOP);
}
