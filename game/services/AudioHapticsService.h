#pragma once
// Brings up the service layer's sound and haptics once the main scene exists: the audio manager gets
// its authored settings (mixer, snapshots, sound list) and makes its channel objects, and the haptics
// manager is created on its persistent "Haptics" object. Both then live for the whole run.
//
// Authored field: "m_audioSettings" (an AudioManagerSettings asset).
#include "engine/core/Component.h"

namespace TQAudio {
class AudioManagerSettings;
}

namespace TQCore {

class AudioHapticsService : public engine::Component {
    WC_TYPE_NAME(AudioHapticsService)
public:
    void Fields(engine::FieldSet& f) override;
    void Awake() override;

private:
    TQAudio::AudioManagerSettings* m_audioSettings = nullptr;
};

} // namespace TQCore
