/*
 * Binds the asset's members to field names; each level entry nests its scene reference as a struct
 * and adds a custom data asset that may be null.
 */
#include "game/core/scenes/SimpleSceneListData.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace TQGameplay {

WC_REGISTER_ASSET(SimpleSceneListData);

void SimpleSceneListData::SceneData::Fields(engine::FieldSet& f) {
    f.Struct("scene", scene);
    f.Field("m_customData", m_customData);
}

void SimpleSceneListData::Fields(engine::FieldSet& f) {
    f.Struct("startScene", startScene);
    f.Struct("finalScene", finalScene);
    f.StructList("levels", levels);
}

} // namespace TQGameplay
