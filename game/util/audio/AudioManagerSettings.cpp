/*
 * Supplies the audio manager with its mixer, sound list and snapshots from authored data.
 * Snapshots are kept as names and looked up in the mixer on each request.
 */
#include "game/util/audio/AudioManagerSettings.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/util/audio/AudioSoundList.h"

namespace TQAudio {

WC_REGISTER_ASSET(AudioManagerSettings);

void AudioManagerSettings::Fields(engine::FieldSet& f) {
    f.Field("m_mixer", m_mixer);
    f.Field("m_soundList", m_soundList);
    f.Field("m_allSnapshot", m_allSnapshot);
    f.Field("m_noneSnapshot", m_noneSnapshot);
    f.Field("m_musicSnapshot", m_musicSnapshot);
    f.Field("m_sfxSnapshot", m_sfxSnapshot);
    if (!m_mixer) {
        return;
    }
    // The check follows the fields because it needs the mixer and the names. A name the mixer
    // lacks is only logged, and Snapshot then returns null for it.
    for (const std::string* name : {&m_allSnapshot, &m_noneSnapshot, &m_musicSnapshot, &m_sfxSnapshot}) {
        if (!m_mixer->FindSnapshot(*name)) {
            engine::Log(f.GetContext() + ": the mixer has no snapshot \"" + *name + "\"");
        }
    }
}

const engine::AudioMixerSnapshot* AudioManagerSettings::Snapshot(const std::string& name) const {
    return m_mixer ? m_mixer->FindSnapshot(name) : nullptr;
}

} // namespace TQAudio
