/*
 * Checks how a carried stack fills, empties, is saved and is restored, first with bare bags and
 * then with whole characters that pick items up by touch. Items enter a bag through Load or by
 * contact and leave through DeliverItems into an input's slots, one at a time with a pause between
 * them. Nothing moves until Step advances the world, so the number of steps decides whether a test
 * sees an item waiting, in flight or landed. Bags and areas write to a shared save store under
 * keys made from their ids, so an id that is used again brings its old contents back.
 */
#include "game/resources/CarryFixture.h"
#include "game/resources/ResourceTestSupport.h"

#include "engine/core/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/bag/BagMaxSign.h"
#include "game/characters/bag/CharacterBagPlayer.h"
#include "game/characters/bag/CharacterBagWorker.h"
#include "game/core/events/GameplayEvents.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/records/HybridSaveRecords.h"
#include "game/resources/storage/StorageAreaInput.h"
#include "game/resources/storage/StorageAreaOutput.h"
#include "game/util/haptics/HapticHook.h"

#include <gmock/gmock.h>

using namespace carrytest;
using engine::Vec3;
using ::testing::ElementsAre;

namespace {

constexpr float PAUSE = 0.1f; // seconds between delivered items
// Seconds an item made by Load spends in the air. It is longer than PAUSE, so the next item can
// leave before the one ahead of it has landed.
constexpr float FLIGHT = 0.2f;

class CharacterBagTest : public CarryFixture {
protected:
    // The layout is set before Config because Config also restores the stack saved under this id,
    // and the restored items need slots to go into. The limit bagYMax is the height of one column,
    // not the capacity.
    template <class B> B* MakeBag(const std::string& id, int bagYMax = 3) {
        engine::GameObject* go = engine::GameObject::Create("Bag_" + id);
        B* bag = go->template AddComponent<B>();
        bag->SetLayout(bagYMax, {0, 0.5f, -0.6f}, PAUSE);
        bag->Config(id);
        return bag;
    }
    // Stacks items straight into the bag, bottom first.
    static void Load(CharacterBag* bag, std::initializer_list<RT> types) {
        for (RT type : types) {
            ASSERT_FALSE(bag->IsBagFull());
            ResourceItem* item = MakeItem(type);
            item->SetTimings(FLIGHT, FLIGHT, FLIGHT);
            bag->AddItem(item);
        }
    }
    // Types from the bottom up, with empty slots left out. A gap in the stack therefore doesn't
    // show here; tests that care about gaps look at the slots by index.
    static std::vector<RT> Stack(const CharacterBag* bag) {
        std::vector<RT> types;
        for (const auto& slot : bag->GetSlots()) {
            if (slot.GetResourceItem()) {
                types.push_back(slot.GetResourcesType());
            }
        }
        return types;
    }
    // Each input belongs to a machine of its own, so none restores another's record.
    StorageAreaInput* MakeInput(RT accepted, Vec3 size) {
        engine::GameObject* go = engine::GameObject::Create("Input");
        auto* input = go->AddComponent<StorageAreaInput>();
        input->SetGrid(size, {1, 1}, 1);
        input->SetAcceptedItem(DataOf(accepted));
        // The first input of a test gets machine_a, the second machine_b, and so on. The machine's
        // id decides which saved record the input restores.
        input->Config(MakeMachine("machine_" + std::string(1, static_cast<char>('a' + m_inputs++))));
        Step();
        return input;
    }
    // The relaunch test sets this back to 0 so that its new input is machine_a again and finds the
    // old record.
    int m_inputs = 0;

