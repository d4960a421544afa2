/*
 * Drives one sound source and runs up to two routines beside it: m_endWait, which calls back after
 * a clip's length, and m_pauseFn, which fades the volume. Init must come first, since without a
 * source the playing and pausing methods start nothing. Starting a new wait or fade stops the one
 * before it, and each routine clears its own handle when it is done.
 */
#include "game/util/audio/AudioChannel.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "game/util/audio/AudioClipReference.h"

#include <cmath>

namespace TQAudio {

WC_REGISTER_COMPONENT(AudioChannel);

namespace {
// Fade times smaller than this act within the call; a fade would make its first change a frame
// later.
constexpr float NO_TIME = 1e-4f;
}

void AudioChannel::Init(engine::AudioMixerGroup* mixerGroup) {
    m_audioMixerGroup = mixerGroup;
    engine::AudioSource* source = GetComponent<engine::AudioSource>();
    if (!source) {
        source = GetGameObject()->AddComponent<engine::AudioSource>();
    }
    source->SetOutputGroup(mixerGroup);
    m_audioSource = source;
}

void AudioChannel::Play(const AudioClipReference& clip, std::uint64_t delay, bool force, bool looping,
                        Callback callback, float pitch) {
    engine::AudioSource* source = m_audioSource.Get();
    if (!clip.HasSound() || !source) {
        return;
    }
    // An unforced Play on a busy channel changes nothing, so the running clip keeps its callback.
    if (source->IsPlaying() && !force) {
        return;
    }
    source->SetClip(clip.audioClip);
    source->SetPitch(pitch);
    m_callback = std::move(callback);
    // A clip volume of 0.5 on a base volume of 0.8 plays at 0.4.
    source->SetVolume(clip.volume * m_baseVolume);
    source->SetLoop(looping);
    // One end wait per channel: a replaced clip must not call back early.
    if (m_endWait) {
        StopRoutine(m_endWait);
    }
    m_endWait = StartRoutine(EndWait(clip.audioClip->GetLength()));
    source->Play(delay);
}

engine::Routine AudioChannel::EndWait(float seconds) {
    co_await engine::WaitSeconds{seconds};
    // Cleared before the callback, which may call Play; that would otherwise try to stop the
    // routine it is running in. The callback is copied for the same reason, as Play replaces
    // m_callback.
    m_endWait = {};
    if (Callback callback = m_callback) {
        callback();
    }
}

void AudioChannel::PlayOneShot(const AudioClipReference& clip, float volume, float pitch) {
    engine::AudioSource* source = m_audioSource.Get();
    if (!clip.HasSound() || !source) {
        return;
    }
    // The base volume plays no part in this product, and no end wait is started.
    source->PlayOneShot(clip.audioClip, clip.volume * volume);
    source->SetPitch(pitch);
}

void AudioChannel::Stop() {
    if (m_endWait) {
        StopRoutine(m_endWait);
        m_endWait = {};
    }
    if (engine::AudioSource* source = m_audioSource.Get()) {
        source->Stop();
    }
}

// Pause and Unpause both call this first, so two fades do not write the volume against each other.
void AudioChannel::StopFade() {
    if (m_pauseFn) {
        StopRoutine(m_pauseFn);
        m_pauseFn = {};
    }
}

void AudioChannel::Pause(float time) {
    m_channelPaused = true;
    StopFade();
    engine::AudioSource* source = m_audioSource.Get();
    if (!source) {
        return;
    }
    if (std::abs(time) < NO_TIME) {
        source->Pause();
    } else {
        m_pauseFn = StartRoutine(Fade(0.0f, time));
    }
}

void AudioChannel::Unpause(float time) {
    m_channelPaused = false;
    StopFade();
    engine::AudioSource* source = m_audioSource.Get();
    if (!source) {
        return;
    }
    // Resumed first, whatever the fade: a channel paused at once has a volume above 0 to fade from.
    source->UnPause();
    if (std::abs(time) < NO_TIME) {
        source->SetVolume(m_baseVolume);
    } else {
        m_pauseFn = StartRoutine(Fade(m_baseVolume, time));
    }
}

engine::Routine AudioChannel::Fade(float target, float time) {
    engine::Handle<engine::AudioSource> handle = m_audioSource;
    engine::AudioSource* source = handle.Get();
    const float start = source ? source->GetVolume() : 0.0f;
    if (source && start <= 0 && target > 0) {
        source->UnPause();
    }
    float elapsed = 0;
    while (true) {
        co_await engine::NextFrame{};
        // Fetched again after each wait, because the source may have been destroyed between
        // frames.
        source = handle.Get();
        if (!source) {
            break;
        }
        elapsed += engine::Time::DeltaTime();
        if (elapsed >= time) {
            source->SetVolume(target);
            if (target <= 0) {
                source->Pause();
            }
            break;
        }
        // Fading from 0.8 to 0 over 2 seconds gives 0.6 after half a second. The test above sets
        // the exact target at the end, so a long frame cannot overshoot it.
        source->SetVolume(start + (target - start) * (elapsed / time));
    }
    m_pauseFn = {};
}

engine::AudioSource* AudioChannel::GetAudioSource() const {
    return m_audioSource.Get();
}

engine::AudioMixerGroup* AudioChannel::GetAudioMixerGroup() const {
    return m_audioMixerGroup.Get();
}

void AudioChannel::SetLooping(bool looping) {
    if (engine::AudioSource* source = m_audioSource.Get()) {
        source->SetLoop(looping);
    }
}

} // namespace TQAudio
