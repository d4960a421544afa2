#pragma once
// Shown when play is lost; its button only brings back the start screen over the same stage.
#include "game/core/screens/Screen.h"

class GameOverScreen : public TQUserInterface::Screen {
    WC_TYPE_NAME(GameOverScreen)
public:
    void ResetGame();
};
