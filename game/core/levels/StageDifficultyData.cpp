/*
 * Registers the difficulty asset and binds its names and per-level values to serialized fields;
 * each level entry binds its own list through its nested Fields.
 */
#include "game/core/levels/StageDifficultyData.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace TQGameplay {

WC_REGISTER_ASSET(StageDifficultyData);

void StageDifficultyData::LevelDifficulty::Fields(engine::FieldSet& f) {
    f.Field("difficulties", difficulties);
}

void StageDifficultyData::Fields(engine::FieldSet& f) {
    f.Field("difficultyList", difficultyList);
    f.StructList("levels", levels);
}

} // namespace TQGameplay
