/*
 * Receives a machine's products into the grid and makes each one collectable. New items go through
 * StoreItem, which records them and sends them to their slot; restored ones go through
 * StoreLoadItem, which places them at once and leaves the record alone. Both work on the base's
 * selected slot, so it has to be chosen before either is called.
 */
#include "game/resources/storage/StorageAreaOutput.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "game/purchasing/TextBubbleAnimator.h"
#include "game/resources/ResourceItem.h"

WC_REGISTER_COMPONENT(StorageAreaOutput);

void StorageAreaOutput::Fields(engine::FieldSet& f) {
    StorageAreaBase::Fields(f);
    f.Field("m_textBubbleAnimator", m_textBubbleAnimator);
}

void StorageAreaOutput::OnCapacityChanged(bool /*purchasedFromSavedData*/) {
    // The notice hides itself again when it has played.
    if (TextBubbleAnimator* notice = m_textBubbleAnimator.Get()) {
        notice->PlayNotification();
    }
}

std::string StorageAreaOutput::GetStoredDataKey() const {
    const std::string base = StorageAreaBase::GetStoredDataKey();
    // An empty base key stays empty; with the suffix added, all areas lacking a key would share
    // one record name.
    return base.empty() ? std::string() : base + STORAGE_AREA_OUTPUT_KEY;
}

void StorageAreaOutput::StoreItem(ResourceItem* itemToStore) {
    if (!itemToStore) {
        return;
    }
    // Read before the base stores, so the landing uses the slot selected on entry.
    const int index = GetSelectedIndex();
    StorageAreaBase::StoreItem(itemToStore);
    if (index >= 0 && index < static_cast<int>(GetSlots().size())) {
        itemToStore->Land(GetSlots()[index].GetPosition(), index, this);
    }
    itemToStore->SetInteractable(true);
}

void StorageAreaOutput::StoreLoadItem(ResourceItem* itemToLoad) {
    const int index = GetSelectedIndex();
    if (!itemToLoad || index < 0 || index >= static_cast<int>(GetSlots().size())) {
        return;
    }
    const engine::Vec3 local = SelectedLocalPosition();
    // Straight into the slot: a restore persists nothing.
    FillSelectedSlot(itemToLoad);
    itemToLoad->GetTransform()->SetParent(GetTransform(), true);
    itemToLoad->GetTransform()->SetLocalPosition(local);
    itemToLoad->SetInteractable(true);
}
