/*
 * Answers back and black clicks by popping the top screen. An override of OnBackPressed also
 * changes what OnBlackClicked does.
 */
#include "game/core/screens/Screen.h"

#include "engine/core/ComponentRegistry.h"
#include "game/core/screens/ScreenManager.h"

namespace TQUserInterface {

WC_REGISTER_COMPONENT(Screen);

void Screen::OnBackPressed() {
    if (ScreenManager* screens = ScreenManager::Instance()) {
        screens->PopScreen();
    }
}

void Screen::OnBlackClicked() {
    OnBackPressed();
}

} // namespace TQUserInterface
