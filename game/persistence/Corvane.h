#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TQGameSettings {
struct GameSettings;
}

// The game's one way into the service layer: the save store, remote settings, play counting,
// analytics counters and adverts. Before Init (or after Shutdown) reads answer their defaults and
// writes do nothing.
//
// Values are addressed by bucket key + sub key, joined with no separator; an empty sub key is the
// bucket key alone. Only bucket keys some bucket registered are kept (SaveKeyRegistry). Writes stay in
// memory until Save.
class Corvane {
public:
    using Action = std::function<void()>;

    // Starts the service layer: data folder (`dataDir`, or the default), store load and key migration,
    // progress counters, settings (`settingsPath`, or "settings.json" in the data folder). False when
    // another game holds the data folder; InitError says so.
    static bool Init(const std::string& dataDir = std::string(),
                     const std::string& settingsPath = std::string());
    static const std::string& InitError();
    // Flushes and stops.
    static void Shutdown();
    // Stops without flushing, as a killed process would; for tests.
    static void ResetForTests();
    static bool IsReady();

    static std::int32_t GetInt(std::string_view bucketKey, std::int32_t defaultValue,
                               std::string_view subKey = {});
    static void SetInt(std::string_view bucketKey, std::int32_t value, std::string_view subKey = {});
    static std::int32_t IncrementAndSetInt(std::string_view bucketKey, std::int32_t defaultValue,
                                           std::string_view subKey, std::int32_t increment);
    static float GetFloat(std::string_view bucketKey, float defaultValue, std::string_view subKey = {});
    // NaN and infinities are refused and the stored value stays.
    static void SetFloat(std::string_view bucketKey, float value, std::string_view subKey = {});
    static bool GetBool(std::string_view bucketKey, bool defaultValue, std::string_view subKey = {});
    static void SetBool(std::string_view bucketKey, bool value, std::string_view subKey = {});
    static std::int64_t GetLong(std::string_view bucketKey, std::int64_t defaultValue,
                                std::string_view subKey = {});
    static void SetLong(std::string_view bucketKey, std::int64_t value, std::string_view subKey = {});
    static std::string GetString(std::string_view bucketKey, std::string_view defaultValue,
                                 std::string_view subKey = {});
    static void SetString(std::string_view bucketKey, std::string value, std::string_view subKey = {});

    // Lists and dictionaries: defined in CorvaneCollections.h, include it where they are used. Stored as
    // {"savedList":[...]} and {"key":[...],"value":[...]}; unreadable text reads as empty.
    template <class T>
    static std::vector<T> GetList(std::string_view bucketKey, std::string_view subKey = {});
    template <class T>
    static void SetList(std::string_view bucketKey, const std::vector<T>& value,
                        std::string_view subKey = {});
    template <class K, class V>
    static std::map<K, V> GetDictionary(std::string_view bucketKey, std::string_view subKey = {});
    template <class K, class V>
    static void SetDictionary(std::string_view bucketKey, const std::map<K, V>& value,
                              std::string_view subKey = {});

    // The text under the full key, without the plain-preference fallback of GetString.
    static std::optional<std::string> GetStoredText(std::string_view bucketKey, std::string_view subKey = {});
    static void DeleteKey(std::string_view bucketKey, std::string_view subKey = {});

    // Flushes in the background: the changed buckets go to the writer thread and the call returns at
    // once. False without a service layer, or when the last write did not reach the disk (the changes
    // stay pending and the next flush writes them).
    static bool Save();
    // Flushes and waits until everything saved so far is on disk; true when it is. For the moments that
    // report success to the player: stage completion and quit.
    static bool SaveAndWait();
    // The app calls these from its pause and quit handling; both flush, quit waits for the disk.
    static void OnApplicationPause(bool paused);
    static void OnApplicationQuit();

    // The current record; the built-in one before Init.
    static const TQGameSettings::GameSettings& GetGameSettings();
    static bool CheckCanPlay(const Action& closeCallback);
    static bool IsInAirplaneMode();
    static void RecordNewPlay();
    static void IncreaseRewardAdOfferedCount();

    static bool CanShowRewardAd(const std::string& placement);
    static bool CanShowInterstitialAd(const std::string& placement);
    // `success` runs inside the call; `fail` never does.
    static void ShowRewardAd(const std::string& location, const Action& success, const Action& fail);
    static void ShowInterstitialAd(const std::string& location, const Action& finished);
};
