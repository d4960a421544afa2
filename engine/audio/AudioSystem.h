#pragma once
// The sound output. Opens an OpenAL device and context; at the end of every frame it starts delayed
// sounds, tops up streams, applies each sound's volume through its mixer group, and frees one-shots
// that have finished. Sound runs in real time whatever the game's time scale. Without an open device
// every source stays silent and plays nothing; the game runs the same.
//
// Usage: AudioSystem audio(AudioSystem::Output::DEVICE); world.AddSystem(&audio);
// The newest one is Current() until it goes.
#include "engine/core/World.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class AudioClip;
class AudioMixerGroup;
class AudioSource;

class AudioSystem final : public ISystem {
public:
    enum class Output {
        // OpenAL's own choice of back end; ALSOFT_DRIVERS and the OpenAL configuration decide (the
        // "wave" back end writes what is heard to a file).
        DEVICE,
        // OpenAL's null back end: everything plays and nothing is heard, no sound card needed. It can
        // only be chosen before the process first touches OpenAL.
        SILENT,
    };
    // Overlapping one-shots at most; a further one takes the place of the oldest.
    static constexpr int MAX_ONE_SHOTS = 32;

    explicit AudioSystem(Output output);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    static AudioSystem* Current();

    bool IsOpen() const;
    // The device's name, empty when none opened.
    const std::string& GetDeviceName() const;
    // Holds every sound where it is (the window lost focus) and lets them go on.
    void SetPaused(bool paused);
    bool IsPaused() const { return m_paused; }

    void OnFrameEnd() override;

    // One-shots still sounding.
    int GetPlayingOneShotCount() const;

private:
    friend class AudioSource;
    struct Impl;

    // For sources: an OpenAL source of their own (0 when there is none to be had), its release, the
    // buffer holding a static clip (0 for silence), and overlapping one-shots.
    unsigned CreateSource();
    void DeleteSource(unsigned source);
    unsigned BufferFor(AudioClip* clip);
    void Register(AudioSource* source);
    void Unregister(AudioSource* source);
    void PlayOneShot(AudioSource* owner, AudioClip* clip, float volumeScale, float pitch,
                     AudioMixerGroup* group);
    void SetOneShotsPaused(const AudioSource* owner, bool paused);
    void StopOneShots(const AudioSource* owner);

    void UpdateOneShots(double now);

    std::unique_ptr<Impl> m_impl;
    AudioSystem* m_previous = nullptr;
    bool m_paused = false;
};

} // namespace engine
