#pragma once
// Guards the capacity upgrade area of a machine's storage (its output unless another storage area
// is authored); the storage area hides it when the upgrade is bought. Key: machine ID + "capasity"
// + step index, per level (the spelling is the saved key's).
#include "game/tutorial/items/GuardedAreaFTUEItem.h"

class MachineBase;
class StorageAreaBase;

class CapacityUpgradeFTUEItem : public GuardedAreaFTUEItem {
    WC_TYPE_NAME(CapacityUpgradeFTUEItem)
public:
    static constexpr const char* KEY_PART = "capasity";

    void Fields(engine::FieldSet& f) override;
    PurchaseArea* GetGuardedArea() const override;
    StorageAreaBase* GetStorageArea() const;
    void SetParts(MachineBase* machine, StorageAreaBase* storage);

protected:
    std::string GetFTUEKeyFor(int stepIndex) const override;
    void OnCreated() override;

private:
    engine::Handle<MachineBase> m_machine;
    engine::Handle<StorageAreaBase> m_storageArea;
};
