/*
 * Describes a level list's fields for the engine and resolves level indices that may run past its
 * end.
 */
#include "game/core/SimpleSceneListData.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace TQGameplay {

WC_REGISTER_ASSET(SimpleSceneListData);

void SimpleSceneListData::SceneData::Fields(engine::FieldSet& f) {
    f.Struct("scene", scene);
    f.Field("m_customData", m_customData);
}

const SimpleSceneListData::SceneData* SimpleSceneListData::GetLevel(int levelIndex,
                                                                    int loopedLevelBuffer) const {
    const int i = LoopedLevel(levelIndex, static_cast<int>(levels.size()), loopedLevelBuffer);
    // A negative index comes back only for an empty list, so null means no levels. The pointer
    // refers into levels and is invalidated when that vector changes.
    return i < 0 ? nullptr : &levels[static_cast<size_t>(i)];
}

void SimpleSceneListData::Fields(engine::FieldSet& f) {
    f.Struct("startScene", startScene);
    f.Struct("finalScene", finalScene);
    f.StructList("levels", levels);
}

} // namespace TQGameplay
