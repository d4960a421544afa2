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
namespace TQAudio {
class AudioManager;
}
namespace TQHaptics::Haptics {
class HapticsManager;
}

// The service layer's access point. Every accessor answers null until Start and after Stop.
// A process-wide global: the app starts it once on the data folder, and only the facade (Corvane)
// and a few service-side pieces reach it. Stop flushes and frees everything it started.
class Trellis {
public:
    // The data folder's name under the user's data home, and the tag every store file carries.
    static constexpr const char* DATA_FOLDER_NAME = "wildcatter";
    static constexpr const char* PREFERENCES_FORMAT = "wildcatter-preferences";
    static constexpr const char* PREFERENCES_FILE = "prefs.json";
    static constexpr const char* SETTINGS_FILE = "settings.json";
    static constexpr const char* ANALYTICS_FILE = "analytics.jsonl";
    // Held by the game using the folder; a second game finds it taken.
    static constexpr const char* LOCK_FILE = "wildcatter.lock";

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
    // The audio manager exists from Start (its channels from its Initialise, in the main scene); the
    // haptics manager once the main scene has created it.
    static TQAudio::AudioManager* Audio();
    static TQHaptics::Haptics::HapticsManager* Haptics();
    static void SetHaptics(TQHaptics::Haptics::HapticsManager* haptics);

    // The progress counters' level, 0 when the service layer is not running.
    static int CurrentLevel();
    static const std::string& DataDir();
};
