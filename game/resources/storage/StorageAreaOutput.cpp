#include "game/resources/storage/StorageAreaOutput.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "game/resources/ResourceItem.h"

#include <cmath>

WC_REGISTER_COMPONENT(StorageAreaOutput);

std::string StorageAreaOutput::GetStoredDataKey() const {
    const std::string base = StorageAreaBase::GetStoredDataKey();
    return base.empty() ? std::string() : base + STORAGE_AREA_OUTPUT_KEY;
}

void StorageAreaOutput::StoreItem(ResourceItem* itemToStore) {
    if (!itemToStore) {
        return;
    }
    const int index = GetSelectedIndex();
    StorageAreaBase::StoreItem(itemToStore);
    if (index >= 0 && index < static_cast<int>(GetSlots().size())) {
        itemToStore->Land(GetSlots()[index].GetPosition(), index, this);
    }
    itemToStore->SetInteractable(true);
}

void StorageAreaOutput::RemoveResourceFromArea(int index) {
    StorageAreaBase::RemoveResourceFromArea(index);
    const auto& slots = GetSlots();
    if (index < 0 || index >= static_cast<int>(slots.size())) {
        return;
    }
    // The slots of the same column, upwards from the emptied one; each item above drops into the
    // free slot below it.
    const engine::Vec3 at = slots[index].GetPosition();
    int freed = index;
    for (;;) {
        int above = -1;
        for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
            const engine::Vec3 p = slots[i].GetPosition();
            const bool sameColumn = std::fabs(p.x - at.x) < 1e-3f && std::fabs(p.z - at.z) < 1e-3f;
            if (sameColumn && p.y > slots[freed].GetPosition().y + 1e-3f &&
                (above < 0 || p.y < slots[above].GetPosition().y)) {
                above = i;
            }
        }
        ResourceItem* item = above >= 0 ? slots[above].GetStoredItem() : nullptr;
        if (!item) {
            return;
        }
        MoveStoredItem(above, freed);
        item->Land(slots[freed].GetPosition(), freed, this);
        freed = above;
    }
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
