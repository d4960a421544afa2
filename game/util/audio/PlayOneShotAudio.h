#pragma once
// Plays an authored sound when an authored event (an animation event, a button) calls it: Play plays
// "m_audio", PlayRandom one of "m_audioArray", both as one-shot effects. An inactive one stays quiet.
#include "engine/core/Component.h"
#include "game/util/audio/AudioClipReference.h"

#include <vector>

namespace TQAudio {

class PlayOneShotAudio : public engine::Component {
    WC_TYPE_NAME(PlayOneShotAudio)
public:
    void Fields(engine::FieldSet& f) override;

    void Play();
    void PlayRandom();

private:
    AudioClipReference m_audio;
    std::vector<AudioClipReference> m_audioArray;
};

} // namespace TQAudio