    static std::vector<RT> SavedStack(const std::string& id) {
        auto saved =
            HybridSaveManager::GetSavedDataFromKey<CharacterBagSaveData>(id + "_resources_input_stored");
        // A lone COUNT stands for "no record at all", which keeps it apart from a saved but empty
        // stack. Its size is 1, which matters wherever sizes are added up.
        return saved ? saved->storeditemTypes : std::vector<RT>{RT::COUNT};
    }
};

TEST_F(CharacterBagTest, SlotsStackInColumnsAndRaisingCapacityOnlyAppends) {
    auto* bag = MakeBag<CharacterBagWorker>("worker_a", 3);
    ASSERT_EQ(bag->GetMaxBagSize(), 5); // the worker capacity of ConfigParams
    // With three to a column, slot i sits at y = (i % 3) * 0.5 and z = -(i / 3) * 0.6. Slot 4 is
    // the second in the second column: y 0.5, z -0.6.
    const std::vector<Vec3> expected = {
        {0, 0, 0}, {0, 0.5f, 0}, {0, 1.0f, 0}, {0, 0, -0.6f}, {0, 0.5f, -0.6f}};
    ASSERT_EQ(bag->GetSlots().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(bag->GetSlots()[i].GetPosition().y, expected[i].y, 1e-6f) << i;
        EXPECT_NEAR(bag->GetSlots()[i].GetPosition().z, expected[i].z, 1e-6f) << i;
    }
    Load(bag, {RT::OIL_BARREL, RT::OIL_BARREL});
    ResourceItem* bottom = bag->GetSlots()[0].GetResourceItem();

    // The temporary size is added to the base: 5 + 2 = 7. Slot 5 completes the second column at y
    // 1.0 and slot 6 opens a third at z -1.2, while the items already carried keep their slots.
    bag->SetTempBagSlotSize(2);
    EXPECT_EQ(bag->GetMaxBagSize(), 7);
    ASSERT_EQ(bag->GetSlots().size(), 7u);
    EXPECT_EQ(bag->GetSlots()[0].GetResourceItem(), bottom);
    EXPECT_NEAR(bag->GetSlots()[5].GetPosition().y, 1.0f, 1e-6f);
    EXPECT_NEAR(bag->GetSlots()[6].GetPosition().z, -1.2f, 1e-6f);
}

TEST_F(CharacterBagTest, UnwantedItemsAreSkippedAndDropIntoTheGapInOrder) {
    auto* bag = MakeBag<CharacterBagPlayer>("player");
    Load(bag, {RT::OIL_BARREL, RT::JERRY_CAN, RT::OIL_BARREL, RT::JERRY_CAN});
    // From the bottom the stack is barrel, can, barrel, can. The pointers are taken now because
    // delivery shifts items between slots, and the checks are about which item ended up where, not
    // only about its type.
    ResourceItem* topCan = bag->GetSlots()[3].GetResourceItem();
    ResourceItem* lowCan = bag->GetSlots()[1].GetResourceItem();
    ResourceItem* lowBarrel = bag->GetSlots()[0].GetResourceItem();
    ResourceItem* highBarrel = bag->GetSlots()[2].GetResourceItem();
    Step(20);
    StorageAreaInput* cans = MakeInput(RT::JERRY_CAN, {2, 1, 2});

    // The first item leaves within this call, without a pause before it, so the input's slot is
    // already taken before any step has run.
    bag->DeliverItems(cans);
    EXPECT_EQ(cans->GetSlots()[0].GetStoredItem(), topCan) << "the top item goes first";
    EXPECT_EQ(cans->GetNumStoredResources(RT::COUNT), 1);
    Step(3); // still pausing
    EXPECT_EQ(cans->GetNumStoredResources(RT::COUNT), 1);
    // Nine steps after the start the pause is over. The upper barrel has been passed over, the
    // lower can has gone, and that barrel has dropped from slot 2 to slot 1.
    Step(6);
    EXPECT_EQ(cans->GetSlots()[1].GetStoredItem(), lowCan);
    EXPECT_EQ(bag->GetSlots()[0].GetResourceItem(), lowBarrel);
    EXPECT_EQ(bag->GetSlots()[1].GetResourceItem(), highBarrel);
    EXPECT_THAT(Stack(bag), ElementsAre(RT::OIL_BARREL, RT::OIL_BARREL));
    EXPECT_THAT(SavedStack("player"), ElementsAre(RT::OIL_BARREL, RT::OIL_BARREL));
    Step(20);
    EXPECT_FALSE(bag->IsDelivering());
    // An item belongs to the input's slot from the moment it leaves, but by now it has landed and
    // hangs under the input in the scene too.
    EXPECT_EQ(topCan->GetTransform()->GetParent(), cans->GetTransform());
}

TEST_F(CharacterBagTest, FullReceiverTakesNothingAndMovingOnStopsThePassButNotTheFlight) {
    auto* bag = MakeBag<CharacterBagPlayer>("player");
    Load(bag, {RT::OIL_BARREL, RT::OIL_BARREL, RT::OIL_BARREL});
    Step(20);
    StorageAreaInput* full = MakeInput(RT::OIL_BARREL, {1, 1, 1});
    ASSERT_TRUE(full->DoesHaveSpace());
    // Fills the only slot directly, without the bag, so the delivery that follows meets a full
    // input and must end within the call.
    full->StoreItem(MakeItem(RT::OIL_BARREL));

    bag->DeliverItems(full);
    EXPECT_FALSE(bag->IsDelivering());
    EXPECT_EQ(Stack(bag).size(), 3u);

    StorageAreaInput* roomy = MakeInput(RT::OIL_BARREL, {3, 1, 3});
    bag->DeliverItems(roomy);
    ResourceItem* flying = roomy->GetSlots()[0].GetStoredItem();
    ASSERT_NE(flying, nullptr);
    // Called while the first barrel is in the air. The pass ends, but that barrel has already left
    // the bag and holds a slot in the input, so it has to complete its flight.
    bag->StopDeliver();
    // Read after the item was assigned its slot and before it lands, so a later rise can only come
    // from the landing.
    const int bubblePulses = roomy->GetBubblePulses();
    Step(30);
    EXPECT_EQ(Stack(bag).size(), 2u) << "no second item after the stop";
    EXPECT_EQ(roomy->GetNumStoredResources(RT::COUNT), 1);
    EXPECT_GT(roomy->GetBubblePulses(), bubblePulses) << "the flying item was still received";
    EXPECT_EQ(flying->GetTransform()->GetParent(), roomy->GetTransform());
}

TEST_F(CharacterBagTest, ThePlayersBagPulsesForEveryItemPickedUpAndDeliveredAndAWorkersNever) {
    int pulses = 0;
    // Counts light pulses only, since the comparison adds 1 or 0. The sink is shared by the whole
    // process, so pulses from either bag would be counted.
    HapticHook::SetSink([&pulses](HapticPulse p) { pulses += p == HapticPulse::LIGHT; });
    auto* player = MakeBag<CharacterBagPlayer>("player");
    auto* worker = MakeBag<CharacterBagWorker>("worker_a");
    Load(player, {RT::OIL_BARREL, RT::OIL_BARREL});
    Load(worker, {RT::OIL_BARREL});
    // Two from the player's two barrels; the worker's barrel adds none.
    EXPECT_EQ(pulses, 2);
    Step(20);
    MakePool();
    StorageAreaInput* input = MakeInput(RT::OIL_BARREL, {3, 1, 3});
    player->DeliverItems(input);
    Step(60);
    EXPECT_EQ(input->GetNumStoredResources(RT::COUNT), 2);
    EXPECT_EQ(pulses, 4) << "one more as each item lands";
    // The sink refers to the local counter and must be taken away before that goes out of scope.
    HapticHook::SetSink({});
}

TEST_F(CharacterBagTest, ItemsAboveAShrunkenCapacityStayAndAreDeliveredLikeTheOthers) {
    auto* bag = MakeBag<CharacterBagWorker>("worker_a");
    // Five plus three gives eight slots, and the load below fills them exactly.
    bag->SetTempBagSlotSize(3);
    Load(bag, {RT::OIL_BARREL, RT::OIL_BARREL, RT::OIL_BARREL, RT::OIL_BARREL, RT::OIL_BARREL, RT::OIL_BARREL,
               RT::OIL_BARREL, RT::OIL_BARREL});
    EXPECT_TRUE(bag->IsBagFull());

    // Only the capacity falls back to 5. The eight items keep their slots, and the bag counts as
    // full for as long as it holds five or more.
    bag->SetTempBagSlotSize(0);
    EXPECT_EQ(bag->GetMaxBagSize(), 5);
    EXPECT_EQ(Stack(bag).size(), 8u);
    EXPECT_TRUE(bag->IsBagFull());

    StorageAreaInput* three = MakeInput(RT::OIL_BARREL, {1, 1, 3});
    bag->DeliverItems(three);
    Step(60);
    EXPECT_EQ(three->GetNumStoredResources(RT::COUNT), 3);
    EXPECT_EQ(Stack(bag).size(), 5u);
    EXPECT_TRUE(bag->IsBagFull()) << "five items in five slots";
    // Index 5 can still be read although the capacity is 5: the slot list doesn't shrink with it.
    // Slots 5 to 7 have been emptied and slots 0 to 4 are still in use.
    EXPECT_EQ(bag->GetSlots()[5].GetResourceItem(), nullptr) << "the top items went first";

    StorageAreaInput* one = MakeInput(RT::OIL_BARREL, {1, 1, 1});
    bag->DeliverItems(one);
    Step(30);
    EXPECT_FALSE(bag->IsBagFull());
}

// The heads-up counters follow the player's bag: what it says when play starts, and each item as it
// leaves, even one the machine consumes before it has landed.
TEST_F(CharacterBagTest, HudCountsComeFromThePlayersBagAsItemsComeAndGo) {
    std::vector<std::pair<int, RT>> events;
    const auto listener = GameplayEvents::BagValueDelegate::Bind(
        &events, [&events](int amount, RT type) { events.emplace_back(amount, type); });
    GameplayEvents::SubscribeBagValueChangedEvent(listener);
    auto* player = MakeBag<CharacterBagPlayer>("player");
    auto* worker = MakeBag<CharacterBagWorker>("worker_a");
    Load(player, {RT::OIL_BARREL, RT::OIL_BARREL});
    Load(worker, {RT::OIL_BARREL, RT::OIL_BARREL, RT::OIL_BARREL});
    // Each event carries the new total for its type, not the change: 1, then 2. The worker's three
    // barrels send nothing.
    EXPECT_THAT(events, ElementsAre(std::pair{1, RT::OIL_BARREL}, std::pair{2, RT::OIL_BARREL}));
    events.clear();

    GameplayEvents::SendGameStartedEvent();
    Step(4);
    // At the start of play every type is reported, including those at zero, so a counter left over
    // from earlier is corrected as well.
    EXPECT_THAT(events, ElementsAre(std::pair{2, RT::OIL_BARREL}, std::pair{0, RT::JERRY_CAN},
                                    std::pair{0, RT::CANISTER}));
    events.clear();

    MakePool();
    StorageAreaInput* input = MakeInput(RT::OIL_BARREL, {2, 1, 2});
    player->DeliverItems(input);
    // Sent as the barrel leaves the bag, before any step has moved it.
    EXPECT_THAT(events, ElementsAre(std::pair{1, RT::OIL_BARREL}));
    input->TryUseItem(); // consumed in mid-flight: its flight never ends
    Step(40);
    ASSERT_FALSE(events.empty());
    // The second barrel left as well, although the first never landed: the pass waits for its
    // pause, not for the end of a flight.
    EXPECT_EQ(events.back(), (std::pair{0, RT::OIL_BARREL}));
    GameplayEvents::UnsubscribeBagValueChangedEvent(listener);
}

TEST_F(CharacterBagTest, OnceTheVehicleIsFullTheBagNeitherDeliversNorSaves) {
    auto* bag = MakeBag<CharacterBagPlayer>("player");
    Load(bag, {RT::OIL_BARREL, RT::OIL_BARREL, RT::OIL_BARREL});
    StorageAreaInput* input = MakeInput(RT::OIL_BARREL, {2, 1, 2});
    bag->DeliverItems(input);
    ASSERT_EQ(input->GetNumStoredResources(RT::COUNT), 1);

    // One barrel is already on its way, leaving two in the bag and in its record. From here on the
    // pass under way stops, and a new call to DeliverItems starts nothing.
    GameplayEvents::SendVehicleFullEvent();
    Step(60);
    bag->DeliverItems(input);
    Step(60);
    EXPECT_EQ(input->GetNumStoredResources(RT::COUNT), 1);
    // The canister does go into the bag, but the record still shows the two barrels from before
    // the event.
    Load(bag, {RT::CANISTER});
    EXPECT_THAT(SavedStack("player"), ElementsAre(RT::OIL_BARREL, RT::OIL_BARREL));
}

TEST_F(CharacterBagTest, ARestoredStackStopsAtTheSlotsAndSkipsUnknownTypes) {
    // Reading from the left: 1 is a can, 9 is unknown, 0 and 0 are barrels, -2 is unknown, 2 is a
    // canister and 1 is a can. That fills the five worker slots, and the remaining entries are
    // dropped. Unknown values use up no slot.
    HybridSaveManager::SaveJsonUsingKey("worker_a_resources_input_stored",
                                        R"({"storeditemTypes":[1,9,0,0,-2,2,1,1,0,0,0]})");
    auto* bag = MakeBag<CharacterBagWorker>("worker_a");
    EXPECT_THAT(Stack(bag),
                ElementsAre(RT::JERRY_CAN, RT::OIL_BARREL, RT::OIL_BARREL, RT::CANISTER, RT::JERRY_CAN));
    EXPECT_TRUE(bag->IsBagFull());
}

TEST_F(CharacterBagTest, CarryLevelUpsGrowThePlayersBagOnlyAndAreKept) {
    auto* player = MakeBag<CharacterBagPlayer>("player");
    auto* worker = MakeBag<CharacterBagWorker>("worker_a");
    const int playerBase = player->GetMaxBagSize();
    const int workerBase = worker->GetMaxBagSize();
    // Rounded to the nearest integer, halves to even: 2.5 adds 2, 1.5 adds 2.
    GameplayEvents::SendLevelUpUpgradePurchasedEvent(GameEnums::LevelUpPurchaseType::CARRY, 2.5f);
    GameplayEvents::SendLevelUpUpgradePurchasedEvent(GameEnums::LevelUpPurchaseType::CARRY, 1.5f);
    GameplayEvents::SendLevelUpUpgradePurchasedEvent(GameEnums::LevelUpPurchaseType::SPEED, 3.0f);
    EXPECT_EQ(player->GetMaxBagSize(), playerBase + 4);
    EXPECT_EQ(player->GetSlots().size(), static_cast<std::size_t>(playerBase + 4));
    EXPECT_EQ(worker->GetMaxBagSize(), workerBase);
    // The rounded additions are stored as one sum, 2 + 2. The SPEED purchase of 3 is no part of
    // it.
    EXPECT_EQ(Corvane::GetInt(CharacterBagPlayer::ADDITIONAL_CAPACITY_KEY, 0), 4);

    // A damaged save cannot make the bag absurdly large.
    Corvane::SetInt(CharacterBagPlayer::ADDITIONAL_CAPACITY_KEY, 2000000000);
    // A different id still gets the extra capacity, because the key is the same for every player
    // bag. The stored value is cut to the maximum before it is added to the base.
    auto* again = MakeBag<CharacterBagPlayer>("player_b");
    EXPECT_EQ(again->GetMaxBagSize(), playerBase + CharacterBag::MAX_ADDITIONAL_CAPACITY);
}

} // namespace

