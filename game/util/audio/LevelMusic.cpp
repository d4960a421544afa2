/*
 * Picks the music for a level each time one is generated and asks for it only if it is not already
 * sounding. The component listens from Awake to OnDestroy, and the theme number of the current
 * level indexes the authored list.
 */
#include "game/util/audio/LevelMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "game/core/events/GameplayEvents.h"
#include "game/core/levels/ClientLevelData.h"
#include "game/persistence/Corvane.h"
#include "game/util/audio/AudioChannel.h"
#include "game/util/audio/AudioManager.h"

WC_REGISTER_COMPONENT(LevelMusic);

using GE = GameplayEvents;

void LevelMusic::Fields(engine::FieldSet& f) {
    f.StructList("m_themeMusic", m_themeMusic);
}

void LevelMusic::Awake() {
    GE::SubscribeLevelGeneratedEvent(
        GE::BasicDelegate::Bind(this, &LevelMusic::GameplayEvents_LevelGeneratedEvent));
}

// Binds the same object and method as Awake, so that the subscription made there is the one
// removed.
void LevelMusic::OnDestroy() {
    GE::UnsubscribeLevelGeneratedEvent(
        GE::BasicDelegate::Bind(this, &LevelMusic::GameplayEvents_LevelGeneratedEvent));
}

const TQAudio::AudioClipReference& LevelMusic::ForTheme(int theme) const {
    // Static because the method returns a reference, which must stay valid after the call.
    static const TQAudio::AudioClipReference none;
    return theme >= 0 && static_cast<size_t>(theme) < m_themeMusic.size()
               ? m_themeMusic[static_cast<size_t>(theme)]
               : none;
}

void LevelMusic::GameplayEvents_LevelGeneratedEvent() {
    const ClientLevelData* level = ClientLevelData::ForCurrentLevel();
    // Without level data the desert piece is used.
    const TQAudio::AudioClipReference& piece =
        ForTheme(static_cast<int>(level ? level->GetTheme() : GameEnums::ThemeType::DESERT));
    const engine::AudioSource* source = nullptr;
    if (TQAudio::AudioChannel* channel = Corvane::GetChannel(TQAudio::AudioManager::CHANNEL_MUSIC)) {
        source = channel->GetAudioSource();
    }
    // A stopped source, another clip or a missing music channel each count as not playing, and the
    // piece is requested.
    const bool alreadyPlaying = source && source->IsPlaying() && source->GetClip() == piece.audioClip;
    if (!alreadyPlaying) {
        Corvane::PlayMusic(piece, 0, true, true);
    }
}
