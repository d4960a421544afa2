#include "game/services/Trellis.h"

#include "engine/platform/DataFolders.h"
#include "engine/platform/PreferenceStore.h"
#include "game/persistence/settings/GameSettingsManager.h"
#include "game/services/AdService.h"
#include "game/services/AnalyticsService.h"
#include "game/services/DeviceServices.h"
#include "game/services/TrellisCore.h"
#include "game/util/audio/AudioManager.h"
#include "game/util/haptics/HapticsManager.h"

namespace {

struct Services {
    std::string dataDir;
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

std::unique_ptr<Services>& Current() {
    static std::unique_ptr<Services> services;
    return services;
}

} // namespace

void Trellis::Start(const std::string& dataDir, const std::string& settingsPath) {
    Stop(true);
    engine::DataFolders folders(DATA_FOLDER_NAME, dataDir);
    folders.Ensure();
    auto services = std::make_unique<Services>();
    services->dataDir = folders.Root();
    services->analytics = std::make_unique<TQCore::AnalyticsService>(folders.PathFor(ANALYTICS_FILE));
    services->core =
        std::make_unique<TQCore::TrellisCore>(folders.PathFor(PREFERENCES_FILE), services->analytics.get());
    services->core->Start();

    services->settings.Initialise(&services->settingsProvider);
    if (settingsPath.empty()) {
        services->settings.LoadOverrides(folders.PathFor(SETTINGS_FILE), false);
    } else {
        services->settings.LoadOverrides(settingsPath, true);
    }
    const auto& local = services->settings.GetGameSettings().localServices;
    services->ads.SetAvailability(local.rewardAdsAvailable, local.interstitialAdsAvailable);
    TQCore::DeviceServices::SetInternetReachability(local.networkReachable);
    Current() = std::move(services);
    // The switches live in the store, which answers from here on.
    Current()->audio.ReadSwitches();
}

void Trellis::Stop(bool flush) {
    auto& services = Current();
    if (!services) {
        return;
    }
    if (flush) {
        services->core->GetSaveData().Save();
        services->analytics->Shutdown();
    }
    services.reset();
}

bool Trellis::IsStarted() {
    return Current() != nullptr;
}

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
    static const std::string none;
    return Current() ? Current()->dataDir : none;
}
