/*
 * At start-up, looks for the debug scene in the authored levels and moves the saved progress
 * counters to where it is found. Awake keeps the object alive across scene loads, and Start does
 * the search once and then removes the component.
 */
#include "game/core/levels/LevelStageOverrider.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "game/core/levels/LevelOrderManager.h"
#include "game/persistence/ProgressManager.h"
#include "game/services/Trellis.h"

#include <algorithm>

namespace TQGameplay {

WC_REGISTER_COMPONENT(LevelStageOverrider);

void LevelStageOverrider::Fields(engine::FieldSet& f) {
    f.Field("debugScene", debugScene);
}

void LevelStageOverrider::Awake() {
    engine::World::Current().GetScenes().DontDestroyOnLoad(GetGameObject());
}

void LevelStageOverrider::Start() {
    ApplyDebugScene(debugScene);
    engine::Destroy(this);
}

bool LevelStageOverrider::ApplyDebugScene(const std::string& debugScene) {
    TQCore::ProgressManager* progress = Trellis::Progress();
    if (debugScene.empty() || !progress || !LevelOrderManager::Exist()) {
        return false;
    }
    const LevelOrderManager* order = LevelOrderManager::Instance();
    // Only authored indices are searched, not looped ones. The first match wins: a scene in level
    // 2 stage 1 and again in level 4 stage 0 selects level 2 stage 1.
    for (int level = 0; level < order->GetlevelCount(); ++level) {
        for (int stage = 0; stage < order->GetStageCount(level); ++stage) {
            const std::vector<std::string> scenes = order->GetScenes(level, stage);
            if (std::find(scenes.begin(), scenes.end(), debugScene) != scenes.end()) {
                progress->OverrideLevel(level);
                progress->OverrideStage(stage);
                return true;
            }
        }
    }
    return false;
}

} // namespace TQGameplay
