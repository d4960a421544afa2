/*
 * Ties a tutorial step to the upgrade purchase area of one storage area. GetStorageArea decides
 * which storage is meant, and both the registration in OnCreated and the guarded area go through
 * it.
 */
#include "game/tutorial/items/CapacityUpgradeFTUEItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "game/machines/MachineBase.h"
#include "game/resources/ResourceItem.h"
#include "game/resources/storage/StorageAreaBase.h"
#include "game/resources/storage/StorageAreaOutput.h"

WC_REGISTER_COMPONENT(CapacityUpgradeFTUEItem);

void CapacityUpgradeFTUEItem::Fields(engine::FieldSet& f) {
    GuardedAreaFTUEItem::Fields(f);
    f.Field("m_machine", m_machine);
    f.Field("m_storageArea", m_storageArea);
}

void CapacityUpgradeFTUEItem::SetParts(MachineBase* machine, StorageAreaBase* storage) {
    m_machine = machine;
    m_storageArea = storage;
}

void CapacityUpgradeFTUEItem::OnCreated() {
    if (StorageAreaBase* storage = GetStorageArea()) {
        storage->SetCapacityFtueItem(this);
    }
}

// An authored storage area wins over the machine's output. With neither a storage area nor a
// machine the result is null, and the guarded area is then null too.
StorageAreaBase* CapacityUpgradeFTUEItem::GetStorageArea() const {
    if (StorageAreaBase* storage = m_storageArea.Get()) {
        return storage;
    }
    const MachineBase* machine = m_machine.Get();
    return machine ? machine->GetStorageOutput() : nullptr;
}

PurchaseArea* CapacityUpgradeFTUEItem::GetGuardedArea() const {
    const StorageAreaBase* storage = GetStorageArea();
    return storage ? storage->GetUpgradePurchaseArea() : nullptr;
}

// Machine ID "press" at step 3 gives "presscapasity3". Changing KEY_PART would orphan the
// completion already saved under the old keys.
std::string CapacityUpgradeFTUEItem::GetFTUEKeyFor(int stepIndex) const {
    const MachineBase* machine = m_machine.Get();
    return (machine ? machine->GetMachineID() : std::string()) + KEY_PART + std::to_string(stepIndex);
}
