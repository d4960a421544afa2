/*
 * Sells a worker through a purchase area and puts it on a carrying route. Start registers the
 * spawner with the area and hides it; Update then checks each frame until both machines are built
 * and shows it once. A purchase comes back through OnPurchased, which spawns the worker and closes
 * the area after the last level. The area state only moves forward, from WAITING to OPEN to
 * CLOSED, though a purchase can close it straight from WAITING.
 */
#include "game/characters/workers/WorkerSpawner.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/DataKeyFields.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "game/characters/workers/WorkerBase.h"
#include "game/core/IFTUEItem.h"
#include "game/core/events/GameplayEvents.h"
#include "game/machines/MachineBase.h"
#include "game/machines/MachineResourceDependant.h"
#include "game/persistence/ConstructionAnalytics.h"
#include "game/purchasing/PurchaseArea.h"
#include "game/resources/ParticlePlayback.h"

WC_REGISTER_COMPONENT(WorkerSpawner);
WC_DATA_KEY_FIELDS(WorkerSpawner, "m_workerID");

namespace {
// A null machine counts as not built, so a route with an unset end keeps the area from opening
// through Update.
bool Built(const MachineBase* machine) {
    if (!machine) {
        return false;
    }
    const MachineBase::States state = machine->GetState();
    return state != MachineBase::States::HIDDEN && state != MachineBase::States::BROKEN;
}
} // namespace

void WorkerSpawner::Fields(engine::FieldSet& f) {
    f.Field("m_purchaseArea", m_purchaseArea);
    f.Field("m_workerID", m_workerID);
    f.Field("m_workerTemplate", m_workerTemplate);
    f.Field("m_sourceMachine", m_sourceMachine);
    f.Field("m_targetMachine", m_targetMachine);
    f.Field("m_spawnWorkerParticle", m_spawnWorkerParticle);
    f.Field("m_purchaseFtueItem", m_purchaseFtueItem);
}

void WorkerSpawner::SetUp(std::string workerID, engine::TemplateRef workerTemplate,
                          MachineBase* sourceMachine, MachineResourceDependant* targetMachine) {
    m_workerID = std::move(workerID);
    m_workerTemplate = std::move(workerTemplate);
    m_sourceMachine = sourceMachine;
    m_targetMachine = targetMachine;
}

WorkerBase* WorkerSpawner::GetSpawnedWorker() const {
    return m_spawnedWorker.Get();
}

PurchaseArea* WorkerSpawner::GetPurchaseArea() const {
    return m_purchaseArea.Get();
}

MachineBase* WorkerSpawner::GetSourceMachine() const {
    return m_sourceMachine.Get();
}

MachineResourceDependant* WorkerSpawner::GetTargetMachine() const {
    return m_targetMachine.Get();
}

void WorkerSpawner::Start() {
    if (PurchaseArea* area = m_purchaseArea.Get()) {
        area->Initialize(this, true);
        ShowArea(false);
    }
}

void WorkerSpawner::Update() {
    // Without a tutorial step to offer the worker, it is for sale once its route can run.
    PurchaseArea* area = m_purchaseArea.Get();
    // With a tutorial item set, Update leaves the state at WAITING and never shows the area.
    // Leaving WAITING also stops later frames from showing an area that OnPurchased has closed.
    if (m_purchaseFtueItem || m_areaState != AreaState::WAITING || !area || area->IsFullyPurchased() ||
        !RouteStands()) {
        return;
    }
    ShowArea(true);
    m_areaState = AreaState::OPEN;
}

bool WorkerSpawner::RouteStands() const {
    return Built(m_sourceMachine.Get()) && Built(m_targetMachine.Get());
}

void WorkerSpawner::ShowArea(bool show) {
    if (PurchaseArea* area = m_purchaseArea.Get()) {
        area->EnableArea(show);
        area->EnableSpeechBubble(show);
    }
}

void WorkerSpawner::OnPurchased(int purchaseLevel, CharacterBase* /*buyer*/, bool purchasedFromSaveData) {
    IFTUEItem::Hide(m_purchaseFtueItem.Get(), true);
    SpawnWorker();
    // A purchase restored from the save still spawns the worker, but is not reported to analytics.
    if (!purchasedFromSaveData) {
        ConstructionAnalytics::Built(ANALYTICS_GROUP, m_workerID, ANALYTICS_TYPE, purchaseLevel - 1);
    }
    PurchaseArea* area = m_purchaseArea.Get();
    // With three levels, a purchaseLevel of 1 gives 2 >= 3 and the area stays open; a
    // purchaseLevel of 2 gives 3 >= 3 and closes it.
    if (area && purchaseLevel + 1 >= area->GetNumPurchaseLevels()) {
        ShowArea(false);
        m_areaState = AreaState::CLOSED;
    }
}

void WorkerSpawner::SpawnWorker() {
    engine::Transform* here = GetTransform();
    // While a worker exists, a further purchase reuses it: creation is skipped, and it is only
    // moved back to the spawner, with the particle and the event sent again.
    if (!m_spawnedWorker) {
        // Created inactive: the route and the saving ID must be in place before its bag loads.
        engine::GameObject* go = engine::Instantiate(m_workerTemplate, here->GetRoot(), false);
        WorkerBase* worker = go ? go->GetComponent<WorkerBase>() : nullptr;
        if (!worker) {
            engine::Log("worker spawner " + m_workerID + ": no worker in template \"" +
                        m_workerTemplate.path + "\"");
            // The template can produce an object without a WorkerBase; it is destroyed so that no
            // inactive leftover stays under the root.
            if (go) {
                engine::Destroy(go);
            }
            return;
        }
        go->GetTransform()->SetPosition(here->GetPosition());
        go->GetTransform()->SetRotation(here->GetRotation());
        worker->Config(m_sourceMachine.Get(), m_targetMachine.Get(), m_workerID);
        m_spawnedWorker = worker;
        go->SetActive(true);
    }
    ParticlePlayback::PlayWithChildren(m_spawnWorkerParticle.Get());
    if (WorkerBase* worker = m_spawnedWorker.Get()) {
        worker->TryMovePosition(here->GetPosition());
        GameplayEvents::SendWorkerPurchasedEvent();
    }
}
