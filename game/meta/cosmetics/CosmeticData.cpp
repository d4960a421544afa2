/*
 * Binds the authored keys of a cosmetic to its members, a derived class handling its base's keys
 * first, and finds the colour a look gives one part.
 */
#include "game/meta/cosmetics/CosmeticData.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace TQGameplay {

WC_REGISTER_ASSET(CosmeticData);
WC_REGISTER_ASSET(CosmeticDataPurchasable);

void CosmeticPartColour::Fields(engine::FieldSet& f) {
    f.Field("part", part);
    f.Field("color", color);
}

void CosmeticData::Fields(engine::FieldSet& f) {
    InventoryItemData::Fields(f);
    f.Field("localKey", localKey);
    f.Struct("buttonImage", buttonImage);
    f.StructList("look", look);
}

// The first entry for a part wins. The pointer refers into look, so changing that list can
// invalidate it.
const engine::Color* CosmeticData::ColourFor(const std::string& part) const {
    for (const CosmeticPartColour& colour : look) {
        if (colour.part == part) {
            return &colour.color;
        }
    }
    return nullptr;
}

void CosmeticDataPurchasable::Fields(engine::FieldSet& f) {
    CosmeticData::Fields(f);
    f.Field("price", price);
}

} // namespace TQGameplay
