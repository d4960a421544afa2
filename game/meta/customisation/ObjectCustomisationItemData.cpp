/*
 * Registers the shop item as a loadable asset and binds its authored keys to its members.
 */
#include "game/meta/customisation/ObjectCustomisationItemData.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "game/meta/customisation/ObjectCustomisationCategoryData.h"

namespace TQGameplay {

WC_REGISTER_ASSET(ObjectCustomisationItemData);

void ObjectCustomisationItemData::Fields(engine::FieldSet& f) {
    // The override replaces the base method, so the inherited fields have to be bound by this
    // call.
    InventoryItemData::Fields(f);
    f.Field("category", category);
    f.Field("price", price);
    f.Field("isRewardVideo", isRewardVideo);
    f.Field("isDefault", isDefault);
    f.Field("isRandomUnlock", isRandomUnlock);
}

} // namespace TQGameplay
