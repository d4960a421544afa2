#pragma once
// A small site on a baked navigation mesh: an oil station (its output is the route's source, filled
// by hand) and a distillation plant (its input is the target), both standing from the start, with the
// authored worker and spawner templates. The plant's own output starts full, so it consumes nothing
// and its input only changes through the worker and the test.
#include "game/machines/MachineFixture.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshGround.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavSystem.h"
#include "game/characters/bag/CharacterBag.h"
#include "game/characters/workers/WorkerBase.h"
#include "game/characters/workers/WorkerSpawner.h"

namespace workertest {

using RT = GameEnums::ResourceType;
using WS = WorkerBase::States;
using engine::Vec3;

inline float GroundDistance(const Vec3& a, const Vec3& b) {
    return engine::Vec2::Distance({a.x, a.z}, {b.x, b.z});
}

class WorkerFixture : public machinetest::MachineFixture {
protected:
    static constexpr const char* SPAWNER_TEMPLATE = "Prefabs/Characters/WorkerSpawner";
    static constexpr const char* WORKER_TEMPLATE = "Prefabs/Characters/Worker";
    inline static const Vec3 SPAWNER_AT{-6, 0, 5};

    void SetUp() override {
        MachineFixture::SetUp();
        BuildSite();
    }
    void TearDown() override {
        m_nav.reset();
        MachineFixture::TearDown();
    }
    // Quit and launch again on the same data folder, with the same site.
    void RelaunchSite() {
        m_nav.reset();
        Relaunch();
        BuildSite();
    }

    void BuildSite() {
        m_nav = std::make_unique<engine::NavSystem>(*m_world);
        engine::GameObject::Create("Ground")->AddComponent<engine::NavMeshGround>()->SetSize({40, 0.1f, 40});
        auto* surface = engine::GameObject::Create("Navigation")->AddComponent<engine::NavMeshSurface>();
        ASSERT_TRUE(surface->Bake());
        m_station = SpawnBuiltMachine<CentralOilStation>("Prefabs/Machines/CentralOilStation", {0, 0, 10},
                                                         "station_a");
        m_plant =
            SpawnBuiltMachine<DistillationPlant>("Prefabs/Machines/DistillationPlant", {0, 0, 0}, "still_a");
        Step(3);
        StorageAreaOutput* products = m_plant->GetStorageOutput();
        while (products->DoesHaveSpace()) {
            products->StoreItem(carrytest::MakeItem(RT::JERRY_CAN, products->GetWorldCenterPosition()));
        }
        Step(2);
    }

    // The spawner template with this site's route; the worker is not bought yet.
    WorkerSpawner* MakeSpawner(const std::string& workerID = "worker_a") {
        return Spawn<WorkerSpawner>(SPAWNER_TEMPLATE, SPAWNER_AT, [&](engine::GameObject* go) {
            go->GetComponent<WorkerSpawner>()->SetUp(workerID, {WORKER_TEMPLATE}, m_station, m_plant);
        });
    }
    WorkerBase* Hire(WorkerSpawner* spawner) {
        spawner->SpawnWorker();
        return spawner->GetSpawnedWorker();
    }

    StorageAreaOutput* Source() const { return m_station->GetStorageOutput(); }
    StorageAreaInput* Target() const { return m_plant->GetStorageInput(); }

    void PutAtSource(int count, RT type = RT::OIL_BARREL) {
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(Source()->DoesHaveSpace());
            Source()->StoreItem(
                carrytest::MakeItem(type, Source()->GetWorldCenterPosition() + Vec3(0, 2, 0)));
        }
    }
    // Leaves `free` slots of the target's input empty.
    void FillTarget(int free = 0) {
        const int wanted = Target()->GetMaxQuantity() - free;
        while (Target()->GetNumStoredResources(RT::COUNT) < wanted && Target()->DoesHaveSpace()) {
            Target()->StoreItem(carrytest::MakeItem(RT::OIL_BARREL));
        }
    }
    // Empties one slot of the target's input, as the plant taking an item would.
    void TakeFromTarget() {
        if (Target()->GetLastItem()) {
            Target()->TryUseItem();
        }
    }
    static int Carried(WorkerBase* worker, RT type) { return worker->GetBag()->GetTotalBagCount(type); }

    // Frames until the worker is in the state (at most `limit`), or -1.
    int StepUntilState(WorkerBase* worker, WS state, int limit = 60 * 20) {
        const int frames = StepUntil([&] { return worker->GetState() == state; }, limit);
        return worker->GetState() == state ? frames : -1;
    }

    std::unique_ptr<engine::NavSystem> m_nav;
    CentralOilStation* m_station = nullptr;
    DistillationPlant* m_plant = nullptr;
};

} // namespace workertest
