/*
 * Chooses a barrel's material entry by the environment's colour and uses the same choice for its
 * icon, with null from the first function telling the second to fall back.
 */
#include "game/core/data/BarrelColourSelection.h"

#include "game/core/data/BarrelMaterialsData.h"
#include "game/core/data/MaterialColourData.h"
#include "game/core/data/ResourceItemData.h"

const BarrelMaterial* SelectBarrelMaterial(const BarrelMaterialsData* materials,
                                           const MaterialColourData* environment) {
    if (!materials || !environment) {
        return nullptr;
    }
    return materials->FindMaterial(environment->BarrelColour);
}

const std::string& SelectResourceIcon(const ResourceItemData& data, const BarrelMaterialsData* materials,
                                      const MaterialColourData* environment) {
    if (data.type == GameEnums::ResourceType::OIL_BARREL) {
        if (const BarrelMaterial* entry = SelectBarrelMaterial(materials, environment)) {
            return entry->Sprite;
        }
    }
    // Both returns are references, to data's string here and to the entry's above, so the result
    // must not outlive its source.
    return data.sprite;
}
