#pragma once

#include "game/persistence/settings/GameSettings.h"

#include <cstdint>
#include <optional>
#include <string>

namespace TQGameSettings {

// Holds the current settings record and hands it out.
class GameSettingsManager {
public:
    static constexpr std::int64_t GAME_SETTINGS_REQUEST_CACHE_TIME = 540000;
    static constexpr std::int64_t GAME_SETTINGS_REQUEST_DELAY = 600000;

    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual std::optional<GameSettings> GetGameSettings() = 0;
    };

    // Takes the provider's record, or a default-constructed one when there is none.
    void Initialise(IDelegate* del);

    // Applies a settings file over the record. A missing file is fine unless `mustExist`; a malformed
    // file or bad fields give one log line and leave the affected values as they were.
    void LoadOverrides(const std::string& path, bool mustExist);

    const GameSettings& GetGameSettings() const { return m_gameSettings; }
    bool HasSettings() const { return m_hasSettings; }
    void InvalidateSettings();
    void DoOnApplicationPause(bool isPaused);
    std::int64_t GetTotalTimeInPause() const { return m_totalTimeInPause; }

private:
    GameSettings m_gameSettings;
    std::int64_t m_lastGameSettingsRequestTime = 0;
    bool m_requestSent = false;
    bool m_hasSettings = false;
    IDelegate* m_delegate = nullptr;
    std::int64_t m_totalTimeInPause = 0;
    std::int64_t m_lastPauseTime = 0;
};

// The provider backed by the game's built-in record.
class GameSettingsInterface : public GameSettingsManager::IDelegate {
public:
    std::optional<GameSettings> GetGameSettings() override;
};

} // namespace TQGameSettings
