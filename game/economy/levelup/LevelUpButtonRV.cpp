/*
 * Adds the highlighted look to the shared LevelUpButton behaviour: an icon that loops from setup
 * on, and an idle loop of its own.
 */
#include "game/economy/levelup/LevelUpButtonRV.h"

#include "engine/core/AnimationStateRequirements.h"
#include "engine/core/ComponentRegistry.h"
#include "game/economy/levelup/LevelUpButtonIcon.h"

WC_REGISTER_COMPONENT(LevelUpButtonRV);
WC_REQUIRE_ANIMATION_STATES(LevelUpButtonRV, LevelUpButton::ANIM_APPEAR, LevelUpButton::ANIM_DISAPPEAR,
                            LevelUpButtonRV::ANIM_IDLERV_LOOP);

void LevelUpButtonRV::InitializeData(const LevelUpData& data, LevelUpKeyController* keyController,
                                     LevelUpPopUp* popUp) {
    LevelUpButton::InitializeData(data, keyController, popUp);
    if (LevelUpButtonIcon* icon = CreateIcon()) {
        icon->PlayLoop();
    }
}

void LevelUpButtonRV::Pressed() {
    // The plain offer passes false here; that flag is the only difference between the two presses.
    Buy(true);
}

void LevelUpButtonRV::PlayIdle() {
    LevelUpButton::PlayIdle();
    Play(ANIM_IDLERV_LOOP);
}
