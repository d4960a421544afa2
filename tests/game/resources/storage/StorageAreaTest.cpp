/*
 * Checks the storage areas of machines: how the slot grid is laid out, filled and enlarged, and
 * how its contents are saved and restored. Most tests build an area with Config() and one frame,
 * fill it with real items, then compare the slots with the record read back through
 * HybridSaveManager. The order matters throughout: slots are built and saved contents restored in
 * the frame after Config(), so a record or a capacity level has to be in place before that frame.
 */
#include "game/resources/CarryFixture.h"
#include "game/resources/ResourceTestSupport.h"

#include "game/core/events/GameplayEvents.h"
#include "game/persistence/records/HybridSaveRecords.h"
#include "game/resources/storage/StorageAreaInput.h"
#include "game/resources/storage/StorageAreaOutput.h"

#include <gmock/gmock.h>

using namespace carrytest;
using engine::Vec3;

namespace {

class StorageAreaTest : public CarryFixture {
protected:
    template <class T>
    T* MakeArea(Vec3 size, engine::Vec2 padding = {1, 1}, float height = 1, Vec3 corner = {}) {
        engine::GameObject* go = engine::GameObject::Create("Area");
        go->GetTransform()->SetPosition(corner);
        // The init point sits at the area's own origin, so the corner passed in is where the grid
        // starts.
        engine::GameObject* init = engine::GameObject::Create("Init", go->GetTransform());
        T* area = go->template AddComponent<T>();
        area->SetGrid(size, padding, height);
        area->SetAreaInitPoint(init->GetTransform());
        // Only an input area is told which item it accepts; for other types this branch is dropped
        // at compile time.
        if constexpr (std::is_same_v<T, StorageAreaInput>) {
            area->SetAcceptedItem(DataOf(RT::OIL_BARREL));
        }
        return area;
    }
    // Configured for the machine and given the frame in which it builds its slots and restores.
    template <class T> T* ConfiguredArea(IRegisteredMachine* machine, Vec3 size) {
        T* area = MakeArea<T>(size);
        area->Config(machine);
        Step();
        return area;
    }
    // A failed ASSERT leaves only this helper, not the calling test, so a fill that stops early
    // also shows up in the caller's later counts.
    static void Fill(StorageAreaBase* area, int count, RT type = RT::OIL_BARREL) {
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(area->DoesHaveSpace());
            area->StoreItem(MakeItem(type));
        }
    }
    // Returns -1 when there is no record and 0 when a record exists without items of this type.
    // The tests rely on that difference.
    static int SavedCount(const std::string& key, int level, RT type = RT::OIL_BARREL) {
        auto saved = HybridSaveManager::GetSavedDataFromKey<StorageAreaSaveData>(key, level);
        return saved ? saved->GetNumStored(type) : -1;
    }
};

struct GridCase {
    Vec3 size;
    engine::Vec2 padding;
    float height;
    Vec3 corner;
    int slots;
    std::vector<std::pair<int, Vec3>> spots; // slot index, world position
};

// The index runs along z first, then x, then y, and each position is the centre of its cell. In
// the first case slot 3 is therefore the start of the second column. In the second, slot 0 lies at
// x = 10 + 1.5 / 2 = 10.75 and z = -4 + 0.8 / 2 = -3.6, and slot 2 opens the upper layer at y =
// 0.45 + 0.9 = 1.35.
TEST_F(StorageAreaTest, SlotsFillTheBottomLayerColumnByColumnThenStackUp) {
    const std::vector<GridCase> cases = {
        {{2, 1, 3},
         {1, 1},
         1,
         {0, 0, 0},
         6,
         {{0, {0.5f, 0.5f, 0.5f}}, {1, {0.5f, 0.5f, 1.5f}}, {3, {1.5f, 0.5f, 0.5f}}}},
        {{1, 2, 2},
         {1.5f, 0.8f},
         0.9f,
         {10, 0, -4},
         4,
         {{0, {10.75f, 0.45f, -3.6f}}, {1, {10.75f, 0.45f, -2.8f}}, {2, {10.75f, 1.35f, -3.6f}}}},
    };
    for (const GridCase& c : cases) {
        auto* area = MakeArea<StorageAreaOutput>(c.size, c.padding, c.height, c.corner);
        // The grid is built without a machine too.
        area->Config(nullptr);
        Step();
        ASSERT_EQ(static_cast<int>(area->GetSlots().size()), c.slots);
        for (const auto& [index, position] : c.spots) {
            const Vec3 p = area->GetSlots()[index].GetPosition();
            EXPECT_NEAR(p.x, position.x, 1e-4f) << "slot " << index;
            EXPECT_NEAR(p.y, position.y, 1e-4f) << "slot " << index;
            EXPECT_NEAR(p.z, position.z, 1e-4f) << "slot " << index;
        }
    }
}

