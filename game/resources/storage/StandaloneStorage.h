#pragma once
// A pair of storage areas that belongs to no machine: it keys their saved contents with its own ID,
// opens the input for deliveries and, the first time the stage is played in a level, fills the
// output with starter goods from the pool.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/persistence/records/HybridSaveManager.h"

#include <string>

struct ResourceItemData;
class StorageAreaInput;
class StorageAreaOutput;

class StandaloneStorage : public engine::Component, public IRegisteredMachine {
    WC_TYPE_NAME(StandaloneStorage)
public:
    void Fields(engine::FieldSet& f) override;
    void Start() override;

    std::string GetMachineID() const override { return m_storageID; }
    const engine::Object* GetRegistryOwner() const override { return this; }

    void SetAreas(StorageAreaInput* input, StorageAreaOutput* output) {
        m_input = input;
        m_output = output;
    }
    void SetStorageID(std::string id) { m_storageID = std::move(id); }
    void SetStarterGoods(const ResourceItemData* type, int count) {
        m_starterType = type;
        m_starterCount = count;
    }
    const ResourceItemData* GetStarterType() const { return m_starterType; }
    int GetStarterCount() const { return m_starterCount; }

private:
    engine::Routine OpenAfterSetup();

    std::string m_storageID;
    engine::Handle<StorageAreaInput> m_input;
    engine::Handle<StorageAreaOutput> m_output;
    const ResourceItemData* m_starterType = nullptr;
    int m_starterCount = 0;
};
