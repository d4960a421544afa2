#pragma once

#include "engine/core/Component.h"
#include "game/util/haptics/HapticType.h"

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
namespace TQAudio {
struct AudioClipReference;
class AudioChannel;
class AudioSoundList;
} // namespace TQAudio

// The game's one way into the service layer: the save store, remote settings, play counting,
// analytics counters, adverts, sound and haptics. Before Init (or after Shutdown) reads answer their
// defaults and writes do nothing.
// A static facade on purpose: every saved component reads and writes its values from wherever it
// is, and keeping all of them behind one door lets the service layer behind it (Trellis) be started,
// stopped and swapped (tests start it on a temporary folder) without any caller knowing.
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

    // Runs `action` once after `delay` seconds of game time, on the shared routine runner (so it
    // outlives its caller); the handle stops it. A null handle when there is no world.
    static engine::RoutineHandle Invoke(Action action, float delay);
    // Waits `delay`, then runs `action` and waits `repeatRate` again and again: `repetitions` runs,
    // or without end for 0. (1, 2, 3) runs at 1 s, 3 s and 5 s and ends at 7 s.
    static engine::RoutineHandle InvokeRepeating(Action action, float delay, float repeatRate,
                                                 int repetitions);

    static bool CanShowRewardAd(const std::string& placement);
    static bool CanShowInterstitialAd(const std::string& placement);
    // Exactly one of the two runs, inside the call: `fail` only while rewarded adverts are unavailable.
    static void ShowRewardAd(const std::string& location, const Action& success, const Action& fail);
    static void ShowInterstitialAd(const std::string& location, const Action& finished);

    // Sound, through the service layer's audio manager; nothing plays while it is not running.
    // Channels: 0 master, 1 music, 2 effects; any other number plays the clip once outside them.
    // `delay` counts output samples (44100 a second). `callback` runs when the clip's length has
    // passed in game time, unless the channel plays something else or stops first.
    static void PlaySFX(const TQAudio::AudioClipReference& clipRef, std::uint64_t delay = 0,
                        bool force = true, bool looping = false, const Action& callback = {}, int channel = 2,
                        float pitch = 1.0f);
    static void PlayMusic(const TQAudio::AudioClipReference& clipRef, std::uint64_t delay = 0,
                          bool force = true, bool looping = false, const Action& callback = {},
                          int channel = 1, float pitch = 1.0f);
    // Overlapping plays of short clips on a channel (ticks, coins): each runs to its end.
    static void PlayOneShotSFX(const TQAudio::AudioClipReference& clip, float volume = 1.0f, int channel = 2,
                               float pitch = 1.0f);
    static void PlayRandomOneShotSFX(const std::vector<TQAudio::AudioClipReference>& clips,
                                     float volume = 1.0f, int channel = 2, float pitch = 1.0f);
    static void StopSFX(int channel = 2);
    // Null for a channel that does not exist.
    static TQAudio::AudioChannel* GetChannel(int channel);
    static void SetChannelVolume(int channel, float volume);
    // Linearly over `time` seconds of game time; a newer call on the channel replaces a running one.
    static void SetChannelVolumeInTime(int channel, float volume, float time);
    // The authored sound list; an empty one while audio is not running, so its entries play nothing.
    static const TQAudio::AudioSoundList& GetAudioSoundList();

    // Haptics, when the player has them on and the device can (a gamepad with rumble on the desktop).
    static void TriggerHaptics(TQHaptics::Haptics::HapticType type);
    // `hapticBurstAmount` pulses with gaps drawn from [0, timeBetweenHapticsBurst); `onComplete` runs
    // after the last gap, also when haptics are off.
    static void
    TriggerHapticsBurst(int hapticBurstAmount = 15, float timeBetweenHapticsBurst = 0.1f,
                        TQHaptics::Haptics::HapticType hapticType = TQHaptics::Haptics::HapticType::MEDIUM,
                        bool useRealTime = false, const Action& onComplete = {});
};
