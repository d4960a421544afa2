/*
 * Turns a screen identifier into its template path and forwards the call to the screen manager.
 * With no manager, a push or replace gives null and a pop does nothing.
 */
#include "game/core/screens/GameScreenManager.h"

#include "game/core/screens/ScreenManager.h"

using TQUserInterface::ScreenManager;

TQUserInterface::Screen* GameScreenManager::PushScreen(ScreenID screen, bool pushBehind) {
    ScreenManager* screens = ScreenManager::Instance();
    return screens ? screens->PushScreen(GetScreenDir(screen), pushBehind, true) : nullptr;
}

TQUserInterface::Screen* GameScreenManager::ReplaceScreen(ScreenID screen, bool pushBehind) {
    ScreenManager* screens = ScreenManager::Instance();
    return screens ? screens->ReplaceScreen(GetScreenDir(screen), pushBehind) : nullptr;
}

void GameScreenManager::PopScreen() {
    if (ScreenManager* screens = ScreenManager::Instance()) {
        screens->PopScreen();
    }
}

std::string GameScreenManager::GetScreenDir(ScreenID screen) {
    // A negative identifier becomes a huge unsigned number, so the one comparison covers both
    // ends: -1 and 7 both fall back to entry 0.
    const auto i = static_cast<std::size_t>(screen);
    return i < ScreenDir.size() ? ScreenDir[i] : ScreenDir[0];
}
