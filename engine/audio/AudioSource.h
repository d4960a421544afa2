#pragma once
// Plays a clip on its object: play (after a delay), pause, resume, stop, volume, pitch and loop, and
// any number of overlapping one-shots. Every sound plays into the source's mixer group. One-shots
// follow the source's volume, pitch and pause while it lives and play to their end when it goes. A
// source that is switched off, or on an inactive object, does not start; switching it off stops its
// clip. Stop silences the clip and the one-shots.
//
// Authored fields: "m_clip" (a clip asset), "m_volume", "m_pitch", "m_loop".
#include "engine/core/Component.h"

#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;
class AudioMixerGroup;
class AudioSystem;
class IAudioStream;

class AudioSource final : public Component {
    WC_TYPE_NAME(AudioSource)
public:
    static constexpr int STREAM_BUFFERS = 4;
    static constexpr int STREAM_CHUNK = 8192; // samples per buffer, about 0.19 s

    AudioSource() = default;
    ~AudioSource() override;
    void Fields(FieldSet& f) override;
    void OnDisable() override;
    void OnDestroy() override;

    AudioClip* GetClip() const;
    void SetClip(AudioClip* clip);
    float GetVolume() const { return m_volume; }
    // 0..1.
    void SetVolume(float volume);
    float GetPitch() const { return m_pitch; }
    // Speed and pitch together, 1 = as made; held to 0.05..4.
    void SetPitch(float pitch);
    bool GetLoop() const { return m_loop; }
    void SetLoop(bool loop);
    AudioMixerGroup* GetOutputGroup() const;
    void SetOutputGroup(AudioMixerGroup* group);

    // Starts the clip from its beginning after `delaySamples` output samples (44100 a second).
    void Play(uint64_t delaySamples = 0);
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();
    // Started (or waiting out its delay) and neither paused nor finished.
    bool IsPlaying() const;
    bool IsPaused() const { return m_paused; }

    // Plays a clip once, belonging to no source.
    static void PlayClipOnce(AudioClip* clip, float volume = 1.0f, AudioMixerGroup* group = nullptr);

private:
    friend class AudioSystem;
    // Each frame, from the system.
    void Tick(double now);
    // The system is going: forget everything of it.
    void Detach();
    bool Attach();
    void ApplyGain();
    void ResetPlayback();
    void FillStream(unsigned buffer);
    void StartNow();

    Handle<AudioClip> m_clip;
    Handle<AudioMixerGroup> m_group;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    bool m_loop = false;

    AudioSystem* m_system = nullptr;
    unsigned m_source = 0;
    unsigned m_streamBuffers[STREAM_BUFFERS] = {};
    std::unique_ptr<IAudioStream> m_stream;
    bool m_streaming = false;   // a stream is queued and should keep sounding
    bool m_streamEnded = false; // the stream gave its last sample
    double m_startAt = -1;      // real time of a delayed start
    double m_nextStreamCheck = 0;
    bool m_paused = false;
    float m_appliedGain = -1;
};

} // namespace engine
