/*
 * Registers the item record asset class and copies the engine's list of loaded records into a list
 * of base-class pointers, keeping its order.
 */
#include "game/resources/ResourceItemDataAsset.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Resources.h"

WC_REGISTER_ASSET(ResourceItemDataAsset);

std::vector<ResourceItemData*> ResourceItemDataAsset::LoadAll() {
    std::vector<ResourceItemData*> out;
    for (ResourceItemDataAsset* asset : engine::Resources::LoadAll<ResourceItemDataAsset>(FOLDER)) {
        out.push_back(asset);
    }
    return out;
}
