#pragma once
#include "game/core/events/GameplayEvents.h"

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

private:
    struct Stage {
        int level;
        int stage;
        double gameSeconds;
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
    int m_level = 0;
    int m_stage = 0;
};
