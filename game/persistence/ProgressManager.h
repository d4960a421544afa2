#pragma once

#include "game/persistence/store/ListenerList.h"

#include <functional>

namespace TQCore {

namespace SaveData {
class SaveDataManager;
}
class AnalyticsService;

// The current level and stage (zero-based), kept in the save store and read back at start-up.
class ProgressManager {
public:
    static constexpr const char* LEVEL_PROGRESS_EVENT = "level_progress";

    using LevelCompletedListener = std::function<void(int completedLevel)>;

    // `analytics` may be null.
    ProgressManager(SaveData::SaveDataManager& store, AnalyticsService* analytics);

    // Reads the counters; negative stored values (a damaged save) read as 0.
    void Load();

    int CurrentLevel() const { return m_level; }
    int CurrentStage() const { return m_stage; }

    // Moves to the next stage; after the last stage of a level (levelSize >= 1) to stage 0 of the next
    // level, raising the level-completed notification and answering true. A stage number below zero
    // means the current stage.
    bool CompleteStage(int levelSize, int score, int stageNumber);
    void StartStage(int stageNumber);
    void FailStage(int score, int stageNumber);

    void OverrideLevel(int level);
    void OverrideStage(int stage);

    int AddLevelCompletedListener(LevelCompletedListener listener);
    void RemoveLevelCompletedListener(int id);

private:
    enum class StageState { STARTED, COMPLETED, FAILED };

    void Report(int level, int stage, StageState state, int score) const;
    void StoreLevel(int level);
    void StoreStage(int stage);

    SaveData::SaveDataManager& m_store;
    AnalyticsService* m_analytics;
    int m_level = 0;
    int m_stage = 0;
    ListenerList<int> m_levelCompletedListeners;
};

} // namespace TQCore
