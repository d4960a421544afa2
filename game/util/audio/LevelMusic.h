#pragma once
// Plays the current level's music on the music channel, looping: one calm piece per theme (desert,
// snow, jungle), in theme order in "m_themeMusic". A stage of the same theme keeps the piece going.
#include "engine/core/Component.h"
#include "game/util/audio/AudioClipReference.h"

#include <vector>

class LevelMusic : public engine::Component {
    WC_TYPE_NAME(LevelMusic)
public:
    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void OnDestroy() override;

    // The piece for a theme number; an empty reference when there is none.
    const TQAudio::AudioClipReference& ForTheme(int theme) const;

private:
    void GameplayEvents_LevelGeneratedEvent();

    std::vector<TQAudio::AudioClipReference> m_themeMusic;
};
