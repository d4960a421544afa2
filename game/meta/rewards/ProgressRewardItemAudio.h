#pragma once
// The fill sound of the progress reward pop-up: loops on the effects channel while a fill runs.
//
// Authored: "m_fillSound" ({"audioClip": "Audio/Sounds/...", "volume": 1}).
#include "engine/core/Component.h"
#include "game/util/audio/AudioClipReference.h"

#include <string>

namespace TQGameplay {

class ProgressRewardItemAudio : public engine::Component {
    WC_TYPE_NAME(ProgressRewardItemAudio)
public:
    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void ProgressRewardManager_ItemFillStarted();
    void ProgressRewardManager_ItemFillEnded(const std::string& clientID, bool unlocked);

    TQAudio::AudioClipReference m_fillSound;
    bool m_subscribed = false;
};

} // namespace TQGameplay