namespace {

// A character that only carries: the shared pick-up rule, no movement of its own.
class Carrier : public CharacterBase {
public:
    static constexpr const char* TYPE_NAME = "Carrier";
    const char* GetTypeName() const override { return TYPE_NAME; }
    // With these bodies empty, a carrier never walks by itself, so whatever it picks up follows
    // from where a test has placed it.
    void IdleOnUpdate() override {}
    void MovementOnUpdate() override {}
    void MovementOnFixedUpdate() override {}
};

// A full stack carries a "MAX" sign just over its top item (the bag-full flash with it); any room in the bag
// takes it down.
TEST_F(CharacterBagTest, AFullStackShowsTheMaxSignOverItsTop) {
    CharacterBagPlayer* bag = MakeBag<CharacterBagPlayer>("player", 2);
    engine::GameObject* sign = engine::GameObject::Create("MaxSign");
    engine::GameObject* warning = engine::GameObject::Create("BagFullBubble");
    auto* maxSign = bag->GetGameObject()->AddComponent<BagMaxSign>();
    maxSign->SetParts(bag, sign, warning);
    Step();
    EXPECT_FALSE(maxSign->IsShown()) << "an empty bag";
    // One short of capacity, whatever the configured capacity is. The items go in singly because
    // Load takes an initializer list, which can't be made from a vector.
    std::vector<RT> load(static_cast<size_t>(bag->GetMaxBagSize()) - 1, RT::OIL_BARREL);
    for (RT type : load) {
        Load(bag, {type});
    }
    Step();
    EXPECT_FALSE(maxSign->IsShown()) << "room for one more";
    Load(bag, {RT::JERRY_CAN});
    Step(2);
    ASSERT_TRUE(maxSign->IsShown());
    // Lower than any item, so the first occupied slot replaces it. Heights are compared in world
    // space, where the sign stands too.
    float top = -1e9f;
    for (const auto& slot : bag->GetSlots()) {
        if (slot.GetResourceItem()) {
            top = std::max(top, slot.GetResourceItem()->GetTransform()->GetPosition().y);
        }
    }
    EXPECT_GT(sign->GetTransform()->GetPosition().y, top);
    EXPECT_LT(sign->GetTransform()->GetPosition().y, top + 1.5f);
    EXPECT_EQ(warning->GetTransform()->GetPosition().y, sign->GetTransform()->GetPosition().y)
        << "the bag-full flash pops up where the sign stands";
    // One more slot makes the bag no longer full, with no item removed, and that alone must hide
    // the sign.
    bag->SetTempBagSlotSize(1);
    Step();
    EXPECT_FALSE(maxSign->IsShown()) << "a bigger bag has room again";
}

class CarryingTest : public CharacterBagTest {
protected:
    template <class B> Carrier* MakeCarrier(const std::string& id, Vec3 position) {
        engine::GameObject* go = engine::GameObject::Create("Carrier_" + id);
        // Kept inactive while it is put together, so that the character starts up only once its
        // body, bag and saving id are all in place.
        go->SetActive(false);
        go->SetLayer(engine::Layers::NameToLayer("Player"));
        go->GetTransform()->SetPosition(position);
        go->AddComponent<engine::Rigidbody>();
        go->AddComponent<engine::SphereCollider>()->SetRadius(0.4f);
        engine::GameObject* bagObject = engine::GameObject::Create("Bag", go->GetTransform());
        // Config isn't called here as it is in MakeBag: the id is given to the character, and the
        // bag is saved and restored under it.
        B* bag = bagObject->AddComponent<B>();
        bag->SetLayout(3, {0, 0.5f, -0.6f}, PAUSE);
        auto* carrier = go->AddComponent<Carrier>();
        carrier->SetPlayerSavingID(id);
        carrier->SetParts(bag, go->GetTransform());
        go->SetActive(true);
        return carrier;
    }
    // A machine's output at x = 10, one unit per slot; grid = columns, layers, rows.
    StorageAreaOutput* MakeOutput(Vec3 grid, float layerHeight = 1) {
        engine::GameObject* areaObject = engine::GameObject::Create("Output");
        areaObject->GetTransform()->SetPosition({10, 0, 0});
        auto* output = areaObject->AddComponent<StorageAreaOutput>();
        output->SetGrid(grid, {1, 1}, layerHeight);
        // The machine id is fixed, so two outputs in one test would share a single record. Each
        // test here makes just one.
        output->Config(MakeMachine("station_a"));
        return output;
    }
};

// Both characters touch a hand-placed barrel in the same physics step: one of them gets it.
TEST_F(CarryingTest, ItemTouchedByTwoCharactersInOneStepGoesIntoOneBag) {
    // Created inactive so that the barrel has its id and position before it enters the world.
    engine::GameObject* go = engine::Instantiate("Prefabs/Items/OilBarrel", nullptr, false);
    auto* barrel = go->GetComponent<ResourceItem>();
    barrel->SetPreSpawnedID("starter_barrel");
    go->GetTransform()->SetPosition({0, 0, 0});
    go->SetActive(true);
    // Half a unit to either side of the barrel, so both touch it and neither has the better claim.
    Carrier* player = MakeCarrier<CharacterBagPlayer>("player", {0.5f, 0, 0});
    Carrier* worker = MakeCarrier<CharacterBagWorker>("worker_a", {-0.5f, 0, 0});

    Step(3);

    const int inPlayer = player->GetBag()->GetTotalBagCount(RT::OIL_BARREL);
    const int inWorker = worker->GetBag()->GetTotalBagCount(RT::OIL_BARREL);
    EXPECT_EQ(inPlayer + inWorker, 1);
    // This also requires the character that lost to have a saved empty stack: one item and an
    // empty record add up to 1, whereas a missing record would count as 1 itself and make 2.
    EXPECT_EQ(SavedStack("player").size() + SavedStack("worker_a").size(), 1u);
}

TEST_F(CarryingTest, WalkingOverAnOutputPicksItsItemsUpAndFreesTheirSlots) {
    MakePool();
    auto* output = MakeOutput({1, 1, 2});
    Step();
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(output->DoesHaveSpace());
        output->StoreItem(MakeItem(RT::OIL_BARREL, {10.5f, 0.5f, 0.5f + i}));
    }
    Step(40); // landed
    // Halfway between the two rows, at z 0.5 and z 1.5, so one position reaches both barrels.
    Carrier* player = MakeCarrier<CharacterBagPlayer>("player", {10.5f, 0, 1});
    Step(3);
    EXPECT_EQ(player->GetBag()->GetTotalBagCount(RT::OIL_BARREL), 2);
    EXPECT_TRUE(output->IsEmpty());
    auto saved = HybridSaveManager::GetSavedDataFromKey<StorageAreaSaveData>(output->GetStoredDataKey());
    // Slots emptied by a pick-up must reach the save as well, or the barrels would be both in the
    // bag and in the area after a relaunch.
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->GetNumStored(RT::OIL_BARREL), 0);
}