TEST_F(StorageAreaTest, CapacityPurchaseAppendsALayerAndStoredItemsKeepTheirSlots) {
    auto* area = ConfiguredArea<StorageAreaOutput>(MakeMachine("station_a"), {2, 2, 1});
    ASSERT_EQ(area->GetSlots().size(), 4u);
    // Three of four slots are filled, so the comparison below also covers an empty slot, which has
    // to stay empty.
    Fill(area, 3);
    std::vector<ResourceItem*> before;
    std::vector<Vec3> positions;
    for (const auto& slot : area->GetSlots()) {
        before.push_back(slot.GetStoredItem());
        positions.push_back(slot.GetPosition());
    }

    // Purchase level 0 already adds one layer. A layer here is 2 x 1 slots, so 4 become 6.
    area->OnPurchased(0, nullptr, false);

    ASSERT_EQ(area->GetSlots().size(), 6u);
    EXPECT_EQ(area->GetMaxQuantity(), 6);
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(area->GetSlots()[i].GetStoredItem(), before[i]);
        EXPECT_NEAR(area->GetSlots()[i].GetPosition().y, positions[i].y, 1e-5f);
    }
    // The new slots start on the third layer: two layers of height 1 below, plus half a layer.
    EXPECT_NEAR(area->GetSlots()[4].GetPosition().y, 2.5f, 1e-5f);
    EXPECT_FALSE(area->GetSlots()[4].IsFilled());
}

// Slots 0 and 1 are filled and 0 is freed. The next item must go into the gap at 0, not on to slot
// 2.
TEST_F(StorageAreaTest, FreedLowSlotIsTheNextOneFilled) {
    auto* area = ConfiguredArea<StorageAreaOutput>(MakeMachine("station_a"), {2, 1, 2});
    Fill(area, 2);
    area->RemoveResourceFromArea(0);
    ASSERT_TRUE(area->DoesHaveSpace());
    EXPECT_EQ(area->GetSelectedIndex(), 0);
    EXPECT_EQ(area->GetNumStoredResources(RT::COUNT), 1);
}

TEST_F(StorageAreaTest, MachineTakesTheTopItemAndTheCountIsSaved) {
    auto* input = ConfiguredArea<StorageAreaInput>(MakeMachine("distiller_a"), {2, 1, 3});
    // The consumed item goes to this pool, so it has to exist before TryUseItem().
    MakePool();
    Fill(input, 5);
    // Five items fill slots 0 to 4, so the last one stored is in slot 4.
    ResourceItem* top = input->GetSlots()[4].GetStoredItem();

    input->TryUseItem();

    EXPECT_FALSE(input->GetSlots()[4].IsFilled());
    EXPECT_TRUE(input->GetSlots()[3].IsFilled());
    EXPECT_FALSE(top->GetGameObject()->IsActiveSelf()) << "consumed item goes back to the pool";
    // The area has already written the new count when TryUseItem() returns. No level was set in
    // this test, so the record is under level 0.
    EXPECT_EQ(SavedCount("distiller_a_resources_input_storedinput", 0), 4);
    EXPECT_EQ(input->GetBubbleCurrent(), 4);
}

TEST_F(StorageAreaTest, AfterTheVehicleIsFullStoringNoLongerSavesButTakingStillDoes) {
    SetLevel(3);
    auto* output = ConfiguredArea<StorageAreaOutput>(MakeMachine("station_a"), {3, 1, 3});
    const std::string key = output->GetStoredDataKey();
    // The key of an output area also contains "resources_input"; only its last part tells it from
    // an input area. Saved records are found by this exact text.
    ASSERT_EQ(key, "station_a_resources_input_storedoutput");
    Fill(output, 4);
    ASSERT_EQ(SavedCount(key, 3), 4);

    GameplayEvents::SendVehicleFullEvent();
    EXPECT_EQ(SavedCount(key, 3), 0) << "the stage's record is emptied";
    // The area now holds five items while the record stays at 0.
    Fill(output, 1);
    EXPECT_EQ(SavedCount(key, 3), 0);
    // Taking writes the real number left, 5 - 1 = 4, and not the old record less one.
    output->RemoveResourceFromArea(0);
    EXPECT_EQ(SavedCount(key, 3), 4);

    // The counters move on during StageComplete; neither neighbouring level gets a record.
    SetLevel(4);
    GameplayEvents::SendStageCompleteEvent();
    // The answer must be -1 and not 0: even an empty record would mean that the area had saved
    // under the wrong level.
    EXPECT_EQ(SavedCount(key, 4), -1);
    EXPECT_EQ(SavedCount(key, 2), -1);
}

