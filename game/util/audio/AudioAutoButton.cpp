/*
 * Checks once per frame for a pressed interface control and plays the shared button sound for it.
 */
#include "game/util/audio/AudioAutoButton.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/persistence/Corvane.h"
#include "game/services/Trellis.h"
#include "game/util/audio/AudioManager.h"
#include "game/util/audio/AudioSoundList.h"
#include "game/util/widgets/InterfacePress.h"

namespace TQAudio {

WC_REGISTER_COMPONENT(AudioAutoButton);

void AudioAutoButton::LateUpdate() {
    const AudioManager* audio = Trellis::Audio();
    const AudioSoundList& sounds = Corvane::GetAudioSoundList();
    // Tested before the press is looked up, so a frame with effects off or no sound assigned ends
    // here.
    if (!audio || !audio->SFXEnabled() || !sounds.AutoButton.HasSound()) {
        return;
    }
    engine::GameObject* pressed = InterfacePress::PressedControlThisFrame();
    // One control is read per frame, so there is at most one click per frame.
    if (pressed && !pressed->CompareTag(DONT_TRIGGER_AUTO_SOUND_TAG)) {
        Corvane::PlayOneShotSFX(sounds.AutoButton, 1.0f, AudioManager::CHANNEL_SFX, 1.0f);
    }
}

} // namespace TQAudio