// A character waiting on an output takes the products that land at its feet, and with a full bag
// takes what lies under it as soon as it has room again: nobody has to step off and on.
TEST_F(CarryingTest, ACharacterStandingOnAnOutputTakesWhatLandsThereAndWhatItHasRoomFor) {
    MakePool();
    auto* output = MakeOutput({1, 1, 2});
    Carrier* player = MakeCarrier<CharacterBagPlayer>("player", {10.5f, 0, 0.5f});
    Step(3);
    ASSERT_TRUE(output->DoesHaveSpace());
    output->StoreItem(MakeItem(RT::OIL_BARREL, {6, 0.5f, 0.5f})); // from the machine beside the area
    Step(60);
    EXPECT_EQ(player->GetBag()->GetTotalBagCount(RT::OIL_BARREL), 1);
    EXPECT_TRUE(output->IsEmpty());

    // A full bag leaves a landed item where it is; once something is delivered, the item is taken.
    CharacterBag* bag = player->GetBag();
    // Tops the bag up with cans, whatever its capacity, so the only barrel in it is the one picked
    // up before.
    while (!bag->IsBagFull()) {
        Load(bag, {RT::JERRY_CAN});
    }
    ASSERT_TRUE(output->DoesHaveSpace());
    output->StoreItem(MakeItem(RT::OIL_BARREL, {6, 0.5f, 0.5f}));
    Step(60);
    EXPECT_FALSE(output->IsEmpty());
    // Room for a single can, so exactly one place opens in the bag, and the barrel waiting
    // underfoot fills it without the character having moved.
    StorageAreaInput* cans = MakeInput(RT::JERRY_CAN, {1, 1, 1});
    bag->DeliverItems(cans);
    Step(30);
    EXPECT_TRUE(output->IsEmpty());
    EXPECT_EQ(bag->GetTotalBagCount(RT::OIL_BARREL), 2);
}

