/*
 * Plays one clip through an OpenAL source that is claimed on first use, and passes one-shots on to
 * the audio system. Play loads a static clip as one whole buffer, while a streamed clip cycles
 * through a small set of buffers that Tick refills. Tick must therefore run regularly: it also
 * starts delayed sounds and applies mixer fades. A zero m_source means nothing is attached, and
 * m_startAt below zero means no start is pending. ResetPlayback empties the source but keeps it
 * for the next Play; Detach gives it back.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

namespace engine {

WC_REGISTER_COMPONENT(AudioSource);

AudioSource::~AudioSource() {
    // Harmless after OnDestroy: a second Detach finds no system and returns.
    Detach();
}

void AudioSource::Fields(FieldSet& f) {
    AudioClip* clip = m_clip.Get();
    f.Field("m_clip", clip);
    m_clip = clip;
    f.Field("m_volume", m_volume);
    f.Field("m_pitch", m_pitch);
    f.Field("m_loop", m_loop);
    // Loaded values go through the setters so that they are clamped like any others.
    SetVolume(m_volume);
    SetPitch(m_pitch);
}

void AudioSource::OnDisable() {
    // Its one-shots play on, as they do when the source is destroyed.
    ResetPlayback();
    m_paused = false;
}

void AudioSource::OnDestroy() {
    // One-shots of this source play on to their end; only its own clip stops.
    Detach();
}

AudioClip* AudioSource::GetClip() const {
    return m_clip.Get();
}

void AudioSource::SetClip(AudioClip* clip) {
    if (clip != m_clip.Get()) {
        // The old clip stops; one-shots are not the clip's and play on.
        ResetPlayback();
        m_paused = false;
        m_clip = clip;
    }
}

void AudioSource::SetVolume(float volume) {
    m_volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    ApplyGain();
}

void AudioSource::SetPitch(float pitch) {
    // Held above zero; a value that isn't finite means normal speed.
    m_pitch = std::isfinite(pitch) ? std::clamp(pitch, 0.05f, 4.0f) : 1.0f;
    if (m_source != 0) {
        alSourcef(m_source, AL_PITCH, m_pitch);
    }
}

void AudioSource::SetLoop(bool loop) {
    m_loop = loop;
    // Streams loop as they are read, so OpenAL's own looping stays off for them.
    if (m_source != 0 && !m_streaming) {
        alSourcei(m_source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }
}

AudioMixerGroup* AudioSource::GetOutputGroup() const {
    return m_group.Get();
}

void AudioSource::SetOutputGroup(AudioMixerGroup* group) {
    m_group = group;
    ApplyGain();
}

// Claims the OpenAL source if there is none yet. Failure leaves the object unattached, so the next
// Play or one-shot tries again.
bool AudioSource::Attach() {
    if (m_source != 0) {
        return true;
    }
    AudioSystem* system = AudioSystem::Current();
    if (!system || !system->IsOpen()) {
        return false;
    }
    m_source = system->CreateSource();
    if (m_source == 0) {
        return false;
    }
    m_system = system;
    system->Register(this);
    // No real gain is negative, so the next ApplyGain is sure to write to the new source.
    m_appliedGain = -1;
    alSourcef(m_source, AL_PITCH, m_pitch);
    return true;
}

void AudioSource::Detach() {
    if (!m_system) {
        return;
    }
    if (m_streamBuffers[0] != 0) {
        alSourceStop(m_source);
        // Empties the queue first, because OpenAL refuses to delete buffers that a source still
        // uses. Buffers of static clips come from the system and aren't deleted here.
        alSourcei(m_source, AL_BUFFER, 0);
        alDeleteBuffers(STREAM_BUFFERS, m_streamBuffers);
        std::fill(std::begin(m_streamBuffers), std::end(m_streamBuffers), 0u);
    }
    m_system->DeleteSource(m_source);
    m_system->Unregister(this);
    m_system = nullptr;
    m_source = 0;
    m_stream.reset();
    m_streaming = false;
    m_startAt = -1;
}

void AudioSource::ApplyGain() {
    if (m_source == 0) {
        return;
    }
    const float gain = std::clamp(m_volume * AudioMixer::EffectiveGain(m_group.Get()), 0.0f, 1.0f);
    // Tick comes here at every call, so OpenAL is only told when the gain has changed.
    if (gain != m_appliedGain) {
        m_appliedGain = gain;
        alSourcef(m_source, AL_GAIN, gain);
    }
}

void AudioSource::ResetPlayback() {
    if (m_source == 0) {
        return;
    }
    alSourceStop(m_source);
    // Lets go of a static buffer or the whole stream queue at once, which OpenAL allows only on a
    // stopped source.
    alSourcei(m_source, AL_BUFFER, 0);
    m_stream.reset();
    m_streaming = false;
    m_streamEnded = false;
    m_startAt = -1;
}

// Expects a buffer that isn't in the queue. A short read marks the end of the stream: with one and
// a half chunks left, the first buffer is filled, the second half filled, and the third stays out
// of the queue.
void AudioSource::FillStream(unsigned buffer) {
    int16_t samples[STREAM_CHUNK];
    size_t count = 0;
    if (m_stream && !m_streamEnded) {
        count = m_stream->Read(samples, STREAM_CHUNK, m_loop);
        m_streamEnded = count < static_cast<size_t>(STREAM_CHUNK);
    }
    if (count > 0) {
        alBufferData(buffer, AL_FORMAT_MONO16, samples, static_cast<ALsizei>(count * sizeof(int16_t)),
                     AudioClip::SAMPLE_RATE);
        alSourceQueueBuffers(m_source, 1, &buffer);
    }
}

void AudioSource::Play(uint64_t delaySamples) {
    AudioClip* clip = m_clip.Get();
    if (!clip || !IsActiveAndEnabled() || !Attach()) {
        return;
    }
    // Playing again restarts the clip from its beginning.
    ResetPlayback();
    m_paused = false;
    if (clip->IsStreamed()) {
        if (m_streamBuffers[0] == 0) {
            alGenBuffers(STREAM_BUFFERS, m_streamBuffers);
        }
        m_stream = clip->OpenStream();
        // An earlier static clip may have left looping on, and a looping source doesn't report its
        // buffers as processed, so none would be refilled.
        alSourcei(m_source, AL_LOOPING, AL_FALSE);
        for (unsigned buffer : m_streamBuffers) {
            FillStream(buffer);
        }
        m_streaming = true;
        // Makes the next Tick look at the queue at once.
        m_nextStreamCheck = 0;
    } else {
        const unsigned buffer = m_system->BufferFor(clip);
        if (buffer == 0) {
            return;
        }
        alSourcei(m_source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(m_source, AL_LOOPING, m_loop ? AL_TRUE : AL_FALSE);
    }
    ApplyGain();
    if (delaySamples == 0) {
        StartNow();
    } else {
        // A delay of 22050 samples is 0.5 s; the sound starts in the first Tick at or after that
        // time.
        m_startAt = Time::RealtimeAsDouble() + static_cast<double>(delaySamples) / AudioClip::SAMPLE_RATE;
    }
}

void AudioSource::StartNow() {
    m_startAt = -1;
    alSourcePlay(m_source);
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    if (!clip || !IsActiveAndEnabled() || !Attach()) {
        return;
    }
    // Leaves the source's own clip alone; Attach above was needed to have m_system.
    m_system->PlayOneShot(this, clip, std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 0.0f,
                          m_pitch, m_group.Get());
}

void AudioSource::PlayClipOnce(AudioClip* clip, float volume, AudioMixerGroup* group) {
    AudioSystem* system = AudioSystem::Current();
    if (clip && system && system->IsOpen()) {
        system->PlayOneShot(nullptr, clip, std::isfinite(volume) ? std::max(0.0f, volume) : 0.0f, 1.0f,
                            group);
    }
}

void AudioSource::Stop() {
    m_paused = false;
    if (m_source == 0) {
        return;
    }
    ResetPlayback();
    // Unlike disabling the component, an explicit stop ends its one-shots too.
    m_system->StopOneShots(this);
}

void AudioSource::Pause() {
    if (m_paused) {
        return;
    }
    m_paused = true;
    if (m_source != 0) {
        alSourcePause(m_source);
        m_system->SetOneShotsPaused(this, true);
    }
}

void AudioSource::UnPause() {
    if (!m_paused) {
        return;
    }
    m_paused = false;
    if (m_source == 0) {
        return;
    }
    ALint state = AL_STOPPED;
    alGetSourcei(m_source, AL_SOURCE_STATE, &state);
    // Only a sound that was really paused resumes; one that had ended stays stopped, and a pending
    // start is left to Tick.
    if (state == AL_PAUSED && m_startAt < 0) {
        alSourcePlay(m_source);
    }
    m_system->SetOneShotsPaused(this, false);
}

bool AudioSource::IsPlaying() const {
    if (m_source == 0 || m_paused) {
        return false;
    }
    // A waiting start counts as playing. So does a stream whose queue has briefly run dry, until
    // Tick finds it empty for good.
    if (m_startAt >= 0 || m_streaming) {
        return true;
    }
    ALint state = AL_STOPPED;
    alGetSourcei(m_source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void AudioSource::Tick(double now) {
    // Comes before the pause check, so the gain follows the mixer during a pause too.
    ApplyGain();
    if (m_paused) {
        return;
    }
    if (m_startAt >= 0 && now >= m_startAt) {
        StartNow();
    }
    if (!m_streaming || now < m_nextStreamCheck) {
        return;
    }
    // A buffer lasts 0.19 s: looking four times as often keeps the queue full without asking OpenAL
    // every frame.
    m_nextStreamCheck = now + static_cast<double>(STREAM_CHUNK) / AudioClip::SAMPLE_RATE / 4.0;
    ALint processed = 0;
    alGetSourcei(m_source, AL_BUFFERS_PROCESSED, &processed);
    // Buffers come out oldest first and go back in at the end, which keeps the sound in order.
    // After the stream has ended they stay out and the queue shrinks to nothing.
    while (processed-- > 0) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(m_source, 1, &buffer);
        FillStream(buffer);
    }
    ALint queued = 0;
    ALint state = AL_STOPPED;
    alGetSourcei(m_source, AL_BUFFERS_QUEUED, &queued);
    alGetSourcei(m_source, AL_SOURCE_STATE, &state);
    if (queued == 0) {
        m_streaming = false; // played to its end
    } else if (state != AL_PLAYING && m_startAt < 0) {
        // Ran dry while the frame was late: carry on from the refilled queue.
        alSourcePlay(m_source);
    }
}

} // namespace engine
