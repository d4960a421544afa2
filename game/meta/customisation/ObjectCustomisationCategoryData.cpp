/*
 * Registers the shop category asset and ties its authored keys to members; renaming a key string
 * here would cut existing data off from its member.
 */
#include "game/meta/customisation/ObjectCustomisationCategoryData.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace TQGameplay {

WC_REGISTER_ASSET(ObjectCustomisationCategoryData);

void ObjectCustomisationCategoryData::Fields(engine::FieldSet& f) {
    f.Field("clientID", clientID);
    f.Struct("displayImage", displayImage);
    f.Field("displayText", displayText);
    f.Field("multiEquipInSameCategory", multiEquipInSameCategory);
    f.Field("randomUnlockPrices", randomUnlockPrices);
}

} // namespace TQGameplay
