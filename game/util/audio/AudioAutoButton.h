#pragma once
// Clicks on every press of an interface control, after all other updates of the frame, when effects
// are on and the sound list has an "AutoButton" sound. Controls tagged "DontTriggerAutoButtonSound"
// stay quiet. One in the main scene serves the whole interface.
#include "engine/core/Component.h"

namespace TQAudio {

class AudioAutoButton : public engine::Component {
    WC_TYPE_NAME(AudioAutoButton)
public:
    static constexpr const char* DONT_TRIGGER_AUTO_SOUND_TAG = "DontTriggerAutoButtonSound";

    void LateUpdate() override;
};

} // namespace TQAudio
