/*
 * Follows a resource item through its flights and its life in the pool. The flight tests set short
 * timings, start a delivery, landing or pick-up, and step whole frames of 1/60 s so that positions
 * can be worked out by hand. The later tests cover what outlasts a flight: the saved mark of a
 * hand-placed item that was taken, and the pool's queue, in which an item may stand only once.
 */
#include "game/resources/CarryFixture.h"
#include "game/resources/ResourceTestSupport.h"

#include "engine/physics/Collider.h"
#include "game/core/events/GameplayEvents.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/resources/storage/StorageAreaOutput.h"

using namespace carrytest;
using engine::Vec3;

namespace {

class ResourceItemTest : public CarryFixture {
protected:
    static void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
        EXPECT_NEAR(actual.z, expected.z, tolerance);
    }
};

// With no flight time the item arrives inside Deliver() itself, before any frame has run. A caller
// must therefore be ready for the callback to fire before Deliver() returns.
TEST_F(ResourceItemTest, ZeroLengthFlightArrivesOnItsFirstStepAndCallsBackOnce) {
    ResourceItem* item = MakeItem(RT::OIL_BARREL, {1, 0, 1});
    item->SetTimings(0, 0, 0);
    engine::GameObject* receiver = engine::GameObject::Create("Receiver");
    receiver->GetTransform()->SetPosition({5, 0, 0});
    int calls = 0;
    item->Deliver(receiver->GetTransform(), {0, 2, 0}, [&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(item->IsMovingLinear());
    // The target is the receiver's position plus the offset: {5, 0, 0} + {0, 2, 0}.
    ExpectNear(item->GetTransform()->GetPosition(), {5, 2, 0});
    // Further frames must not report the same arrival again.
    Step(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(ResourceItemTest, LandingArcStartsInPlaceTopsOutHalfWayAndEndsExactly) {
    engine::GameObject* areaObject = engine::GameObject::Create("Area");
    auto* area = areaObject->AddComponent<StorageAreaOutput>();
    ResourceItem* item = MakeItem(RT::OIL_BARREL, {0, 0, 0});
    // The landing time is ten frames, so five steps are exactly half way.
    item->SetTimings(0.2f, 0.2f, 10.0f / 60.0f);
    item->SetArc(2.0f, {0, 0, 0});
    Step(); // as in play, the arc starts inside a frame of 1/60 s

    item->Land({4, 0, 0}, 3, area);
    // Land() itself does not move the item; the first movement comes with the next frame.
    ExpectNear(item->GetTransform()->GetPosition(), {0, 0, 0});
    Step(5);
    // Half of the 4 units along x, at the full arc height of 2. The tolerance is wider here
    // because the point lies in mid-flight, while the end must be met exactly.
    ExpectNear(item->GetTransform()->GetPosition(), {2, 2, 0}, 1e-3f);
    Step(5);
    EXPECT_FALSE(item->IsMovingParabola());
    ExpectNear(item->GetTransform()->GetPosition(), {4, 0, 0});
    EXPECT_EQ(item->GetStorageArea(), area);
    EXPECT_EQ(item->GetLandID(), 3);
    EXPECT_EQ(item->GetTransform()->GetParent(), areaObject->GetTransform());
}

TEST_F(ResourceItemTest, PickingUpMidArcFliesOnFromWhereTheItemIs) {
    ResourceItem* item = MakeItem(RT::JERRY_CAN, {0, 0, 0});
    item->SetTimings(0.1f, 0.2f, 0.5f);
    item->Land({6, 0, 0}, -1, nullptr);
    // Six frames are 0.1 s of the 0.5 s landing, so the item is well off the ground and still
    // flying.
    Step(6);
    const Vec3 midAir = item->GetTransform()->GetPosition();
    ASSERT_GT(midAir.y, 0.5f);

    engine::GameObject* bag = engine::GameObject::Create("Bag");
    bag->GetTransform()->SetPosition({0, 0, 10});
    item->PickUp(bag->GetTransform(), {0, 1, 0});
    EXPECT_FALSE(item->IsMovingParabola());
    EXPECT_TRUE(item->IsMovingLinear());
    // The new flight takes over from the current position: no jump to the landing spot or back to
    // the start.
    ExpectNear(item->GetTransform()->GetPosition(), midAir, 1e-3f);
    EXPECT_FALSE(item->GetComponent<engine::Collider>()->IsEnabled());
    // Ten frames are about 0.167 s, enough for the 0.1 s pick-up. The item ends as a child of the
    // bag, so its local position is the offset and its world position is {0, 0, 10} + {0, 1, 0}.
    Step(10);
    ExpectNear(item->GetTransform()->GetLocalPosition(), {0, 1, 0});
    ExpectNear(item->GetTransform()->GetPosition(), {0, 1, 10});
}

TEST_F(ResourceItemTest, HandPlacedItemTakenInALevelStaysGoneThereAfterARelaunch) {
    auto place = [] {
        // Created inactive so that the ID is set before activation, which is when an item already
        // used has to be recognised.
        engine::GameObject* go = engine::Instantiate("Prefabs/Items/OilBarrel", nullptr, false);
        auto* item = go->GetComponent<ResourceItem>();
        item->SetPreSpawnedID("starter_barrel");
        go->SetActive(true);
        return item;
    };
    SetLevel(2);
    MakePool();
    ResourceItem* item = place();
    ASSERT_TRUE(item->CanPickup());
    engine::GameObject* bag = engine::GameObject::Create("Bag");
    item->PickUp(bag->GetTransform(), {});
    EXPECT_FALSE(item->CanPickup());

    // Flushed at once: a crash right after the pick-up does not bring it back.
    Corvane::ResetForTests();
    // The store is reset before the world is dropped and Shutdown() is not called, unlike in
    // Restart(), so the test does not lean on the flush at quit.
    DropWorld();
    Corvane::Init(m_dir.Path());
    NewWorld();
    MakePool();
    ResourceItem* again = place();
    EXPECT_FALSE(again->GetGameObject()->IsActiveSelf()) << "already used in level 2: straight into the pool";

    // The mark belongs to one level: the same ID is available again in level 3.
    SetLevel(3);
    ResourceItem* nextLevel = place();
    EXPECT_TRUE(nextLevel->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(nextLevel->CanPickup());
}

TEST_F(ResourceItemTest, StageEndPoolsEveryActiveItemOnce) {
    ResourcePoolController* pool = MakePool();
    ResourceItem* a = pool->EnableResource(RT::OIL_BARREL);
    ResourceItem* b = pool->EnableResource(RT::CANISTER);
    ResourceItem* loose = MakeItem(RT::OIL_BARREL);
    ASSERT_TRUE(a && b && loose);
    // COUNT is not a type that can be handed out, so the answer is null.
    EXPECT_EQ(pool->EnableResource(RT::COUNT), nullptr);

    GameplayEvents::SendStageCompleteEvent();
    // One barrel came from the pool and one was made outside it; stage end gathers both.
    EXPECT_EQ(pool->QueuedCount(RT::OIL_BARREL), 2);
    EXPECT_EQ(pool->QueuedCount(RT::CANISTER), 1);
    EXPECT_FALSE(loose->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(loose->GetTransform()->GetParent(), pool->GetTransform());

    // Returned again by someone else: still queued once, so never handed out twice.
    pool->DisableResource(a);
    GameplayEvents::SendStageCompleteEvent();
    EXPECT_EQ(pool->QueuedCount(RT::OIL_BARREL), 2);
    ResourceItem* first = pool->EnableResource(RT::OIL_BARREL);
    ResourceItem* second = pool->EnableResource(RT::OIL_BARREL);
    // Had the barrel been queued twice, both calls could return the same object.
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->GetGameObject()->IsActiveSelf());
}

} // namespace
