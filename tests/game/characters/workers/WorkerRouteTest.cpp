// A hired worker on its route: where it decides to go, how long it waits at either end, what it takes,
// the speed boost, and the end of the stage.
#include "game/characters/workers/WorkerFixture.h"

#include "game/characters/animation/CharacterAnimatorWorker.h"
#include "game/core/events/GameplayEvents.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/records/HybridSaveManager.h"
#include "game/persistence/settings/GameSettings.h"

#include <gtest/gtest.h>

namespace workertest {
namespace {

TEST(WorkerDecision, TheNextMoveFollowsBagSourceAndTarget) {
    struct Case {
        const char* name;
        WorkerBase::RouteView view; // bag holds, source holds, target space, bag full
        WS current;
        WS expected;
    };
    const Case cases[] = {
        {"empty bag, goods at the source", {false, true, true, false}, WS::IDLE, WS::MOVE_TO_SOURCE},
        {"empty bag, empty source: stays put", {false, false, true, false}, WS::DEPOSIT, WS::DEPOSIT},
        {"empty bag, empty source, idle", {false, false, false, false}, WS::IDLE, WS::IDLE},
        {"a load and room at the target", {true, false, true, false}, WS::MOVE_TO_SOURCE, WS::MOVE_TO_TARGET},
        {"a full load, room at the target", {true, true, true, true}, WS::DEPOSIT, WS::MOVE_TO_TARGET},
        {"full target, full bag", {true, true, false, true}, WS::MOVE_TO_TARGET, WS::IDLE},
        {"full target, empty source", {true, false, false, false}, WS::MOVE_TO_TARGET, WS::IDLE},
        {"full target, room in the bag, goods at the source: top up",
         {true, true, false, false},
         WS::MOVE_TO_TARGET,
         WS::MOVE_TO_SOURCE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WorkerBase::Decide(c.current, c.view), c.expected) << c.name;
    }
}

class WorkerRouteTest : public WorkerFixture {};

TEST_F(WorkerRouteTest, CarriesOnlyTheTargetsTypeFromTheSourceIntoTheTarget) {
    WorkerBase* worker = Hire(MakeSpawner());
    ASSERT_NE(worker, nullptr);
    PutAtSource(2, RT::JERRY_CAN);
    PutAtSource(3);
    Step();
    EXPECT_EQ(worker->GetRouteType(), RT::OIL_BARREL);
    ASSERT_GT(StepUntilState(worker, WS::MOVE_TO_SOURCE), 0);
    auto* animator = worker->GetGameObject()->GetComponentInChildren<CharacterAnimatorWorker>(true);
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->GetCarryWeight(), 0.0f);

    // A load is turned round as soon as it is picked up, while the target has room.
    ASSERT_GT(StepUntilState(worker, WS::MOVE_TO_TARGET), 0);
    EXPECT_GT(Carried(worker, RT::OIL_BARREL), 0);
    Step(30);
    EXPECT_EQ(animator->GetCarryWeight(), 1.0f) << "walks over in the carrying pose";
    ASSERT_GT(StepUntilState(worker, WS::DEPOSIT), 0);

