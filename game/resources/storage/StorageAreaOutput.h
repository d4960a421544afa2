#pragma once
// A machine's output: products land in its grid and characters pick them up by walking over them.
#include "game/resources/storage/StorageAreaBase.h"

class StorageAreaOutput : public StorageAreaBase {
    WC_TYPE_NAME(StorageAreaOutput)
public:
    static constexpr const char* STORAGE_AREA_OUTPUT_KEY = "output";

    std::string GetStoredDataKey() const override;
    // Stores, then flies the item to its slot and makes it collectable.
    void StoreItem(ResourceItem* itemToStore) override;
    // A restored item: into the selected slot at once, collectable, nothing persisted.
    void StoreLoadItem(ResourceItem* itemToLoad);
    // Frees the slot, and the items stacked above it settle one layer down: a character only reaches
    // the lower layers, so an item left up on an emptied column could never be picked up.
    void RemoveResourceFromArea(int index) override;
    engine::Vec3 GetLocalLandPos() const { return SelectedLocalPosition(); }

protected:
    void HandleItemLoaded(ResourceItem* loadedItem) override { StoreLoadItem(loadedItem); }
};
