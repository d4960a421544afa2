#pragma once
// One playback channel of the audio manager, on its own persistent object with a sound source routed
// to one mixer group. A channel plays one clip at a time (a forced Play replaces it) plus any number of
// one-shots. After each Play it waits the clip's length in game time and then calls that Play's
// callback; the next Play or a Stop cancels the wait. Pause and Unpause may fade over game seconds.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <functional>

namespace engine {
class AudioMixerGroup;
class AudioSource;
class Routine;
} // namespace engine

namespace TQAudio {

struct AudioClipReference;

class AudioChannel : public engine::Component {
    WC_TYPE_NAME(AudioChannel)
public:
    using Callback = std::function<void()>;

    // Adds the sound source on this object and routes it to the group.
    void Init(engine::AudioMixerGroup* mixerGroup);

    // `delay` counts output samples.
    void Play(const AudioClipReference& clip, std::uint64_t delay = 0, bool force = true,
              bool looping = false, Callback callback = {}, float pitch = 1.0f);
    void PlayOneShot(const AudioClipReference& clip, float volume = 1.0f, float pitch = 1.0f);
    void Stop();
    void Pause(float time = 0.0f);
    void Unpause(float time = 0.0f);

    // The base volume: what the next Play multiplies the clip's volume by.
    void SetVolume(float volume = 1.0f) { m_baseVolume = volume; }
    float GetVolume() const { return m_baseVolume; }
    bool GetChannelPaused() const { return m_channelPaused; }
    void SetLooping(bool looping);
    engine::AudioSource* GetAudioSource() const;
    engine::AudioMixerGroup* GetAudioMixerGroup() const;

private:
    engine::Routine EndWait(float seconds);
    engine::Routine Fade(float target, float time);
    void StopFade();

    float m_baseVolume = 1.0f;
    engine::Handle<engine::AudioSource> m_audioSource;
    Callback m_callback;
    engine::Handle<engine::AudioMixerGroup> m_audioMixerGroup;
    bool m_channelPaused = false;
    engine::RoutineHandle m_pauseFn;
    engine::RoutineHandle m_endWait;
};

} // namespace TQAudio
