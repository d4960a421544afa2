#pragma once
// Turns the progress manager's current level and stage into scenes: loads the current stage
// additively, unloads the last loaded one, and answers level-structure questions about the current one.
#include "game/core/SceneSingleton.h"

#include <functional>
#include <string>

class LevelManager : public SceneSingleton<LevelManager> {
    WC_TYPE_NAME(LevelManager)
public:
    using Callback = std::function<void()>;

    // callback runs once the stage's scene objects exist.
    void LoadCurrentStage(Callback callback);
    // Does nothing (and never calls back) when no stage is loaded; answers whether an unload started.
    // The stage counts as unloaded at once, so a second call does nothing.
    bool UnloadLastStage(Callback callback);
    bool IsLastStage() const;
    int CurrentLevelSize() const;
    int NumLevels() const;
    // The current level mapped into the authored list with the looped-level buffer (0 keeps it).
    int GetWrappedLevelIndex() const;
    std::string GetCurrentLevelSceneName() const;
    const std::string& GetLoadedScenarioKey() const { return m_loadedScenarioKey; }

    // The progress manager's counters; 0 when the service layer is not running.
    static int CurrentLevel();
    static int CurrentStage();

protected:
    void Init() override {}

private:
    std::string m_loadedScenarioKey;
};
