#pragma once
// Shown when the last stage of a level is complete: fades in, then shows the level progression map,
// whose closing restarts into the next level's first stage.
#include "engine/core/Routine.h"
#include "game/core/screens/Screen.h"

// What the level-complete screen tells the progression map pop-up before it first runs.
class ILevelProgressMap {
public:
    virtual ~ILevelProgressMap() = default;
    virtual void SetLevelIndex(int levelIndex) = 0;
};

class LevelCompleteScreen : public TQUserInterface::Screen {
    WC_TYPE_NAME(LevelCompleteScreen)
public:
    static constexpr const char* MAP_POPUP = "Prefabs/Popups/PopUpLevelProgressionMap";
    static constexpr int FADE_TIME_MS = 1000;

    // Shows the map with Restart as its closed callback; restarts at once when the map cannot be
    // shown, so the game never stays on this screen. Runs once.
    void ShowLevelProgressMap();

    void Start() override;
    void Fields(engine::FieldSet& f) override;

private:
    engine::Routine FadeThenShowMap();

    engine::Handle<engine::GameObject> m_fadeWidget;
    bool m_mapShown = false;
};
