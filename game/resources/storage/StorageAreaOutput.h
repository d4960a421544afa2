#pragma once
// A machine's output: products land in its grid and characters pick them up by walking over them.
#include "game/resources/storage/StorageAreaBase.h"

class TextBubbleAnimator;

class StorageAreaOutput : public StorageAreaBase {
    WC_TYPE_NAME(StorageAreaOutput)
public:
    static constexpr const char* STORAGE_AREA_OUTPUT_KEY = "output";

    // Authored besides the base's: "m_textBubbleAnimator", the notice shown when capacity is bought.
    void Fields(engine::FieldSet& f) override;
    std::string GetStoredDataKey() const override;
    // Stores, then flies the item to its slot and makes it collectable.
    void StoreItem(ResourceItem* itemToStore) override;
    // A restored item: into the selected slot at once, collectable, nothing persisted.
    void StoreLoadItem(ResourceItem* itemToLoad);
    engine::Vec3 GetLocalLandPos() const { return SelectedLocalPosition(); }

protected:
    void HandleItemLoaded(ResourceItem* loadedItem) override { StoreLoadItem(loadedItem); }
    void OnCapacityChanged(bool purchasedFromSavedData) override;

private:
    engine::Handle<TextBubbleAnimator> m_textBubbleAnimator;
};
