/*
 * Wires the preference store, save store and progress counters together, loads them in dependency
 * order and counts plays.
 */
#include "game/services/TrellisCore.h"

#include "game/persistence/store/ProjectSaveDataInterface.h"
#include "game/persistence/store/SaveKeys.h"

namespace TQCore {

TrellisCore::TrellisCore(const std::string& preferencesPath, AnalyticsService* analytics)
    : m_preferences(preferencesPath), m_saveData(m_preferences), m_progress(m_saveData, analytics) {}

// Each step reads what the one before it loaded: file, then save store, then counters.
void TrellisCore::Start() {
    m_preferences.Load();
    ProjectSaveDataInterface project;
    m_saveData.Start(&project);
    m_progress.Load();
}

bool TrellisCore::CheckCanPlay(const std::function<void()>&) const {
    return true;
}

// Both counts are raised before the notice, so listeners already see the new play.
void TrellisCore::RecordNewPlay() {
    ++m_playsThisRun;
    m_saveData.IncrementAndSetInt(SaveKeys::TOTAL_NUMBER_OF_PLAYS, 0, {}, 1);
    m_newPlayListeners.Raise();
}

} // namespace TQCore
