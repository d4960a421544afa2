/*
 * Registers the requirements record as a loadable asset and maps its one authored field.
 */
#include "game/purchasing/LevelRequirementsDataAsset.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

WC_REGISTER_ASSET(LevelRequirementsDataAsset);

void LevelRequirementsDataAsset::Fields(engine::FieldSet& f) {
    f.Field("RequiredResourcesArray", m_data.RequiredResourcesArray);
}
