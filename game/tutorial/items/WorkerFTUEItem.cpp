/*
 * Links a tutorial item to one worker spawner, held through a handle that is looked up again on
 * each use. On creation the item registers itself with the spawner, and later queries for the area
 * and the key are answered from it.
 */
#include "game/tutorial/items/WorkerFTUEItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "game/characters/workers/WorkerSpawner.h"

WC_REGISTER_COMPONENT(WorkerFTUEItem);

void WorkerFTUEItem::Fields(engine::FieldSet& f) {
    GuardedAreaFTUEItem::Fields(f);
    f.Field("m_workerSpawner", m_workerSpawner);
}

void WorkerFTUEItem::OnCreated() {
    if (WorkerSpawner* spawner = m_workerSpawner.Get()) {
        spawner->SetPurchaseFtueItem(this);
    }
}

PurchaseArea* WorkerFTUEItem::GetGuardedArea() const {
    const WorkerSpawner* spawner = m_workerSpawner.Get();
    return spawner ? spawner->GetPurchaseArea() : nullptr;
}

std::string WorkerFTUEItem::GetFTUEKeyFor(int stepIndex) const {
    const WorkerSpawner* spawner = m_workerSpawner.Get();
    // Worker ID "chef" at step 2 gives "chef2"; with no spawner the key is just "2".
    return (spawner ? spawner->GetWorkerID() : std::string()) + std::to_string(stepIndex);
}

void WorkerFTUEItem::SetWorkerSpawner(WorkerSpawner* spawner) {
    m_workerSpawner = spawner;
}
