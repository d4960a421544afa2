#pragma once
// The game's screens by identifier, and the screen-stack calls the flow makes with them.
#include <array>
#include <cstdint>
#include <string>

namespace TQUserInterface {
class Screen;
}

class GameScreenManager {
public:
    enum class ScreenID : std::int32_t {
        NONE = 0,
        START_SCREEN = 1,
        GAME_SCREEN = 2,
        LEVEL_COMPLETE = 3,
        STAGE_COMPLETE = 4,
        GAME_OVER = 5,
        LEVEL_SELECT = 6,
    };

    static constexpr std::array<const char*, 7> ScreenDir = {
        "NONE",
        "Prefabs/Screens/StartScreen",
        "Prefabs/Screens/GameScreen",
        "Prefabs/Screens/LevelCompleteScreen",
        "Prefabs/Screens/StageCompleteScreen",
        "Prefabs/Screens/GameOverScreen",
        "Prefabs/Screens/LevelSelectScreen",
    };

    // The previous screen is disabled.
    static TQUserInterface::Screen* PushScreen(ScreenID screen, bool pushBehind);
    static TQUserInterface::Screen* ReplaceScreen(ScreenID screen, bool pushBehind);
    static void PopScreen();
    // "NONE" for an identifier outside the table.
    static std::string GetScreenDir(ScreenID screen);
};
