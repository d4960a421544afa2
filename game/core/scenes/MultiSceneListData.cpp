/*
 * Registers the multi-scene list as an asset and binds its authored fields, with each level entry
 * binding its own through the nested Fields.
 */
#include "game/core/scenes/MultiSceneListData.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "game/core/levels/StageDifficultyData.h"

namespace TQGameplay {

WC_REGISTER_ASSET(MultiSceneListData);

void MultiSceneListData::SceneData::Fields(engine::FieldSet& f) {
    f.Field("clientId", clientId);
    f.StructList("scenes", scenes);
    f.Field("m_customData", m_customData);
}

// The field names are the keys of the authored data, so renaming one here detaches the values
// saved under it.
void MultiSceneListData::Fields(engine::FieldSet& f) {
    f.Field("isDifficultyScaleData", isDifficultyScaleData);
    f.Field("stageDifficultyData", stageDifficultyData);
    f.Struct("startScene", startScene);
    f.Struct("inbetweenScene", inbetweenScene);
    f.Struct("finalScene", finalScene);
    f.StructList("levels", levels);
}

} // namespace TQGameplay
