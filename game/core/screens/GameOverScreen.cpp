/*
 * Replaces the top of the screen stack with the start screen, leaving any screens below it in
 * place.
 */
#include "game/core/screens/GameOverScreen.h"

#include "engine/core/ComponentRegistry.h"
#include "game/core/screens/GameScreenManager.h"

WC_REGISTER_COMPONENT(GameOverScreen);

void GameOverScreen::ResetGame() {
    GameScreenManager::ReplaceScreen(GameScreenManager::ScreenID::START_SCREEN, false);
}
