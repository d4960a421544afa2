#pragma once
// Levels of several scenes each (stages or chunks), between optional start, in-between and final scenes.
#include "engine/core/Asset.h"
#include "game/core/scenes/SceneReference.h"

#include <string>
#include <vector>

namespace TQGameplay {

class StageDifficultyData;

class MultiSceneListData final : public engine::Asset {
public:
    static constexpr const char* TYPE_NAME = "MultiSceneListData";
    struct SceneData {
        std::string clientId;
        std::vector<SceneReference> scenes; // one per stage
        engine::Asset* m_customData = nullptr;
        void Fields(engine::FieldSet& f);
    };

    bool isDifficultyScaleData = false;
    StageDifficultyData* stageDifficultyData = nullptr;
    SceneReference startScene;
    SceneReference inbetweenScene;
    SceneReference finalScene;
    std::vector<SceneData> levels;

    // The entry for a level index after looping; null when the list is empty.
    const SceneData* GetLevel(int levelIndex, int loopedLevelBuffer) const {
        return LoopedEntry(levels, levelIndex, loopedLevelBuffer);
    }

    const char* GetTypeName() const override { return TYPE_NAME; }
    void Fields(engine::FieldSet& f) override;
};

} // namespace TQGameplay
