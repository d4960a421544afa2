/*
 * Owns the OpenAL device and context and keeps two sets of sounds going: registered sources, which
 * run their own playback in Tick, and one-shots, which live in a pool here. BufferFor turns a clip
 * into an OpenAL buffer, PlayOneShot puts that buffer on a source, and OnFrameEnd takes the source
 * back once it has stopped. Impl holds the state these share. A null context means the system is
 * not open, and without a context no one-shot can come into being.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cstdlib>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {
// Head of a chain: a new system remembers the one it replaces in m_previous and puts it back if it
// is still current when it goes.
AudioSystem* g_current = nullptr;
} // namespace

struct AudioSystem::Impl {
    struct OneShot {
        ALuint source = 0;
        Handle<AudioSource> owner;
        Handle<AudioMixerGroup> group;
        float scale = 1.0f;
        float ownerVolume = 1.0f; // kept for when the owner is gone
        float appliedGain = -1.0f;
        float appliedPitch = -1.0f;
        bool held = false; // paused with its owner
        uint64_t order = 0;
        double checkAt = 0; // real time from which OpenAL is asked whether it has finished
    };

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::string deviceName;
    LPALCDEVICEPAUSESOFT pauseDevice = nullptr;
    LPALCDEVICERESUMESOFT resumeDevice = nullptr;
    // An entry may be 0, for a clip with no samples or one OpenAL refused, so that it is not tried
    // again. Entries stay until Close.
    std::unordered_map<uint64_t, ALuint> buffers; // by clip instance id
    std::vector<AudioSource*> sources;
    std::vector<OneShot> oneShots;
    // A source is created for a one-shot only when this is empty and fewer than MAX_ONE_SHOTS are
    // in the pool, so both lists together hold at most 32.
    std::vector<ALuint> spareSources; // finished one-shots' sources, kept for the next ones
    uint64_t nextOrder = 1;

    bool Open(Output output) {
        if (output == Output::SILENT) {
            // OpenAL reads its back end list once, the first time it is used in the process.
            setenv("ALSOFT_DRIVERS", "null", 1);
        }
        device = alcOpenDevice(nullptr);
        if (!device) {
            Log("audio: no sound device could be opened; playing without sound");
            return false;
        }
        context = alcCreateContext(device, nullptr);
        if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
            Log("audio: the sound device refused a context; playing without sound");
            Close();
            return false;
        }
        if (const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER)) {
            deviceName = name;
        }
        if (alcIsExtensionPresent(device, "ALC_SOFT_pause_device")) {
            pauseDevice =
                reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(device, "alcDevicePauseSOFT"));
            resumeDevice =
                reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(device, "alcDeviceResumeSOFT"));
        }
        alListenerf(AL_GAIN, 1.0f);
        return true;
    }

    // The order matters: sources go before the buffers they may still hold, as OpenAL refuses to
    // delete a buffer in use, and the context goes before its device. Clearing the pointers makes
    // a second call do nothing and IsOpen false.
    void Close() {
        if (context) {
            for (OneShot& s : oneShots) {
                alDeleteSources(1, &s.source);
            }
            oneShots.clear();
            for (ALuint source : spareSources) {
                alDeleteSources(1, &source);
            }
            spareSources.clear();
            for (auto& [id, buffer] : buffers) {
                alDeleteBuffers(1, &buffer);
            }
            buffers.clear();
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
            context = nullptr;
        }
        if (device) {
            alcCloseDevice(device);
            device = nullptr;
        }
    }
};

AudioSystem::AudioSystem(Output output) : m_impl(std::make_unique<Impl>()), m_previous(g_current) {
    m_impl->Open(output);
    g_current = this;
}

AudioSystem::~AudioSystem() {
    // Sources that outlive the system forget their OpenAL objects, which go with the context.
    for (AudioSource* source : std::vector<AudioSource*>(m_impl->sources)) {
        source->Detach();
    }
    m_impl->Close();
    if (g_current == this) {
        g_current = m_previous;
    }
}

AudioSystem* AudioSystem::Current() {
    return g_current;
}

bool AudioSystem::IsOpen() const {
    return m_impl->context != nullptr;
}

const std::string& AudioSystem::GetDeviceName() const {
    return m_impl->deviceName;
}

// Separate from the pauses of single sources: where the extension exists the device stops as a
// whole and each source keeps its own state. Without an open device the call is dropped and
// IsPaused does not change.
void AudioSystem::SetPaused(bool paused) {
    if (paused == m_paused || !IsOpen()) {
        return;
    }
    m_paused = paused;
    if (m_impl->pauseDevice && m_impl->resumeDevice) {
        (paused ? m_impl->pauseDevice : m_impl->resumeDevice)(m_impl->device);
    } else {
        // Without the device pause, silence is the next best thing.
        alListenerf(AL_GAIN, paused ? 0.0f : 1.0f);
    }
}

unsigned AudioSystem::CreateSource() {
    if (!IsOpen()) {
        return 0;
    }
    // Clears any error left by an earlier call, since OpenAL keeps an error until it is read and
    // it would be taken for a failure here.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        return 0;
    }
    // Every sound is heard as if at the listener: the game has no positional sound.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    return source;
}

void AudioSystem::DeleteSource(unsigned source) {
    if (IsOpen() && source != 0) {
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
        alDeleteSources(1, &source);
    }
}

// Uploads a clip's samples the first time and answers from the map afterwards, so a later change
// to the samples would not be heard.
unsigned AudioSystem::BufferFor(AudioClip* clip) {
    if (!IsOpen() || !clip || clip->IsStreamed()) {
        return 0;
    }
    if (auto it = m_impl->buffers.find(clip->GetInstanceID()); it != m_impl->buffers.end()) {
        return it->second;
    }
    const std::vector<int16_t>& samples = clip->GetSamples();
    ALuint buffer = 0;
    if (!samples.empty()) {
        alGetError();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(int16_t)), AudioClip::SAMPLE_RATE);
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &buffer);
            buffer = 0;
        }
    }
    m_impl->buffers[clip->GetInstanceID()] = buffer;
    return buffer;
}

void AudioSystem::Register(AudioSource* source) {
    if (std::find(m_impl->sources.begin(), m_impl->sources.end(), source) == m_impl->sources.end()) {
        m_impl->sources.push_back(source);
    }
}

void AudioSystem::Unregister(AudioSource* source) {
    std::erase(m_impl->sources, source);
}

// Takes a source from the spares, or makes one, and starts it with volume and pitch already
// applied; UpdateOneShots follows the owner from then on. A streamed, empty or refused clip has no
// buffer and plays nothing.
void AudioSystem::PlayOneShot(AudioSource* owner, AudioClip* clip, float volumeScale, float pitch,
                              AudioMixerGroup* group) {
    const ALuint buffer = BufferFor(clip);
    if (buffer == 0) {
        return;
    }
    auto& shots = m_impl->oneShots;
    if (shots.size() >= static_cast<size_t>(MAX_ONE_SHOTS)) {
        auto oldest =
            std::min_element(shots.begin(), shots.end(), [](const Impl::OneShot& a, const Impl::OneShot& b) {
                return a.order < b.order;
            });
        // The oldest shot's source goes to the spares and is picked up again just below, so no
        // 33rd source is made.
        alSourceStop(oldest->source);
        m_impl->spareSources.push_back(oldest->source);
        shots.erase(oldest);
    }
    Impl::OneShot shot;
    if (!m_impl->spareSources.empty()) {
        shot.source = m_impl->spareSources.back();
        m_impl->spareSources.pop_back();
    } else {
        shot.source = CreateSource();
    }
    if (shot.source == 0) {
        return;
    }
    shot.owner = owner;
    shot.group = group;
    shot.scale = volumeScale;
    shot.ownerVolume = owner ? owner->GetVolume() : 1.0f;
    shot.order = m_impl->nextOrder++;
    alSourcei(shot.source, AL_BUFFER, static_cast<ALint>(buffer));
    shot.appliedPitch = std::clamp(pitch, 0.05f, 4.0f);
    alSourcef(shot.source, AL_PITCH, shot.appliedPitch);
    // A scale of 0.5, an owner at 0.8 and a group gain of 1 give 0.4; a product above 1 is held to
    // 1.
    shot.appliedGain =
        std::clamp(shot.scale * shot.ownerVolume * AudioMixer::EffectiveGain(group), 0.0f, 1.0f);
    alSourcef(shot.source, AL_GAIN, shot.appliedGain);
    alSourcePlay(shot.source);
    // OpenAL is asked about the end only once it is due, so a crowd of ticks costs little per frame.
    shot.checkAt = Time::RealtimeAsDouble() + clip->GetLength() / shot.appliedPitch;
    shots.push_back(std::move(shot));
}

void AudioSystem::SetOneShotsPaused(const AudioSource* owner, bool paused) {
    for (Impl::OneShot& s : m_impl->oneShots) {
        // Only shots whose state changes are touched, because alSourcePlay on a source already
        // playing would start it over, while a paused one goes on from where it was.
        if (s.owner.Get() == owner && s.held != paused) {
            s.held = paused;
            paused ? alSourcePause(s.source) : alSourcePlay(s.source);
        }
    }
}

void AudioSystem::StopOneShots(const AudioSource* owner) {
    for (Impl::OneShot& s : m_impl->oneShots) {
        if (s.owner.Get() == owner) {
            alSourceStop(s.source);
            // Makes the shot due at once, so the next UpdateOneShots finds it stopped and takes
            // its source back.
            s.checkAt = 0;
        }
    }
}

// Counts pool entries, so paused shots are included, and stopped ones too until UpdateOneShots
// removes them.
int AudioSystem::GetPlayingOneShotCount() const {
    return static_cast<int>(m_impl->oneShots.size());
}

void AudioSystem::UpdateOneShots(double now) {
    // How often a one-shot past its expected end (slowed down, paused) is asked again.
    constexpr double RECHECK_SECONDS = 0.05;
    auto& shots = m_impl->oneShots;
    for (auto it = shots.begin(); it != shots.end();) {
        // A 2 s clip started at pitch 2 is first asked about after 1 s. One slowed down after its
        // start is still playing when it falls due and is asked again every 0.05 s or so.
        if (now >= it->checkAt) {
            ALint state = AL_STOPPED;
            alGetSourcei(it->source, AL_SOURCE_STATE, &state);
            if (state == AL_STOPPED || state == AL_INITIAL) {
                alSourcei(it->source, AL_BUFFER, 0);
                m_impl->spareSources.push_back(it->source);
                it = shots.erase(it);
                continue;
            }
            it->checkAt = now + RECHECK_SECONDS;
        }
        // Once the owner is gone, the last applied pitch and the last seen volume stay in force,
        // while the group's gain is still followed.
        float pitch = it->appliedPitch;
        if (AudioSource* owner = it->owner.Get()) {
            it->ownerVolume = owner->GetVolume();
            pitch = owner->GetPitch();
        }
        const float gain =
            std::clamp(it->scale * it->ownerVolume * AudioMixer::EffectiveGain(it->group.Get()), 0.0f, 1.0f);
        if (gain != it->appliedGain) {
            it->appliedGain = gain;
            alSourcef(it->source, AL_GAIN, gain);
        }
        if (pitch != it->appliedPitch) {
            it->appliedPitch = pitch;
            alSourcef(it->source, AL_PITCH, pitch);
        }
        ++it;
    }
}

void AudioSystem::OnFrameEnd() {
    if (!IsOpen()) {
        return;
    }
    const double now = Time::RealtimeAsDouble();
    // Works on a copy, so a Tick that registers or unregisters a source does not upset the loop.
    for (AudioSource* source : std::vector<AudioSource*>(m_impl->sources)) {
        source->Tick(now);
    }
    UpdateOneShots(now);
}

} // namespace engine
