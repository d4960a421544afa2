#pragma once
// The highlighted level-up offer (the type bought last time, or every offer when the remote switch
// says so). It grants its purchase at once like the others: no advertisement is shown.
#include "game/economy/levelup/LevelUpButton.h"

class LevelUpButtonRV : public LevelUpButton {
    WC_TYPE_NAME(LevelUpButtonRV)
public:
    static constexpr const char* ANIM_IDLERV_LOOP = "IdleRV-loop";
    static constexpr const char* RV_LOCATION = "player_speed_capacity";

    void InitializeData(const LevelUpData& data, LevelUpKeyController* keyController,
                        LevelUpPopUp* popUp) override;
    void Pressed() override;
    void PlayIdle() override;
};