TEST_F(StorageAreaTest, AreasRestoreTheirContentsAfterARelaunch) {
    {
        MakePool();
        auto* input = ConfiguredArea<StorageAreaInput>(MakeMachine("distiller_a"), {2, 1, 2});
        // Two capacity layers bought: 12 slots, all filled.
        input->OnPurchased(1, nullptr, false);
        Fill(input, 12);
        auto* output = ConfiguredArea<StorageAreaOutput>(MakeMachine("station_a"), {2, 1, 2});
        Fill(output, 3, RT::OIL_BARREL);
        Step(60);
    }
    // Every object from the block above is gone after this, so the areas have to be built anew
    // with the same machine IDs, which lead to the same keys.
    Restart();

    // ConfiguredArea() would not do here: it runs the restoring frame at once, and the purchase
    // has to come between Config() and that frame.
    auto* input = MakeArea<StorageAreaInput>({2, 1, 2});
    auto* output = MakeArea<StorageAreaOutput>({2, 1, 2});
    input->Config(MakeMachine("distiller_a"));
    output->Config(MakeMachine("station_a"));
    // The capacity purchase area replays its saved level before the areas restore.
    input->OnPurchased(1, nullptr, true);
    Step();

    // Restoring into the 4 slots of the unextended grid would have cut the 12 items.
    EXPECT_EQ(input->GetNumStoredResources(RT::OIL_BARREL), 12);
    EXPECT_EQ(output->GetNumStoredResources(RT::OIL_BARREL), 3);
    const ResourceItem* restored = output->GetSlots()[2].GetStoredItem();
    ASSERT_NE(restored, nullptr);
    // Items restored into an output area can be picked up, while those in an input area belong to
    // the machine and cannot.
    EXPECT_TRUE(restored->CanPickup());
    const Vec3 p = restored->GetTransform()->GetPosition();
    EXPECT_NEAR(p.x, output->GetSlots()[2].GetPosition().x, 1e-4f);
    EXPECT_NEAR(p.z, output->GetSlots()[2].GetPosition().z, 1e-4f);
    EXPECT_FALSE(input->GetSlots()[0].GetStoredItem()->CanPickup());
}

TEST_F(StorageAreaTest, SavedCountsBeyondTheCapacityAndDamagedRecordsAreCut) {
    // The first count does not fit into 32 bits and must be cut to the 4 slots of the grid. The
    // second record is not valid JSON and must leave its area empty.
    HybridSaveManager::SaveJsonUsingKey(
        "station_a_resources_input_storedoutput",
        R"({"savedItems":[{"type":0,"numStored":99999999999},{"type":7,"numStored":2}]})");
    HybridSaveManager::SaveJsonUsingKey("station_b_resources_input_storedoutput", "{not json");
    auto* full = ConfiguredArea<StorageAreaOutput>(MakeMachine("station_a"), {2, 1, 2});
    auto* damaged = ConfiguredArea<StorageAreaOutput>(MakeMachine("station_b"), {2, 1, 2});
    EXPECT_EQ(full->GetNumStoredResources(RT::COUNT), 4);
    EXPECT_TRUE(damaged->IsEmpty());
}

// An item the machine consumed goes back to the pool. Handed out again and picked straight into a
// bag (a spawned extra resource), it must not empty the input slot it used to sit in.
TEST_F(StorageAreaTest, PooledItemNoLongerFreesTheSlotItLeft) {
    // The pool makes no items up front, so the consumed barrel will be the only one in its queue
    // and the next to be handed out.
    ResourcePoolController* pool = MakePool();
    HybridSaveManager::SaveJsonUsingKey("distiller_a_resources_input_storedinput",
                                        R"({"savedItems":[{"type":0,"numStored":2}]})");
    auto* input = ConfiguredArea<StorageAreaInput>(MakeMachine("distiller_a"), {2, 1, 2});
    ASSERT_EQ(input->GetNumStoredResources(RT::OIL_BARREL), 2);
    ResourceItem* consumed = input->GetSlots()[1].GetStoredItem();

    input->TryUseItem();
    ASSERT_TRUE(input->CanTransactionHappen());
    ResourceItem* delivered = MakeItem(RT::OIL_BARREL);
    // The delivered item holds slot 1 from this call on, the slot the consumed item has just left.
    input->PreReceiveItem(delivered);
    ASSERT_EQ(input->GetSlots()[1].GetStoredItem(), delivered);

    ResourceItem* again = pool->EnableResource(RT::OIL_BARREL);
    // The rest proves something only if this is the very object that used to sit in slot 1.
    ASSERT_EQ(again, consumed);
    engine::GameObject* bag = engine::GameObject::Create("Bag");
    again->PickUp(bag->GetTransform(), Vec3(0, 0.5f, 0));

    EXPECT_EQ(input->GetSlots()[1].GetStoredItem(), delivered);
    // Two restored, one used and one received make 2. If the pick-up still freed the old slot, one
    // would be missing.
    EXPECT_EQ(SavedCount("distiller_a_resources_input_storedinput", 0), 2);
}

} // namespace
