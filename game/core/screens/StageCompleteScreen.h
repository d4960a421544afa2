#pragma once
// Shown when a stage that is not the last of its level is complete; its button goes on to the next stage.
#include "game/core/screens/Screen.h"

class StageCompleteScreen : public TQUserInterface::Screen {
    WC_TYPE_NAME(StageCompleteScreen)
public:
    // The button: restarts, which loads the next stage.
    void ResetGame();
};
