/*
 * Builds, hands out and tears down the one set of service objects behind the static accessors.
 * Start assembles a whole Services in a local pointer and moves it into the slot behind Current()
 * as nearly its last step, so a refused start leaves the slot empty. The accessors look into that
 * slot on each call. Stop empties it again, flushing first when asked, and Start runs Stop itself
 * before anything else.
 */
#include "game/services/Trellis.h"

#include "engine/platform/DataFolderLock.h"
#include "engine/platform/DataFolders.h"
#include "engine/platform/PlatformLog.h"
#include "engine/platform/PreferenceStore.h"
#include "game/persistence/settings/GameSettingsManager.h"
#include "game/services/AdService.h"
#include "game/services/AnalyticsService.h"
#include "game/services/DeviceServices.h"
#include "game/services/TrellisCore.h"
#include "game/util/audio/AudioManager.h"
#include "game/util/haptics/HapticsManager.h"

namespace {

// Members are destroyed in reverse order, so whatever is declared below the lock goes before the
// lock is released. The core also sits below the analytics service, whose raw pointer it is given.
struct Services {
    std::string dataDir;
    engine::DataFolderLock lock;
    std::unique_ptr<TQCore::AnalyticsService> analytics;
    std::unique_ptr<TQCore::TrellisCore> core;
    TQGameSettings::GameSettingsInterface settingsProvider;
    TQGameSettings::GameSettingsManager settings;
    TQCore::AdService ads;
    TQAudio::AudioManager audio;
    engine::Handle<TQHaptics::Haptics::HapticsManager> haptics;
};

// Before main: every program that links the game reads and writes the game's store files.
const bool g_formatNamed = (engine::PreferenceStore::SetFormatName(Trellis::PREFERENCES_FORMAT), true);

// A function-local static is built on first use, so the slot does not depend on the initialisation
// order of other globals. A null pointer in it means not running.
std::unique_ptr<Services>& Current() {
    static std::unique_ptr<Services> services;
    return services;
}

// Kept outside Services because a failed start discards its Services, and the message has to
// outlive it.
std::string& LastStartError() {
    static std::string error;
    return error;
}

} // namespace

bool Trellis::Start(const std::string& dataDir, const std::string& settingsPath) {
    // Has to come before the lock is taken: a restart on the same folder needs the old lock
    // released, and the old store's last write finished before the new one loads the file.
    Stop(true);
    LastStartError().clear();
    engine::DataFolders folders(DATA_FOLDER_NAME, dataDir);
    auto services = std::make_unique<Services>();
    services->dataDir = folders.Root();
    bool writable = folders.Ensure();
    if (writable) {
        switch (services->lock.Acquire(folders.PathFor(LOCK_FILE))) {
        case engine::DataFolderLock::Result::LOCKED:
            break;
        case engine::DataFolderLock::Result::HELD_ELSEWHERE:
            LastStartError() = "the data folder " + folders.Root() + " is in use by another game (" +
                               services->lock.Error() + "); one game per data folder";
            // The local Services dies here and the slot stays empty, since Stop above already
            // cleared it.
            return false;
        case engine::DataFolderLock::Result::UNAVAILABLE:
            writable = false;
            engine::PlatformLog("data folder: " + services->lock.Error() + "; playing on without saving");
            break;
        }
    }
    services->analytics = std::make_unique<TQCore::AnalyticsService>(folders.PathFor(ANALYTICS_FILE));
    services->core =
        std::make_unique<TQCore::TrellisCore>(folders.PathFor(PREFERENCES_FILE), services->analytics.get());
    if (!writable) {
        // Said once above; the store and the analytics file stay quiet about it.
        services->core->GetPreferences().SetFailureReported();
        services->analytics->SetUnavailable();
    }
    services->core->Start();

    services->settings.Initialise(&services->settingsProvider);
    if (settingsPath.empty()) {
        services->settings.LoadOverrides(folders.PathFor(SETTINGS_FILE), false);
    } else {
        services->settings.LoadOverrides(settingsPath, true);
    }
    // Read only after the overrides are loaded, so ad availability and reachability follow the
    // settings file.
    const auto& local = services->settings.GetGameSettings().localServices;
    services->ads.SetAvailability(local.rewardAdsAvailable, local.interstitialAdsAvailable);
    TQCore::DeviceServices::SetInternetReachability(local.networkReachable);
    Current() = std::move(services);
    // The switches live in the store, which answers from here on.
    Current()->audio.ReadSwitches();
    return true;
}

const std::string& Trellis::StartError() {
    return LastStartError();
}

void Trellis::Stop(bool flush) {
    // A reference, so the reset at the end empties the shared slot itself.
    auto& services = Current();
    if (!services) {
        return;
    }
    if (flush) {
        // Waits for the write, as the core that owns the store is destroyed right after.
        services->core->GetSaveData().SaveAndWait();
        services->analytics->Shutdown();
    }
    // The lock goes last, once the store's writer has finished.
    services->core.reset();
    services.reset();
}

bool Trellis::IsStarted() {
    return Current() != nullptr;
}

// The pointer belongs to the running services and dangles after Stop or a restart, so it must not
// be kept across either.
TQCore::TrellisCore* Trellis::Core() {
    return Current() ? Current()->core.get() : nullptr;
}

TQGameSettings::GameSettingsManager* Trellis::GameSettings() {
    return Current() ? &Current()->settings : nullptr;
}

TQCore::AnalyticsService* Trellis::Analytics() {
    return Current() ? Current()->analytics.get() : nullptr;
}

TQCore::AdService* Trellis::Ads() {
    return Current() ? &Current()->ads : nullptr;
}

TQCore::ProgressManager* Trellis::Progress() {
    return Current() ? &Current()->core->GetProgress() : nullptr;
}

TQAudio::AudioManager* Trellis::Audio() {
    return Current() ? &Current()->audio : nullptr;
}

TQHaptics::Haptics::HapticsManager* Trellis::Haptics() {
    return Current() ? Current()->haptics.Get() : nullptr;
}

// Dropped when nothing is running. A restart begins with an empty handle, so the manager has to be
// set again after it.
void Trellis::SetHaptics(TQHaptics::Haptics::HapticsManager* haptics) {
    if (Current()) {
        Current()->haptics = haptics;
    }
}

int Trellis::CurrentLevel() {
    TQCore::ProgressManager* progress = Progress();
    return progress ? progress->CurrentLevel() : 0;
}

const std::string& Trellis::DataDir() {
    // Gives the returned reference something to point to while no services exist.
    static const std::string none;
    return Current() ? Current()->dataDir : none;
}
