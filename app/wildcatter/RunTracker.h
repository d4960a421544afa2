#pragma once
#include "game/core/events/GameplayEvents.h"

#include <chrono>
#include <string>
#include <vector>

// Follows one run through the hub: when stages start and complete, for the report and for --stages.
class RunTracker {
public:
    RunTracker();
    ~RunTracker();
    RunTracker(const RunTracker&) = delete;
    RunTracker& operator=(const RunTracker&) = delete;

    int StagesCompleted() const { return static_cast<int>(m_stages.size()); }
    int LevelsCompleted() const { return m_levelsCompleted; }
    // Writes the JSON summary; false (and one log line) when the file cannot be written.
    bool WriteReport(const std::string& path, long long frames, double wallSeconds) const;
    // Where the run keeps its files, so each stage's entry can say how much they hold.
    void SetDataFolder(std::string folder) { m_dataFolder = std::move(folder); }

private:
    // Besides its game time, what the stage cost: for long runs, which must not slow down or grow.
    struct Stage {
        int level;
        int stage;
        std::string scene; // the stage's scene: levels repeat once the authored list runs out
        double gameSeconds;
        double wallSeconds;    // since the previous stage completed (or the run began), loading included
        long long residentKib; // the process's memory when it completed
        long long dataFolderBytes;
        long long storeBytes; // the preference file alone
        int objects;          // game objects alive in the world
    };
    void OnLevelGenerated();
    void OnGameStarted();
    void OnStageComplete();
    void OnLevelComplete();

    GameplayEvents::BasicDelegate m_onLevelGenerated;
    GameplayEvents::BasicDelegate m_onGameStarted;
    GameplayEvents::BasicDelegate m_onStageComplete;
    GameplayEvents::BasicDelegate m_onLevelComplete;
    std::vector<Stage> m_stages;
    int m_levelsCompleted = 0;
    double m_stageStart = 0;
    double m_lastCompletionWall = 0;
    std::string m_dataFolder;
    int m_level = 0;
    int m_stage = 0;
    std::string m_scene;
    std::chrono::steady_clock::time_point m_wallStart = std::chrono::steady_clock::now();
};
