/*
 * Checks the row of resource counters at two levels. The order test calls the static
 * InsertionIndex() directly with made-up lists, with no world needed. The other tests instantiate
 * the authored counters, give them a frame to set themselves up, then drive them through gameplay
 * events and read back the display order, the child count and the quantity texts.
 */
#include "game/resources/CarryFixture.h"
#include "game/resources/ResourceTestSupport.h"

#include "game/core/events/GameplayEvents.h"
#include "game/resources/ResourceCounter.h"
#include "game/resources/ResourceCounterContainer.h"
#include "game/util/animation/AnimatorHelper.h"

#include <gmock/gmock.h>

using namespace carrytest;
using ::testing::ElementsAre;

namespace {

using Container = ResourceCounterContainer;

// The index is the number of shown types whose rank in the order is not later than the new type's.
// With the barrel and the canister shown, a jerry can (rank 1) passes the barrel (rank 0) but not
// the canister (rank 2), so it goes in at 1.
TEST(ResourceCounterOrderTest, EachCounterGoesAfterTheShownTypesThatRankNoLater) {
    const std::vector<RT> order = {RT::OIL_BARREL, RT::JERRY_CAN, RT::CANISTER};
    struct Case {
        std::vector<RT> shown;
        RT type;
        int index;
    };
    const std::vector<Case> cases = {
        {{}, RT::CANISTER, 0},
        {{RT::OIL_BARREL}, RT::CANISTER, 1},
        // The canister came before the can: the can still goes before it (its raw place in the order
        // list, 1, would put it after the canister).
        {{RT::CANISTER}, RT::JERRY_CAN, 0},
        {{RT::OIL_BARREL, RT::CANISTER}, RT::JERRY_CAN, 1},
        {{RT::JERRY_CAN, RT::CANISTER}, RT::OIL_BARREL, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Container::InsertionIndex(order, c.shown, c.type), c.index) << static_cast<int>(c.type);
    }
    // A type the order does not list goes last.
    EXPECT_EQ(Container::InsertionIndex({RT::JERRY_CAN}, {RT::JERRY_CAN, RT::OIL_BARREL}, RT::CANISTER), 2);
}

class ResourceCounterTest : public CarryFixture {};

TEST_F(ResourceCounterTest, CountersAppearOncePerTypeInDisplayOrderAndFollowTheBag) {
    engine::GameObject* go = engine::Instantiate("Prefabs/Items/ResourceCounters");
    auto* container = go->GetComponent<Container>();
    Step();
    // The barrel counter is there after the first frame, before any machine event.
    ASSERT_THAT(container->GetDisplayOrder(), ElementsAre(RT::OIL_BARREL));
    const auto* appear =
        container->GetCounter(RT::OIL_BARREL)->GetComponent<TQCore::AnimatorHelper>()->GetLayerData(0);
    ASSERT_NE(appear, nullptr) << "the new counter plays its appearance";

    // The canister is announced before the jerry can, so plain appending would give the wrong
    // order. The repeated jerry can event must not add a second counter, hence three children and
    // not four.
    GameplayEvents::SendMachineBuiltEvent(GameEnums::MachineType::FURNACE_STATION, DataOf(RT::CANISTER));
    GameplayEvents::SendMachineBuiltEvent(GameEnums::MachineType::DISTILLATION_PLANT, DataOf(RT::JERRY_CAN));
    GameplayEvents::SendMachineBuiltEvent(GameEnums::MachineType::DISTILLATION_PLANT, DataOf(RT::JERRY_CAN));
    EXPECT_THAT(container->GetDisplayOrder(), ElementsAre(RT::OIL_BARREL, RT::JERRY_CAN, RT::CANISTER));
    EXPECT_EQ(go->GetTransform()->GetChildCount(), 3);

    GameplayEvents::SendBagValueChangedEvent(7, RT::JERRY_CAN);
    EXPECT_EQ(container->GetCounter(RT::JERRY_CAN)->GetQuantityText(), "7");
    EXPECT_EQ(container->GetCounter(RT::OIL_BARREL)->GetQuantityText(), "0");
}

// A bag event updates a counter but never creates one; that takes a machine event. The barrel's
// text is checked too, so that the 4 does not end up on the wrong counter.
TEST_F(ResourceCounterTest, BagNewsOfATypeWithoutACounterChangesNothing) {
    engine::GameObject* go = engine::Instantiate("Prefabs/Items/ResourceCounters");
    auto* container = go->GetComponent<Container>();
    Step();
    GameplayEvents::SendBagValueChangedEvent(4, RT::CANISTER);
    EXPECT_EQ(container->GetCounter(RT::CANISTER), nullptr);
    EXPECT_EQ(go->GetTransform()->GetChildCount(), 1);
    EXPECT_EQ(container->GetCounter(RT::OIL_BARREL)->GetQuantityText(), "0");
}

} // namespace
