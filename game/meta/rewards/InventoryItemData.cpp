/*
 * Ties an item's identifier and its nested picture record to the key names used in authored
 * assets.
 */
#include "game/meta/rewards/InventoryItemData.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace TQGameplay {

WC_REGISTER_ASSET(InventoryItemData);

void InventoryItemData::Fields(engine::FieldSet& f) {
    f.Field("clientID", clientID);
    f.Struct("displayImage", displayImage);
}

} // namespace TQGameplay
