#pragma once
// Where a worker is hired. Its purchase area sells the worker; once bought, the worker appears beside
// the spawner with the spawner's route (the source machine's output to the target machine's input)
// and its saving ID, and it comes back the same way when the level loads with the purchase saved.
// The area opens once both machines of the route stand and closes when nothing is left to buy; where
// a tutorial step guards the hiring area (m_purchaseFtueItem), the step opens it instead.
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/purchasing/IPurchaseAreaInterface.h"

#include <string>

class MachineBase;
class MachineResourceDependant;
class PurchaseArea;
class WorkerBase;

class WorkerSpawner : public engine::Component, public IPurchaseAreaInterface {
    WC_TYPE_NAME(WorkerSpawner)
public:
    static constexpr const char* ANALYTICS_GROUP = "worker";
    static constexpr const char* ANALYTICS_TYPE = "level";

    void Fields(engine::FieldSet& f) override;
    void Start() override;
    void Update() override;

    // IPurchaseAreaInterface
    void OnPurchased(int purchaseLevel, CharacterBase* buyer, bool purchasedFromSaveData) override;
    std::string GetConnectedClientID() override { return m_workerID; }
    int GetLevelOverrideIndex() override { return -1; }

    const std::string& GetWorkerID() const { return m_workerID; }
    // Creates the worker if there is none yet, and places it at the spawner.
    void SpawnWorker();

    // The tutorial item (an IFTUEItem) that opens the hiring area, when a tutorial step does.
    engine::Component* GetPurchaseFtueItem() const { return m_purchaseFtueItem.Get(); }
    void SetPurchaseFtueItem(engine::Component* item) { m_purchaseFtueItem = item; }

    WorkerBase* GetSpawnedWorker() const;
    PurchaseArea* GetPurchaseArea() const;
    MachineBase* GetSourceMachine() const;
    MachineResourceDependant* GetTargetMachine() const;

    // For spawners built in code (tests, benchmarks); authored ones set these in their scene, before
    // the spawner starts.
    void SetUp(std::string workerID, engine::TemplateRef workerTemplate, MachineBase* sourceMachine,
               MachineResourceDependant* targetMachine);

private:
    // Both machines of the route are built.
    bool RouteStands() const;
    void ShowArea(bool show);

    engine::Handle<PurchaseArea> m_purchaseArea;
    std::string m_workerID;
    engine::TemplateRef m_workerTemplate;
    engine::Handle<MachineBase> m_sourceMachine;
    engine::Handle<MachineResourceDependant> m_targetMachine;
    engine::Handle<WorkerBase> m_spawnedWorker;
    engine::Handle<engine::GameObject> m_spawnWorkerParticle;
    engine::Handle<engine::Component> m_purchaseFtueItem;
    // Waiting for the route; open for sale; closed once the last level is bought.
    enum class AreaState { WAITING, OPEN, CLOSED };
    AreaState m_areaState = AreaState::WAITING;
};
