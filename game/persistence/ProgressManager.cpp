/*
 * Steps the level and stage counters, mirrors each change into the save store and reports stage
 * starts, failures and completions to analytics. StoreLevel and StoreStage are the only places
 * that write the counters, so memory and store stay equal and never negative. Load must run before
 * the counters mean anything; until then both are 0.
 */
#include "game/persistence/ProgressManager.h"

#include "game/persistence/store/SaveDataManager.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/services/AnalyticsService.h"

#include <algorithm>
#include <limits>

namespace TQCore {
namespace {

// A damaged save could hold the largest int; stepping past it must not wrap.
int Next(int value) {
    return value < std::numeric_limits<int>::max() ? value + 1 : value;
}

} // namespace

ProgressManager::ProgressManager(SaveData::SaveDataManager& store, AnalyticsService* analytics)
    : m_store(store), m_analytics(analytics) {}

void ProgressManager::Load() {
    m_level = std::max(0, m_store.GetInt(SaveKeys::PROGRESS_MANAGER_LEVEL_INDEX, 0));
    m_stage = std::max(0, m_store.GetInt(SaveKeys::PROGRESS_MANAGER_STAGE_INDEX, 0));
    // Written back at once: a first run leaves the counters in the store, and a repaired value sticks.
    StoreLevel(m_level);
    StoreStage(m_stage);
}

// Clamps before storing, so a negative override becomes 0 in memory and in the store alike.
void ProgressManager::StoreLevel(int level) {
    m_level = std::max(0, level);
    m_store.SetInt(SaveKeys::PROGRESS_MANAGER_LEVEL_INDEX, m_level);
}

void ProgressManager::StoreStage(int stage) {
    m_stage = std::max(0, stage);
    m_store.SetInt(SaveKeys::PROGRESS_MANAGER_STAGE_INDEX, m_stage);
}

// With levelSize 3 at level 4, completing stage 1 stores stage 2, reports stage 1 and returns
// false. Completing stage 2 steps to 3, which is not below 3, so the stage returns to 0, the level
// becomes 5, listeners receive 4 and the result is true. A levelSize below 1 never ends the level.
bool ProgressManager::CompleteStage(int levelSize, int score, int stageNumber) {
    int level = m_level;
    // stageNumber changes only what is reported; the step itself starts from m_stage.
    int reportedStage = stageNumber >= 0 ? stageNumber : m_stage;
    StoreStage(Next(m_stage));
    if (levelSize < 1 || m_stage < levelSize) {
        Report(level, reportedStage, StageState::COMPLETED, score);
        return false;
    }
    // A level's last stage is reported by the level-completed notice instead.
    StoreStage(0);
    // Both counters are stored before the listeners run, so a listener that reads CurrentLevel
    // sees the new level while its argument is the completed one.
    StoreLevel(Next(m_level));
    m_levelCompletedListeners.Raise(level);
    return true;
}

// A start has no score yet, so -1 is sent in its place. The counters do not move, nor do they in
// FailStage.
void ProgressManager::StartStage(int stageNumber) {
    Report(m_level, stageNumber >= 0 ? stageNumber : m_stage, StageState::STARTED, -1);
}

void ProgressManager::FailStage(int score, int stageNumber) {
    Report(m_level, stageNumber >= 0 ? stageNumber : m_stage, StageState::FAILED, score);
}

// The stage keeps its value; a jump to the start of a level also needs OverrideStage(0).
void ProgressManager::OverrideLevel(int level) {
    StoreLevel(level);
}

void ProgressManager::OverrideStage(int stage) {
    StoreStage(stage);
}

int ProgressManager::AddLevelCompletedListener(LevelCompletedListener listener) {
    return m_levelCompletedListeners.Add(std::move(listener));
}

void ProgressManager::RemoveLevelCompletedListener(int id) {
    m_levelCompletedListeners.Remove(id);
}

void ProgressManager::Report(int level, int stage, StageState state, int score) const {
    if (!m_analytics) {
        return;
    }
    GenericAnalyticsEvent event(LEVEL_PROGRESS_EVENT);
    event.SetInt(0, level);
    event.SetInt(1, stage);
    event.SetInt(2, score);
    event.SetString(0, state == StageState::STARTED     ? "started"
                       : state == StageState::COMPLETED ? "completed"
                                                        : "failed");
    m_analytics->Send(event);
}

} // namespace TQCore
