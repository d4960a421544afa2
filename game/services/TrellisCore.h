#pragma once

#include "engine/platform/PreferenceStore.h"
#include "game/persistence/ProgressManager.h"
#include "game/persistence/store/ListenerList.h"
#include "game/persistence/store/SaveDataManager.h"
#include "game/services/DeviceServices.h"

#include <functional>
#include <string>

namespace TQCore {

class AnalyticsService;

// The service layer's core: the device preference store, the save store on top of it, the progress
// counters and the play counter.
class TrellisCore {
public:
    // `analytics` may be null.
    TrellisCore(const std::string& preferencesPath, AnalyticsService* analytics);

    // Loads the preference file, starts the save store with the game's buckets (migrating old keys)
    // and reads the progress counters.
    void Start();

    engine::PreferenceStore& GetPreferences() { return m_preferences; }
    SaveData::SaveDataManager& GetSaveData() { return m_saveData; }
    ProgressManager& GetProgress() { return m_progress; }

    // Play is never held back: there is no connection requirement on this platform.
    bool CheckCanPlay(const std::function<void()>& closeCallback) const;
    bool IsInAirplaneMode() const { return !DeviceServices::HasInternetReachability(); }

    // One more play this run and in "total_number_of_plays", then the new-play notice.
    void RecordNewPlay();
    int GetPlaysThisRun() const { return m_playsThisRun; }
    int AddNewPlayListener(std::function<void()> listener) {
        return m_newPlayListeners.Add(std::move(listener));
    }
    void RemoveNewPlayListener(int id) { m_newPlayListeners.Remove(id); }

private:
    engine::PreferenceStore m_preferences;
    SaveData::SaveDataManager m_saveData;
    ProgressManager m_progress;
    int m_playsThisRun = 0;
    ListenerList<> m_newPlayListeners;
};

} // namespace TQCore
