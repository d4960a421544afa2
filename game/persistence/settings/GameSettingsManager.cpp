/*
 * Holds the settings in use, starting from the delegate's record or a default one and laying a
 * settings file over it. Initialise has to come before LoadOverrides, because it replaces the
 * whole record and would discard what the file changed. The manager also adds up the time spent
 * paused.
 */
#include "game/persistence/settings/GameSettingsManager.h"

#include "engine/platform/PlatformLog.h"
#include "engine/platform/ReadFile.h"
#include "game/persistence/settings/BuiltInGameSettings.h"
#include "game/persistence/settings/GameSettingsJson.h"

#include <algorithm>
#include <chrono>

namespace TQGameSettings {
namespace {

// 4 x 1048576 = 4194304 bytes.
constexpr std::size_t MAX_SETTINGS_FILE_BYTES = std::size_t{4} << 20;
constexpr std::size_t PROBLEMS_LISTED = 6;

std::int64_t EpochMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

void GameSettingsManager::Initialise(IDelegate* del) {
    m_delegate = del;
    std::optional<GameSettings> provided = del ? del->GetGameSettings() : std::nullopt;
    m_gameSettings = provided ? std::move(*provided) : GameSettings();
    m_hasSettings = true;
    m_lastGameSettingsRequestTime = EpochMs();
}

void GameSettingsManager::LoadOverrides(const std::string& path, bool mustExist) {
    std::string text;
    engine::ReadResult read = engine::ReadFileLimited(path, text, MAX_SETTINGS_FILE_BYTES);
    // An absent optional file is passed over silently, but one that is too large or unreadable is
    // logged even when optional.
    if (read == engine::ReadResult::MISSING && !mustExist) {
        return;
    }
    if (read != engine::ReadResult::OK) {
        const char* why = read == engine::ReadResult::MISSING     ? "not found"
                          : read == engine::ReadResult::TOO_LARGE ? "too large"
                                                                  : "cannot be read";
        engine::PlatformLog("settings: " + path + " " + why + "; using the built-in settings");
        return;
    }
    // Applied to a copy so a file that is not JSON at all leaves nothing half-applied.
    GameSettings updated = m_gameSettings;
    GameSettingsJson::ApplyReport report = GameSettingsJson::Apply(text, updated);
    if (!report.parsed) {
        // front() is valid because Apply adds a problem whenever it leaves `parsed` false.
        engine::PlatformLog("settings: " + path + " is " + report.problems.front() +
                            "; using the built-in settings");
        return;
    }
    m_gameSettings = std::move(updated);
    if (report.problems.empty()) {
        return;
    }
    std::string line = "settings: " + path + ": ignored " + std::to_string(report.problems.size()) + " entr" +
                       (report.problems.size() == 1 ? "y" : "ies") + ", the rest applied: ";
    for (std::size_t i = 0; i < report.problems.size() && i < PROBLEMS_LISTED; ++i) {
        line += (i ? "; " : "") + report.problems[i];
    }
    // With eight problems, six are listed and the line ends in "and 2 more".
    if (report.problems.size() > PROBLEMS_LISTED) {
        line += "; and " + std::to_string(report.problems.size() - PROBLEMS_LISTED) + " more";
    }
    engine::PlatformLog(line);
}

void GameSettingsManager::InvalidateSettings() {
    m_lastGameSettingsRequestTime = 0;
    m_requestSent = false;
    m_hasSettings = false;
}

void GameSettingsManager::DoOnApplicationPause(bool isPaused) {
    std::int64_t now = EpochMs();
    if (isPaused) {
        m_lastPauseTime = now;
    } else if (m_lastPauseTime > 0) {
        // The system clock can be set back during a pause: paused at 10000 and resumed at 9000
        // adds 0, not -1000.
        m_totalTimeInPause += std::max<std::int64_t>(0, now - m_lastPauseTime);
        m_lastPauseTime = 0;
    }
}

std::optional<GameSettings> GameSettingsInterface::GetGameSettings() {
    return MakeBuiltInGameSettings();
}

} // namespace TQGameSettings
