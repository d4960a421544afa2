#pragma once

#include <memory>
#include <string>

namespace TQCore {
class AdService;
class AnalyticsService;
class ProgressManager;
class TrellisCore;
} // namespace TQCore
namespace TQGameSettings {
class GameSettingsManager;
}

// The service layer's access point. Every accessor answers null until Start and after Stop.
class Trellis {
public:
    static constexpr const char* PREFERENCES_FILE = "prefs.json";
    static constexpr const char* SETTINGS_FILE = "settings.json";
    static constexpr const char* ANALYTICS_FILE = "analytics.jsonl";

    // `dataDir` empty: the default data folder. `settingsPath` empty: "settings.json" in the data
    // folder when there is one. A running service layer is stopped (and flushed) first.
    //
    // One game per data folder: false, with nothing started, when another process holds the folder
    // (StartError says so). A folder that cannot be written is no reason to stop: play goes on with the
    // store in memory, said once in the log.
    static bool Start(const std::string& dataDir, const std::string& settingsPath);
    static const std::string& StartError();
    // With `flush` false nothing more reaches the disk, as when the process is killed (a write already
    // handed to the writer thread still finishes).
    static void Stop(bool flush);
    static bool IsStarted();

    static TQCore::TrellisCore* Core();
    static TQGameSettings::GameSettingsManager* GameSettings();
    static TQCore::AnalyticsService* Analytics();
    static TQCore::AdService* Ads();
    static TQCore::ProgressManager* Progress();

    // The progress counters' level, 0 when the service layer is not running.
    static int CurrentLevel();
    static const std::string& DataDir();
};
