/*
 * Sets up an output that no machine feeds and stocks it when it has no saved record. Start hands
 * the output its save owner through Config; a routine started after that waits a frame for the
 * slots and the record before adding goods.
 */
#include "game/resources/storage/StandaloneStorage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/DataKeyFields.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/data/ResourceItemData.h"
#include "game/resources/ResourceItem.h"
#include "game/resources/ResourcePoolController.h"
#include "game/resources/ResourcePools.h"
#include "game/resources/storage/StorageAreaOutput.h"

#include <algorithm>

WC_REGISTER_COMPONENT(StandaloneStorage);

// Saved under this ID + level number: its output's record.
WC_DATA_KEY_FIELDS(StandaloneStorage, "m_storageID");

void StandaloneStorage::Fields(engine::FieldSet& f) {
    f.Field("m_storageID", m_storageID);
    f.Field("m_output", m_output);
    f.Field("m_starterType", m_starterType);
    f.Field("m_starterCount", m_starterCount);
}

void StandaloneStorage::Start() {
    if (!HybridSaveManager::IsValidDataKey(m_storageID)) {
        // "id1" + level 23 and "id12" + level 3 would share a record.
        engine::Log("storage: id \"" + m_storageID + "\" on " + GetGameObject()->GetName() +
                    " must end in a non-digit; its goods are not saved");
    }
    // Without an owner the output has an empty data key, so it neither loads nor saves, and the
    // starter goods come back each time.
    IRegisteredMachine* owner = HybridSaveManager::IsValidDataKey(m_storageID) ? this : nullptr;
    if (StorageAreaOutput* output = m_output.Get()) {
        output->Config(owner);
    }
    StartRoutine(FillAfterSetup());
}

engine::Routine StandaloneStorage::FillAfterSetup() {
    // The output builds its slots and restores its record one frame after Config.
    co_await engine::NextFrame{};
    StorageAreaOutput* output = m_output.Get();
    // A restored record wins even if it holds nothing, so a yard that was emptied is not stocked
    // again.
    if (!output || output->WasRestored() || !m_starterType) {
        co_return;
    }
    ResourcePoolController* pool = ResourcePools::Get();
    // DoesHaveSpace also picks the slot that StoreItem fills, so it is asked before each item. A
    // count of 10 with 6 free slots stores 6.
    for (int i = 0; i < std::max(0, m_starterCount) && output->DoesHaveSpace(); ++i) {
        ResourceItem* item = pool ? pool->EnableResource(m_starterType->type)
                                  : ResourcePools::CreateItem(m_starterType->type, nullptr);
        if (!item) {
            break;
        }
        item->GetTransform()->SetPosition(output->GetWorldCenterPosition());
        output->StoreItem(item);
    }
}
