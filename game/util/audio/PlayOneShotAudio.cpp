/*
 * Forwards calls from authored events to the effects channel through the Corvane facade.
 */
#include "game/util/audio/PlayOneShotAudio.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "game/persistence/Corvane.h"
#include "game/util/audio/AudioManager.h"

namespace TQAudio {

WC_REGISTER_COMPONENT(PlayOneShotAudio);

void PlayOneShotAudio::Fields(engine::FieldSet& f) {
    f.Struct("m_audio", m_audio);
    f.StructList("m_audioArray", m_audioArray);
}

void PlayOneShotAudio::Play() {
    // An event can still call a component that is switched off, so the state is tested on each
    // call; PlayRandom does the same.
    if (IsActiveAndEnabled()) {
        Corvane::PlayOneShotSFX(m_audio, 1.0f, AudioManager::CHANNEL_SFX, 1.0f);
    }
}

void PlayOneShotAudio::PlayRandom() {
    if (IsActiveAndEnabled()) {
        Corvane::PlayRandomOneShotSFX(m_audioArray, 1.0f, AudioManager::CHANNEL_SFX, 1.0f);
    }
}

} // namespace TQAudio