    // Trip after trip until the source has none of its type left.
    StepUntil([&] { return Target()->GetNumStoredResources(RT::OIL_BARREL) == 3; }, 60 * 30);
    EXPECT_EQ(Target()->GetNumStoredResources(RT::OIL_BARREL), 3);
    Step(60);
    EXPECT_EQ(Source()->GetNumStoredResources(RT::JERRY_CAN), 2) << "other goods stay where they lie";
    EXPECT_EQ(Source()->GetNumStoredResources(RT::OIL_BARREL), 0);
    EXPECT_TRUE(worker->GetBag()->IsBagEmpty());
    EXPECT_EQ(animator->GetCarryWeight(), 0.0f);
    // Its bag is saved under the worker's ID.
    auto saved = HybridSaveManager::GetSavedDataFromKey<CharacterBagSaveData>(
        std::string("worker_a") + CharacterBag::SAVE_KEY_SUFFIX, 0);
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE(saved->storeditemTypes.empty());
}

TEST_F(WorkerRouteTest, WaitsTwoSecondsAtTheSourceAndLeavesWithAPartLoad) {
    WorkerBase* worker = Hire(MakeSpawner());
    PutAtSource(1);
    ASSERT_GT(StepUntilState(worker, WS::MOVE_TO_SOURCE), 0);
    // Someone else takes the barrel: the worker goes on and waits there for more.
    TakeProduct(Source());
    StepUntil([&] { return worker->GetInteractionTimer() > 0; });
    ASSERT_GT(worker->GetInteractionTimer(), 0);
    EXPECT_LT(GroundDistance(worker->GetTransform()->GetPosition(), Source()->GetWorldCenterPosition()),
              0.5f);
    Step(30);
    PutAtSource(2);
    const int waited = StepUntilState(worker, WS::MOVE_TO_TARGET, 60 * 5);
    EXPECT_EQ(Carried(worker, RT::OIL_BARREL), 2);
    // From the first frame of waiting to the first frame on the way, give or take the state change's
    // frame and the timer's rounding.
    const float seconds = static_cast<float>(waited + 31) * static_cast<float>(FRAME);
    EXPECT_NEAR(seconds, WorkerBase::MAX_INTERACTION_TIME, 4 * FRAME);
}

TEST_F(WorkerRouteTest, AFullLoadAtAFullTargetWaitsAtTheIdleSpotUntilThereIsRoom) {
    WorkerBase* worker = Hire(MakeSpawner());
    const Vec3 idle = worker->GetIdlePosition();
    EXPECT_LT(GroundDistance(idle, SPAWNER_AT), 0.1f);
    FillTarget();
    PutAtSource(5);
    // With the target full it fills up at the source, then waits at its spot however long that lasts.
    ASSERT_GT(StepUntilState(worker, WS::MOVE_TO_SOURCE), 0);
    ASSERT_GT(StepUntilState(worker, WS::IDLE), 0);
    EXPECT_TRUE(worker->GetBag()->IsBagFull());
    Step(60 * 6);
    EXPECT_EQ(worker->GetState(), WS::IDLE);
    EXPECT_LT(GroundDistance(worker->GetTransform()->GetPosition(), idle), 0.5f);
    EXPECT_EQ(worker->GetNavMeshAgent()->GetVelocity(), Vec3());

    // One slot frees up: it goes at once, unloads the one item that fits, and stays its longest.
    TakeFromTarget();
    Step(3);
    EXPECT_EQ(worker->GetState(), WS::MOVE_TO_TARGET);
    ASSERT_GT(StepUntilState(worker, WS::DEPOSIT), 0);
    const int stayed = StepUntil([&] { return worker->GetState() != WS::DEPOSIT; }, 60 * 5);
    EXPECT_NEAR(static_cast<float>(stayed) * static_cast<float>(FRAME), WorkerBase::MAX_INTERACTION_TIME,
                3 * FRAME);
    EXPECT_EQ(Carried(worker, RT::OIL_BARREL), 4);
    EXPECT_EQ(worker->GetState(), WS::IDLE) << "the source is empty: nothing to top up with";
}

TEST_F(WorkerRouteTest, ATargetThatFillsOnTheWayTurnsAPartLoadBackToTheSource) {
    WorkerBase* worker = Hire(MakeSpawner());
    PutAtSource(1);
    ASSERT_GT(StepUntilState(worker, WS::MOVE_TO_TARGET), 0);
    ASSERT_EQ(Carried(worker, RT::OIL_BARREL), 1);
    Step(60);
    PutAtSource(2);
    FillTarget();
    Step(3);
    EXPECT_EQ(worker->GetState(), WS::MOVE_TO_SOURCE);
    ASSERT_GT(StepUntilState(worker, WS::IDLE, 60 * 10), 0) << "topped up, and the target is still full";
    EXPECT_EQ(Carried(worker, RT::OIL_BARREL), 3);
}

TEST_F(WorkerRouteTest, TwoBoostsMultiplyTheSpeedOnceAndTheFirstRestoreEndsBoth) {
    testsupport::WriteText(
        m_dir.File(Trellis::SETTINGS_FILE),
        R"({"gushwellSettings": {"workerRVSettings": {"workerSpeedCooldownTimeMS": 1000}}})");
    RelaunchSite();
    ASSERT_EQ(Corvane::GetGameSettings().gushwellSettings.workerRVSettings.workerSpeedCooldownTimeMS, 1000);
    WorkerBase* worker = Hire(MakeSpawner());
    Step();
    engine::NavMeshAgent* agent = worker->GetNavMeshAgent();
    const float base = worker->GetBaseSpeed();
    ASSERT_GT(base, 0);
    GameplayEvents::SendTemporarilyBoostWorkerSpeedEvent(1.5f);
    EXPECT_FLOAT_EQ(agent->GetSpeed(), base * 1.5f);
    Step(30);
    GameplayEvents::SendTemporarilyBoostWorkerSpeedEvent(2.0f);
    EXPECT_FLOAT_EQ(agent->GetSpeed(), base * 2.0f) << "not compounded";
    Step(25);
    EXPECT_FLOAT_EQ(agent->GetSpeed(), base * 2.0f);
    Step(10);
    EXPECT_FLOAT_EQ(agent->GetSpeed(), base) << "the first boost's restore ends the second early";
    Step(40);
    EXPECT_FLOAT_EQ(agent->GetSpeed(), base);
}

TEST_F(WorkerRouteTest, AFullVehicleStopsTheWorkerAndItsBag) {
    WorkerBase* worker = Hire(MakeSpawner());
    PutAtSource(2);
    ASSERT_GT(StepUntilState(worker, WS::MOVE_TO_TARGET), 0);
    Step(10);
    GameplayEvents::SendVehicleFullEvent();
    const Vec3 stoppedAt = worker->GetTransform()->GetPosition();
    PutAtSource(3);
    Step(60 * 5);
    EXPECT_TRUE(worker->HasStopped());
    EXPECT_LT(GroundDistance(worker->GetTransform()->GetPosition(), stoppedAt), 0.3f);
    EXPECT_EQ(Carried(worker, RT::OIL_BARREL), 2);
    EXPECT_EQ(Target()->GetNumStoredResources(RT::OIL_BARREL), 0);
}

TEST_F(WorkerRouteTest, SomeoneStandingOnThePileIsWalkedRoundToTheGoodsBehindThem) {
    // A body the crowd cannot move (the player) stands in the middle of the source's pile.
    engine::GameObject* body = engine::GameObject::Create("Body");
    const Vec3 standing = Source()->GetWorldCenterPosition();
    body->GetTransform()->SetPosition(standing);
    body->AddComponent<engine::NavMeshAgent>()->SetObstacleOnly(true);
    WorkerBase* worker = Hire(MakeSpawner());
    // The barrel lies in the far corner, behind other goods.
    PutAtSource(5, RT::JERRY_CAN);
    PutAtSource(1);
    float closest = 100;
    const int frames = StepUntil(
        [&] {
            closest = std::min(closest, GroundDistance(worker->GetTransform()->GetPosition(), standing));
            return worker->GetState() == WS::MOVE_TO_TARGET;
        },
        60 * 10);
    EXPECT_LT(frames, 60 * 10);
    EXPECT_EQ(Carried(worker, RT::OIL_BARREL), 1);
    EXPECT_GT(closest, 0.8f) << "walked through the body";
    EXPECT_EQ(body->GetTransform()->GetPosition(), standing);
}

TEST_F(WorkerRouteTest, GoodsOnTheTopLayerOfAFullPileAreWithinReach) {
    ASSERT_NE(Hire(MakeSpawner()), nullptr);
    const int perLayer = Source()->GetMaxQuantity() / 3;
    PutAtSource(2 * perLayer, RT::JERRY_CAN);
    PutAtSource(perLayer);
    ASSERT_FALSE(Source()->DoesHaveSpace());
    StepUntil([&] { return Target()->GetNumStoredResources(RT::OIL_BARREL) == perLayer; }, 60 * 60);
    EXPECT_EQ(Target()->GetNumStoredResources(RT::OIL_BARREL), perLayer);
}

TEST_F(WorkerRouteTest, AWorkerHeldShortOfThePileWalksUpToItOnceTheWayIsClear) {
    // A row of bodies the crowd cannot move stands across the pile: the worker halts in front of them,
    // out of reach of the barrel in the far corner, and waits its longest there.
    const Vec3 centre = Source()->GetWorldCenterPosition();
    std::vector<engine::GameObject*> row;
    for (float dx : {-1.8f, -0.9f, 0.0f, 0.9f, 1.8f}) {
        engine::GameObject* body = engine::GameObject::Create("Body");
        body->GetTransform()->SetPosition(centre + Vec3(dx, 0, 0));
        body->AddComponent<engine::NavMeshAgent>()->SetObstacleOnly(true);
        row.push_back(body);
    }
    WorkerBase* worker = Hire(MakeSpawner());
    PutAtSource(5, RT::JERRY_CAN);
    PutAtSource(1);
    StepUntil([&] { return worker->GetInteractionTimer() >= WorkerBase::MAX_INTERACTION_TIME; }, 60 * 15);
    ASSERT_GE(worker->GetInteractionTimer(), WorkerBase::MAX_INTERACTION_TIME) << "never halted short";
    ASSERT_EQ(Carried(worker, RT::OIL_BARREL), 0);
    // The row walks off; the worker does not stand there for good.
    for (engine::GameObject* body : row) {
        body->GetTransform()->SetPosition(body->GetTransform()->GetPosition() + Vec3(0, 0, -12));
    }
    ASSERT_GT(StepUntilState(worker, WS::MOVE_TO_TARGET, 60 * 6), 0);
    EXPECT_EQ(Carried(worker, RT::OIL_BARREL), 1);
}

} // namespace
} // namespace workertest