// An output grown by capacity layers stacks items far above a character's head: standing under the
// stack takes the top ones too.
TEST_F(CarryingTest, ItemsHighOnAStackAreTakenByWalkingUnderThem) {
    MakePool();
    auto* output = MakeOutput({1, 5, 1}, 0.9f);
    Step();
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(output->DoesHaveSpace());
        // Layers are 0.9 high with the item in the middle of each: 0.45, 1.35, 2.25, 3.15 and
        // 4.05. The carrier's own sphere, with a radius of 0.4, comes nowhere near the upper ones.
        output->StoreItem(MakeItem(RT::OIL_BARREL, {10.5f, 0.45f + 0.9f * i, 0.5f}));
    }
    Step(40); // landed, the top one about 4 units up
    Carrier* player = MakeCarrier<CharacterBagPlayer>("player", {10.5f, 0, 0.5f});
    Step(3);
    EXPECT_EQ(player->GetBag()->GetTotalBagCount(RT::OIL_BARREL), 5);
    EXPECT_TRUE(output->IsEmpty());
}

// Quit and relaunch: the bag and the areas hold what they held at the last flush.
TEST_F(CarryingTest, BagAndAreasComeBackAsTheyWereAtTheLastFlush) {
    SetLevel(1);
    {
        MakePool();
        Carrier* player = MakeCarrier<CharacterBagPlayer>("player", {0, 0, 0});
        Load(player->GetBag(), {RT::OIL_BARREL, RT::JERRY_CAN, RT::OIL_BARREL});
        StorageAreaInput* input = MakeInput(RT::OIL_BARREL, {2, 1, 2});
        // Both barrels go to the input and the can between them is passed over, so the flush below
        // records one can in the bag and two barrels in the area.
        player->GetBag()->DeliverItems(input);
        Step(30);
        ASSERT_EQ(input->GetNumStoredResources(RT::OIL_BARREL), 2);
        ASSERT_TRUE(Corvane::Save());
        // Changes after the last flush are lost with the process.
        Load(player->GetBag(), {RT::CANISTER});
    }
    DropWorld();
    Corvane::ResetForTests();
    // The same directory as before, so the store starts from the file written by the last Save and
    // not from values that were only in memory.
    Corvane::Init(m_dir.Path());
    NewWorld();
    m_inputs = 0;

    Carrier* player = MakeCarrier<CharacterBagPlayer>("player", {0, 0, 0});
    StorageAreaInput* input = MakeInput(RT::OIL_BARREL, {2, 1, 2});
    // Just the can: the canister loaded after the flush is gone, and the delivered barrels are
    // back in the input instead of the bag.
    EXPECT_THAT(Stack(player->GetBag()), ElementsAre(RT::JERRY_CAN));
    EXPECT_EQ(input->GetNumStoredResources(RT::OIL_BARREL), 2);
    ResourceItem* can = player->GetBag()->GetSlots()[0].GetResourceItem();
    EXPECT_EQ(can->GetTransform()->GetParent(), player->GetBag()->GetTransform());
    // A restored item must be in the same state as a carried one. With its collider on, it could
    // be touched and picked up again from the bag.
    EXPECT_FALSE(can->GetComponent<engine::Collider>()->IsEnabled());
}

} // namespace
