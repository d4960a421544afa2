/*
 * Binds the authored keys of a sound reference to its clip and volume.
 */
#include "game/util/audio/AudioClipReference.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"

namespace TQAudio {

void AudioClipReference::Fields(engine::FieldSet& f) {
    f.Field("audioClip", audioClip);
    f.Field("volume", volume);
}

} // namespace TQAudio
