#pragma once
// The authored side of the audio manager: the mixer, the names of its four snapshots, and the sound
// list. Authored as {"type": "AudioManagerSettings", "m_mixer": "Audio/MainMixer",
// "m_soundList": "Audio/SoundList", "m_allSnapshot": "All", "m_noneSnapshot": "None",
// "m_musicSnapshot": "Music", "m_sfxSnapshot": "SFX"}.
#include "engine/core/Asset.h"
#include "game/util/audio/AudioManager.h"

#include <string>

namespace TQAudio {

class AudioManagerSettings : public engine::Asset, public AudioManager::IDelegate {
public:
    static constexpr const char* TYPE_NAME = "AudioManagerSettings";
    const char* GetTypeName() const override { return TYPE_NAME; }
    void Fields(engine::FieldSet& f) override;

    engine::AudioMixer* GetAudioMixer() override { return m_mixer; }
    const engine::AudioMixerSnapshot* GetAllSnapshot() override { return Snapshot(m_allSnapshot); }
    const engine::AudioMixerSnapshot* GetNoneSnapshot() override { return Snapshot(m_noneSnapshot); }
    const engine::AudioMixerSnapshot* GetMusicSnapshot() override { return Snapshot(m_musicSnapshot); }
    const engine::AudioMixerSnapshot* GetSFXSnapshot() override { return Snapshot(m_sfxSnapshot); }
    const AudioSoundList* GetAudioSoundList() override { return m_soundList; }

private:
    const engine::AudioMixerSnapshot* Snapshot(const std::string& name) const;

    engine::AudioMixer* m_mixer = nullptr;
    AudioSoundList* m_soundList = nullptr;
    std::string m_allSnapshot = "All";
    std::string m_noneSnapshot = "None";
    std::string m_musicSnapshot = "Music";
    std::string m_sfxSnapshot = "SFX";
};

} // namespace TQAudio
