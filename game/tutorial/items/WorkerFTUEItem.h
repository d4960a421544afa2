#pragma once
// Guards a worker spawner's hiring area; the spawner hides it when the worker is bought. Key: worker
// ID + step index, per level. Its completion is what "the player owns a worker" means to the offers.
#include "game/tutorial/items/GuardedAreaFTUEItem.h"

class WorkerSpawner;

class WorkerFTUEItem : public GuardedAreaFTUEItem {
    WC_TYPE_NAME(WorkerFTUEItem)
public:
    void Fields(engine::FieldSet& f) override;
    PurchaseArea* GetGuardedArea() const override;
    void SetWorkerSpawner(WorkerSpawner* spawner);

protected:
    std::string GetFTUEKeyFor(int stepIndex) const override;
    void OnCreated() override;

private:
    engine::Handle<WorkerSpawner> m_workerSpawner;
};
