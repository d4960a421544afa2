#pragma once
// All of the game's sound goes through the one audio manager the service layer owns (Trellis::Audio,
// reached by game code through the Corvane facade). It keeps one channel per group of the authored
// mixer, in the mixer's order (master 0, music 1, effects 2), and the player's music and effects
// switches, which it expresses by moving the mixer to one of four snapshots. Adverts mute everything
// while they show.
//
// Before Initialise the manager has no channels and plays nothing; the switches still read and save.
#include "engine/core/Component.h"
#include "game/util/audio/AudioClipReference.h"
#include "game/util/math/RandomSource.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class AudioMixer;
class AudioSource;
struct AudioMixerSnapshot;
} // namespace engine

namespace TQAudio {

class AudioChannel;
class AudioSoundList;

class AudioManager {
public:
    using Callback = std::function<void()>;

    static constexpr int CHANNEL_ONESHOT = -1;
    static constexpr int CHANNEL_MASTER = 0;
    static constexpr int CHANNEL_MUSIC = 1;
    static constexpr int CHANNEL_SFX = 2;
    static constexpr const char* MUSIC_ANALYTICS_EVENT = "Audio Music";
    static constexpr const char* SFX_ANALYTICS_EVENT = "Audio SFX";

    // Where the mixer, its snapshots and the sound list come from (an authored asset in the game).
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual engine::AudioMixer* GetAudioMixer() = 0;
        virtual const engine::AudioMixerSnapshot* GetAllSnapshot() = 0;
        virtual const engine::AudioMixerSnapshot* GetNoneSnapshot() = 0;
        virtual const engine::AudioMixerSnapshot* GetMusicSnapshot() = 0;
        virtual const engine::AudioMixerSnapshot* GetSFXSnapshot() = 0;
        virtual const AudioSoundList* GetAudioSoundList() = 0;
    };

    // Creates a channel object per mixer group in the current world, reads the switches and selects
    // the snapshot. Without a delegate nothing happens.
    void Initialise(IDelegate* del);
    bool IsInitialised() const { return m_delegate != nullptr; }

    // A valid channel plays the clip on it; any other number plays it once outside the channels.
    void Play(const AudioClipReference& clipRef, int channel = CHANNEL_MASTER, std::uint64_t delay = 0,
              bool force = true, bool looping = false, Callback callback = {}, float pitch = 1.0f);
    // As Play, overlapping; outside the channels the clip's own volume is not applied.
    void PlayOneShot(const AudioClipReference& clip, int channel = CHANNEL_ONESHOT, float volume = 1.0f,
                     float pitch = 1.0f);
    // One of `clips`, chosen uniformly.
    void PlayRandomOneShot(const std::vector<AudioClipReference>& clips, int channel, float volume,
                           float pitch);
    void Stop(int channel = CHANNEL_MASTER);
    // At once when `time` <= 0; otherwise linearly over `time` game seconds, replacing a running change.
    void SetChannelVolumeInTime(int channel, float volume, float time);
    void PauseChannel(int channel = CHANNEL_MASTER, float time = 0.0f);
    void UnpauseChannel(int channel = CHANNEL_MASTER, float time = 0.0f);
    void SetLooping(int channel, bool looping);
    // Null for a channel that does not exist.
    AudioChannel* GetChannel(int channel) const;
    engine::AudioSource* GetAudioSourceForChannel(int channel) const;
    int GetChannelCount() const { return static_cast<int>(m_channels.size()); }

    bool MusicEnabled() const { return m_musicEnabled; }
    bool SFXEnabled() const { return m_sfxEnabled; }
    // Stores the switch, re-selects the snapshot, saves both switches and reports the toggle.
    void SetMusicEnabled(bool enabled);
    void SetSFXEnabled(bool enabled);
    // Reads both switches from the save store.
    void ReadSwitches();

    // Null before Initialise.
    const AudioSoundList* GetAudioSoundList() const;

    void MuteForAds();
    void HandleAdStartedShow() { MuteForAds(); }
    void HandleAdShown() { SelectSnapshot(); }
    void HandleAdFailedShow() { SelectSnapshot(); }

    // The snapshot for the switches: both on all, music only music, effects only effects, none none.
    void SelectSnapshot();

private:
    void SaveSwitches(const char* analyticsEvent, bool value);
    static engine::Routine VolumeRoutine(engine::Handle<engine::AudioSource> source, float volume,
                                         float time);

    IDelegate* m_delegate = nullptr;
    std::vector<engine::Handle<AudioChannel>> m_channels;
    std::vector<engine::RoutineHandle> m_volumeRoutines; // one per channel
    bool m_sfxEnabled = true;
    bool m_musicEnabled = true;
    TQCore::SeededRandom m_random{0x5EED};
};

} // namespace TQAudio
