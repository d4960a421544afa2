/*
 * Declares an offer that differs from its LevelUpButton base in its setup, its press and the loop
 * it idles in.
 */
#pragma once
// The plain level-up offer.
#include "game/economy/levelup/LevelUpButton.h"

class LevelUpButtonStandard : public LevelUpButton {
    WC_TYPE_NAME(LevelUpButtonStandard)
public:
    static constexpr const char* ANIM_IDLESTANDARD_LOOP = "IdleStandard-loop";

    void InitializeData(const LevelUpData& data, LevelUpKeyController* keyController,
                        LevelUpPopUp* popUp) override;
    void Pressed() override;
    void PlayIdle() override;
};
