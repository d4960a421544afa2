#pragma once
// One scene per level, between an optional start and final scene.
#include "engine/core/Asset.h"
#include "game/core/scenes/SceneReference.h"

#include <vector>

namespace TQGameplay {

class SimpleSceneListData final : public engine::Asset {
public:
    static constexpr const char* TYPE_NAME = "SimpleSceneListData";
    struct SceneData {
        SceneReference scene;
        engine::Asset* m_customData = nullptr;
        void Fields(engine::FieldSet& f);
    };

    SceneReference startScene;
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
