#pragma once
// A yard of goods that belongs to no machine: an output keyed with this object's own ID that, the
// first time the stage is played in a level, fills with starter goods from the pool. It takes nothing
// in: a place that accepted goods with nothing to carry them on would keep them for good.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/persistence/records/HybridSaveManager.h"

#include <string>

struct ResourceItemData;
class StorageAreaOutput;

class StandaloneStorage : public engine::Component, public IRegisteredMachine {
    WC_TYPE_NAME(StandaloneStorage)
public:
    void Fields(engine::FieldSet& f) override;
    void Start() override;

    std::string GetMachineID() const override { return m_storageID; }
    const engine::Object* GetRegistryOwner() const override { return this; }

    void SetOutput(StorageAreaOutput* output) { m_output = output; }
    void SetStorageID(std::string id) { m_storageID = std::move(id); }
    void SetStarterGoods(const ResourceItemData* type, int count) {
        m_starterType = type;
        m_starterCount = count;
    }
    const ResourceItemData* GetStarterType() const { return m_starterType; }
    int GetStarterCount() const { return m_starterCount; }

private:
    engine::Routine FillAfterSetup();

    std::string m_storageID;
    engine::Handle<StorageAreaOutput> m_output;
    const ResourceItemData* m_starterType = nullptr;
    int m_starterCount = 0;
};
