/*
 * Passes the button's press to GameManager's Restart, and does nothing when no manager instance
 * exists.
 */
#include "game/core/screens/StageCompleteScreen.h"

#include "engine/core/ComponentRegistry.h"
#include "game/core/GameManager.h"

WC_REGISTER_COMPONENT(StageCompleteScreen);

void StageCompleteScreen::ResetGame() {
    if (GameManager* gm = GameManager::Instance()) {
        gm->Restart();
    }
}
