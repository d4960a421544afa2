// Hiring a worker: the spawner's area goes on sale once the route stands, the bought worker appears at
// the spawner, and after a quit it comes back there with its bag, without a second analytics report.
#include "game/characters/workers/WorkerFixture.h"

#include "game/core/events/GameplayEvents.h"
#include "game/persistence/ConstructionAnalytics.h"
#include "game/purchasing/PurchaseArea.h"
#include "game/services/Trellis.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace workertest {
namespace {

class WorkerSpawnerTest : public WorkerFixture {
protected:
    static std::uint64_t Purchases() { return GameplayEvents::RaiseCounts()["WorkerPurchasedEvent"]; }
    // "upgrade" events of the worker group written so far (the file is complete after a quit).
    int WorkerReports() const {
        int count = 0;
        std::istringstream in(testsupport::ReadText(m_dir.File(Trellis::ANALYTICS_FILE)));
        for (std::string line; std::getline(in, line);) {
            const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
            if (event.value("event", "") == ConstructionAnalytics::EVENT_NAME &&
                event["string"].value("0", "") == WorkerSpawner::ANALYTICS_GROUP) {
                EXPECT_EQ(event["string"].value("1", ""), "worker_a");
                ++count;
            }
        }
        return count;
    }
};

TEST_F(WorkerSpawnerTest, TheAreaSellsTheWorkerOnlyOnceTheRouteStands) {
    engine::GameObject* hidden = engine::Instantiate("Prefabs/Machines/DistillationPlant", nullptr, true);
    auto* unbuilt = hidden->GetComponent<DistillationPlant>();
    WorkerSpawner* spawner = Spawn<WorkerSpawner>(SPAWNER_TEMPLATE, SPAWNER_AT, [&](engine::GameObject* go) {
        go->GetComponent<WorkerSpawner>()->SetUp("worker_b", {WORKER_TEMPLATE}, m_station, unbuilt);
    });
    Step(5);
    ASSERT_EQ(unbuilt->GetState(), machinetest::MS::HIDDEN);
    EXPECT_FALSE(spawner->GetPurchaseArea()->GetArea()->IsActiveSelf());

    WorkerSpawner* ready = MakeSpawner();
    Step(2);
    PurchaseArea* area = ready->GetPurchaseArea();
    EXPECT_TRUE(area->GetArea()->IsActiveSelf());
    EXPECT_FALSE(area->GetOpenRequirements().empty()) << "its bubble lists the price";
    EXPECT_EQ(ready->GetSpawnedWorker(), nullptr);
}

TEST_F(WorkerSpawnerTest, ABoughtWorkerComesBackAtItsSpawnerWithItsBag) {
    WorkerSpawner* spawner = MakeSpawner();
    Step(2);
    GameplayEvents::ResetRaiseCounts();
    spawner->GetPurchaseArea()->ForcePurchase();
    WorkerBase* worker = spawner->GetSpawnedWorker();
    ASSERT_NE(worker, nullptr);
    EXPECT_EQ(Purchases(), 1u);
    EXPECT_LT(GroundDistance(worker->GetTransform()->GetPosition(), SPAWNER_AT), 0.1f);
    Step(2);
    EXPECT_FALSE(spawner->GetPurchaseArea()->GetArea()->IsActiveSelf()) << "nothing left to sell";

    // Three barrels in the bag and nowhere to take them.
    FillTarget();
    PutAtSource(3);
    ASSERT_GT(StepUntilState(worker, WS::MOVE_TO_SOURCE), 0);
    ASSERT_GT(StepUntilState(worker, WS::IDLE), 0);
    ASSERT_EQ(Carried(worker, RT::OIL_BARREL), 3);

    RelaunchSite();
    EXPECT_EQ(WorkerReports(), 1);
    GameplayEvents::ResetRaiseCounts();
    WorkerSpawner* again = MakeSpawner();
    Step(3);
    WorkerBase* back = again->GetSpawnedWorker();
    ASSERT_NE(back, nullptr) << "the saved purchase brings the worker back";
    EXPECT_EQ(Purchases(), 1u);
    EXPECT_LT(GroundDistance(back->GetTransform()->GetPosition(), SPAWNER_AT), 0.1f);
    EXPECT_EQ(Carried(back, RT::OIL_BARREL), 3);
    EXPECT_FALSE(again->GetPurchaseArea()->GetArea()->IsActiveSelf());
    // It goes on with its route: the restored load goes in once the target has room.
    Step(10);
    TakeFromTarget();
    ASSERT_GT(StepUntilState(back, WS::DEPOSIT), 0);

    RelaunchSite();
    EXPECT_EQ(WorkerReports(), 1) << "a restored purchase is not reported again";
}

} // namespace
} // namespace workertest
