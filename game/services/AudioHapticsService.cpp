/*
 * Brings up audio and haptics from Awake, each behind its own check, so a second component waking
 * later leaves what already exists alone.
 */
#include "game/services/AudioHapticsService.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/core/GameLog.h"
#include "game/services/Trellis.h"
#include "game/util/audio/AudioManager.h"
#include "game/util/audio/AudioManagerSettings.h"
#include "game/util/haptics/HapticsManager.h"

namespace TQCore {

WC_REGISTER_COMPONENT(AudioHapticsService);

void AudioHapticsService::Fields(engine::FieldSet& f) {
    f.Field("m_audioSettings", m_audioSettings);
}

void AudioHapticsService::Awake() {
    // Channels belong to a world: a new one (tests build several) gets its own.
    if (TQAudio::AudioManager* audio = Trellis::Audio(); audio && !audio->GetChannel(0)) {
        if (m_audioSettings) {
            audio->Initialise(m_audioSettings);
        } else {
            GameLog("audio: no audio settings on \"" + GetGameObject()->GetName() +
                    "\"; the game plays silent");
        }
    }
    // Haptics need a started service layer, because the new manager is handed to Trellis.
    if (Trellis::IsStarted() && !Trellis::Haptics()) {
        using TQHaptics::Haptics::HapticsManager;
        engine::GameObject* go = engine::GameObject::Create(HapticsManager::OBJECT_NAME);
        // The object must outlast scene changes because Trellis keeps handing out its manager.
        engine::World::Current().GetScenes().DontDestroyOnLoad(go);
        auto* haptics = go->AddComponent<HapticsManager>();
        // Initialised before it is published, so callers of Trellis::Haptics() do not get an
        // unprepared manager.
        haptics->Initialise();
        Trellis::SetHaptics(haptics);
    }
}

} // namespace TQCore
