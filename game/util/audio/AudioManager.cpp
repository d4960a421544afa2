/*
 * Routes each sound request to the channel its number indexes, or to a one-off source in the
 * effects group when no such channel exists. Initialise has to come first: it keeps the delegate
 * and builds the channels that later calls look up through GetChannel. Volume changes over time
 * run as one routine per channel, held at the channel's own index. The two switches do not touch
 * the channels; they only decide which mixer snapshot is active, so muting for an advert can be
 * undone by selecting the snapshot again.
 */
#include "game/util/audio/AudioManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/services/PlayerInteractionEvent.h"
#include "game/util/audio/AudioChannel.h"
#include "game/util/audio/AudioSoundList.h"
#include "game/util/tweens/RoutineRunner.h"

#include <cmath>

namespace TQAudio {

void AudioManager::Initialise(IDelegate* del) {
    // A failed call changes nothing, so an earlier set-up stays in place.
    if (!del || !engine::World::HasCurrent()) {
        return;
    }
    m_delegate = del;
    m_channels.clear();
    if (engine::AudioMixer* mixer = del->GetAudioMixer()) {
        const auto& groups = mixer->GetGroups();
        for (size_t i = 0; i < groups.size(); ++i) {
            // The position in the mixer's list becomes the channel number: a second group named
            // "Music" gets the object "Music Channel (1)" and answers to CHANNEL_MUSIC.
            engine::GameObject* go =
                engine::GameObject::Create(groups[i]->GetName() + " Channel (" + std::to_string(i) + ")");
            // The channels are created only here, so they have to outlive scene changes.
            engine::World::Current().GetScenes().DontDestroyOnLoad(go);
            auto* channel = go->AddComponent<AudioChannel>();
            channel->Init(groups[i]);
            m_channels.emplace_back(channel);
        }
    }
    m_volumeRoutines.assign(m_channels.size(), {});
    // The snapshot is chosen from the switches, so they are read first.
    ReadSwitches();
    SelectSnapshot();
}

AudioChannel* AudioManager::GetChannel(int channel) const {
    // CHANNEL_ONESHOT is -1 and ends here, which sends a sound outside the channels.
    if (channel < 0 || static_cast<size_t>(channel) >= m_channels.size()) {
        return nullptr;
    }
    return m_channels[static_cast<size_t>(channel)].Get();
}

engine::AudioSource* AudioManager::GetAudioSourceForChannel(int channel) const {
    AudioChannel* c = GetChannel(channel);
    return c ? c->GetAudioSource() : nullptr;
}

void AudioManager::Play(const AudioClipReference& clipRef, int channel, std::uint64_t delay, bool force,
                        bool looping, Callback callback, float pitch) {
    if (!clipRef.HasSound()) {
        return;
    }
    if (AudioChannel* c = GetChannel(channel)) {
        c->Play(clipRef, delay, force, looping, std::move(callback), pitch);
        return;
    }
    // Outside the channels a clip still follows the effects switch: it plays into the effects group.
    AudioChannel* effects = GetChannel(CHANNEL_SFX);
    // Only the clip is passed on, at volume 1.0; delay, looping, callback and pitch apply to
    // channels alone.
    engine::AudioSource::PlayClipOnce(clipRef.audioClip, 1.0f,
                                      effects ? effects->GetAudioMixerGroup() : nullptr);
}

void AudioManager::PlayOneShot(const AudioClipReference& clip, int channel, float volume, float pitch) {
    if (!clip.HasSound()) {
        return;
    }
    if (AudioChannel* c = GetChannel(channel)) {
        c->PlayOneShot(clip, volume, pitch);
        return;
    }
    AudioChannel* effects = GetChannel(CHANNEL_SFX);
    engine::AudioSource::PlayClipOnce(clip.audioClip, volume,
                                      effects ? effects->GetAudioMixerGroup() : nullptr);
}

void AudioManager::PlayRandomOneShot(const std::vector<AudioClipReference>& clips, int channel, float volume,
                                     float pitch) {
    if (clips.empty()) {
        return;
    }
    // Scales the random number to an index: with 3 clips, 0.7 gives 2.1 and so clip 2. The minimum
    // keeps a product that reaches 3 on the last clip instead of past the end.
    const auto pick = std::min(clips.size() - 1, static_cast<size_t>(m_random.NextFloat() * clips.size()));
    PlayOneShot(clips[pick], channel, volume, pitch);
}

void AudioManager::Stop(int channel) {
    if (AudioChannel* c = GetChannel(channel)) {
        c->Stop();
    }
}

void AudioManager::SetChannelVolumeInTime(int channel, float volume, float time) {
    // A source is found only for a channel number in range, so the number can index
    // m_volumeRoutines below without another check.
    engine::AudioSource* source = GetAudioSourceForChannel(channel);
    if (!source) {
        return;
    }
    // One volume change per channel: an older one must not finish after a newer one.
    engine::RoutineHandle& running = m_volumeRoutines[static_cast<size_t>(channel)];
    if (running && TQCore::RoutineRunner::Exist()) {
        TQCore::RoutineRunner::Instance()->Stop(running);
    }
    running = {};
    // Written as a negated test so that a NaN time also sets the volume at once.
    if (!(time > 0)) {
        source->SetVolume(volume);
        return;
    }
    if (TQCore::RoutineRunner* runner = TQCore::RoutineRunner::Instance()) {
        running = runner->Run(VolumeRoutine(source, volume, time));
    }
}

engine::Routine AudioManager::VolumeRoutine(engine::Handle<engine::AudioSource> source, float volume,
                                            float time) {
    const float start = source ? source->GetVolume() : 0.0f;
    float elapsed = 0;
    while (source) {
        co_await engine::NextFrame{};
        // The source may have gone during the wait, so it is tested again before use.
        if (!source) {
            break;
        }
        elapsed += engine::Time::DeltaTime();
        // The last step sets the target itself, so a long frame cannot overshoot it.
        if (elapsed >= time) {
            source->SetVolume(volume);
            break;
        }
        // From 1.0 to 0.2 over 2 seconds, 0.5 seconds in: 1.0 + (-0.8) * 0.25 = 0.8.
        source->SetVolume(start + (volume - start) * (elapsed / time));
    }
}

void AudioManager::PauseChannel(int channel, float time) {
    if (AudioChannel* c = GetChannel(channel)) {
        c->Pause(time);
    }
}

void AudioManager::UnpauseChannel(int channel, float time) {
    if (AudioChannel* c = GetChannel(channel)) {
        c->Unpause(time);
    }
}

void AudioManager::SetLooping(int channel, bool looping) {
    if (AudioChannel* c = GetChannel(channel)) {
        c->SetLooping(looping);
    }
}

void AudioManager::ReadSwitches() {
    m_musicEnabled = Corvane::GetBool(SaveKeys::MUSIC_ENABLED, true);
    m_sfxEnabled = Corvane::GetBool(SaveKeys::SFX_ENABLED, true);
}

void AudioManager::SetMusicEnabled(bool enabled) {
    m_musicEnabled = enabled;
    SelectSnapshot();
    SaveSwitches(MUSIC_ANALYTICS_EVENT, enabled);
}

void AudioManager::SetSFXEnabled(bool enabled) {
    m_sfxEnabled = enabled;
    SelectSnapshot();
    SaveSwitches(SFX_ANALYTICS_EVENT, enabled);
}

// Writes both switches whichever one changed, so ReadSwitches has to run before the first toggle;
// otherwise the other switch would be saved at its initial value of true.
void AudioManager::SaveSwitches(const char* analyticsEvent, bool value) {
    Corvane::SetBool(SaveKeys::MUSIC_ENABLED, m_musicEnabled);
    Corvane::SetBool(SaveKeys::SFX_ENABLED, m_sfxEnabled);
    TQCore::PlayerInteractionEvent::SendToggled(analyticsEvent, value);
}

const AudioSoundList* AudioManager::GetAudioSoundList() const {
    return m_delegate ? m_delegate->GetAudioSoundList() : nullptr;
}

void AudioManager::SelectSnapshot() {
    if (!m_delegate) {
        return;
    }
    const engine::AudioMixerSnapshot* snapshot = nullptr;
    if (m_musicEnabled && m_sfxEnabled) {
        snapshot = m_delegate->GetAllSnapshot();
    } else if (m_musicEnabled) {
        snapshot = m_delegate->GetMusicSnapshot();
    } else if (m_sfxEnabled) {
        snapshot = m_delegate->GetSFXSnapshot();
    } else {
        snapshot = m_delegate->GetNoneSnapshot();
    }
    if (engine::AudioMixer* mixer = m_delegate->GetAudioMixer()) {
        mixer->TransitionTo(snapshot, 0.0f);
    }
}

// Leaves both switches as they are, so SelectSnapshot can return to the player's choice after the
// advert.
void AudioManager::MuteForAds() {
    if (!m_delegate) {
        return;
    }
    if (engine::AudioMixer* mixer = m_delegate->GetAudioMixer()) {
        mixer->TransitionTo(m_delegate->GetNoneSnapshot(), 0.0f);
    }
}

} // namespace TQAudio
