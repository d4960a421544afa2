/*
 * Checks the production time arithmetic on its own, then runs distillation plants frame by frame
 * through their cycle. A plant takes a barrel from its input, spends two halves of its processing
 * time and puts a product in its output, until the input is empty, the output is full or the stage
 * ends. The tests change the pace through connections, events and saved values, and read the
 * result from the state, the product count and the frames taken, counting 60 frames to the second.
 * Storage is filled by hand after a few frames in which the new plant starts up.
 */
#include "MachineFixture.h"

#include "engine/physics/BoxCollider.h"
#include "game/characters/CharacterBase.h"
#include "game/machines/MachineBuildAnimator.h"
#include "game/machines/MachineProductionTime.h"
#include "game/persistence/settings/GameSettings.h"
#include "game/persistence/store/SaveKeys.h"

#include <gmock/gmock.h>

#include <limits>

using namespace machinetest;
using engine::Vec3;

namespace {

TEST(MachineProductionTimeTest, TableIndexedByConnectionsLessTheReductions) {
    const std::vector<std::int64_t> table = {3000, 2500, 2100};
    struct Case {
        std::vector<std::int64_t> table;
        int connections;
        float reduction;
        float seconds;
    };
    // Table entries are milliseconds, reductions are seconds. Two connections pick 2100, which is
    // 2.1 s, less 0.6 gives 1.5. With no connections and 4 s off, 3.0 - 4.0 stays at -1.0.
    const std::vector<Case> cases = {
        {table, 0, 0, 3.0f},     {table, 1, 0, 2.5f},
        {table, 2, 0.6f, 1.5f},  {table, 5, 0, 2.1f}, // beyond the table: its last entry
        {table, 0, 4.0f, -1.0f},                      // unclamped; the animator keeps the minimum
        {{}, 3, 0.5f, -0.5f}, // an empty table counts as 0 ms instead of reading before its start
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(MachineProductionTime::Seconds(c.table, c.connections, c.reduction), c.seconds)
            << c.connections << " connections, " << c.reduction << " s off";
    }
    // The boost table is indexed by machine type; the distillation plant reads the second entry,
    // 1000 ms, hence 1.0 s.
    EXPECT_FLOAT_EQ(MachineProductionTime::BoostReductionSeconds({1500, 1000},
                                                                 GameEnums::MachineType::DISTILLATION_PLANT),
                    1.0f);
    // A machine type past the boost table's end gets no reduction rather than a read past it.
    EXPECT_FLOAT_EQ(
        MachineProductionTime::BoostReductionSeconds({1500}, GameEnums::MachineType::FURNACE_STATION), 0.0f);
}

class MachineCycleTest : public MachineFixture {
protected:
    // A built distillation plant with an input of `inputSlots` and an output of `outputSlots`.
    DistillationPlant* Plant(int inputSlots = 8, int outputSlots = 8,
                             const std::string& id = "distillation_a") {
        // The grids are set before the object is activated, so the plant wakes with its final slot
        // count. {1, 1, n} is a single row of n slots.
        return SpawnBuiltMachine<DistillationPlant>(
            "Prefabs/Machines/DistillationPlant", {0, 0, 0}, id, [&](engine::GameObject* go) {
                auto* plant = go->GetComponent<DistillationPlant>();
                plant->GetStorageInput()->SetGrid({1, 1, static_cast<float>(inputSlots)}, {0.9f, 0.9f}, 0.9f);
                plant->GetStorageOutput()->SetGrid({1, 1, static_cast<float>(outputSlots)}, {0.9f, 0.9f},
                                                   0.9f);
            });
    }
    // Frames between the next two products landing in the output.
    int FramesPerProduct(MachineBase* machine) {
        // The first wait throws away the cycle already under way, whose start is unknown. With 3
        // products made, it waits for the 4th and counts the frames from there to the 5th. The
        // input must hold enough for both and the output must have room, or the count runs to
        // StepUntil's limit.
        const int made = Products(machine);
        StepUntil([&] { return Products(machine) > made; });
        return StepUntil([&] { return Products(machine) > made + 1; });
    }
    // The shipped time in seconds for that many connections, before any reduction.
    static float Table(int index) {
        return static_cast<float>(
                   Corvane::GetGameSettings()
                       .gushwellSettings.resourceProducingSettings.jerryCanProductionTimes[index]) /
               1000.0f;
    }
};

TEST_F(MachineCycleTest, ACycleLastsTheTableTimeForItsConnectionsAndLevelUpReductions) {
    DistillationPlant* plant = Plant();
    Step(3);
    FillInput(plant->GetStorageInput(), 8, RT::OIL_BARREL);
    // Two halves of the processing time, plus the two frames the deferred state changes wait and a
    // frame per half when the summed frame times fall just short.
    const auto expectCycle = [](int frames, float seconds) {
        // The product is cut to whole frames: 2.5 s allows 150 to 155.
        EXPECT_GE(frames, static_cast<int>(seconds * 60));
        EXPECT_LE(frames, static_cast<int>(seconds * 60) + 5);
    };
    expectCycle(FramesPerProduct(plant), Table(0));

    // Two connections move the plant from the first table entry to the third; the purchase then
    // takes half a second off that entry and is saved as well.
    plant->GetConnectorArea()->AddConnections(2);
    GameplayEvents::SendLevelUpUpgradePurchasedEvent(GameEnums::LevelUpPurchaseType::PRODUCTION, 0.5f);
    EXPECT_FLOAT_EQ(plant->GetProcessingTime(), Table(2) - 0.5f);
    EXPECT_FLOAT_EQ(Corvane::GetFloat(SaveKeys::MACHINE_ADDITIONAL_SPEED, 0), 0.5f);
    StepUntil(
        [&] { return plant->GetState() == MS::PROCESSING; }); // the cycle under way ends on the old time
    // Runs the old cycle as far as PROCESSED. FramesPerProduct skips the next landing too, so the
    // cycle it counts began after the change.
    StepUntil([&] { return plant->GetState() == MS::PROCESSED; });
    expectCycle(FramesPerProduct(plant), Table(2) - 0.5f);
}

TEST_F(MachineCycleTest, SavedReductionAppliesToEveryMachineAndACorruptOneIsIgnored) {
    // Written before the plant is spawned, so that the plant finds it when it starts.
    Corvane::SetFloat(SaveKeys::MACHINE_ADDITIONAL_SPEED, 0.75f);
    DistillationPlant* plant = Plant();
    Step(2);
    EXPECT_FLOAT_EQ(plant->GetProcessingReduction(), 0.75f);
    EXPECT_FLOAT_EQ(plant->GetProcessingTime(), Table(0) - 0.75f);

    Relaunch();
    // Taken at face value, a negative reduction would lengthen each cycle by 30 s; the plant is
    // expected to fall back to 0. It is set after the relaunch so that the new plant meets it.
    Corvane::SetFloat(SaveKeys::MACHINE_ADDITIONAL_SPEED, -30.0f);
    DistillationPlant* again = Plant();
    Step(2);
    EXPECT_FLOAT_EQ(again->GetProcessingReduction(), 0.0f);
}

TEST_F(MachineCycleTest, ATimeBelowTheMinimumStillMakesOneProductPerConsumedItem) {
    // Five barrels fit in six input slots and five products in eight output slots, so neither
    // storage limits the run.
    DistillationPlant* plant = Plant(6, 8);
    Step(3);
    GameplayEvents::SendLevelUpUpgradePurchasedEvent(GameEnums::LevelUpPurchaseType::PRODUCTION, 100.0f);
    ASSERT_LT(plant->GetProcessingTime(), 0.0f);
    FillInput(plant->GetStorageInput(), 5, RT::OIL_BARREL);
    const int frames = StepUntil([&] { return Products(plant) == 5; }, 200);
    EXPECT_EQ(Products(plant), 5);
    EXPECT_FALSE(plant->GetStorageInput()->HasResource());
    // Each half lasts its 0.01 s minimum: a handful of frames per product, never zero.
    EXPECT_GE(frames, 5 * 2);
    // A minimum of 0.01 s is shorter than a frame, yet each half still takes one, so five products
    // need at least 10 frames; up to 30 are allowed.
    EXPECT_LE(frames, 5 * 6);
    // More frames with an empty input must not yield a sixth product.
    Step(20);
    EXPECT_EQ(Products(plant), 5);
    EXPECT_EQ(plant->GetState(), MS::BLOCK_INPUT);
}

TEST_F(MachineCycleTest, AFullOutputBlocksWithTheSignAndTakingAProductResumes) {
    DistillationPlant* plant = Plant(8, 2);
    Step(3);
    // Three barrels against two output slots: two become products and fill the output, the third
    // stays in the input.
    FillInput(plant->GetStorageInput(), 3, RT::OIL_BARREL);
    StepUntil([&] { return plant->GetState() == MS::BLOCK_OUTPUT; });
    ASSERT_EQ(plant->GetState(), MS::BLOCK_OUTPUT);
    EXPECT_EQ(Products(plant), 2);
    EXPECT_EQ(plant->GetStorageInput()->GetNumStoredResources(RT::OIL_BARREL), 1);
    auto* sign = plant->GetGameObject()->GetComponentInChildren<MachineBlockedAnimator>(true);
    ASSERT_NE(sign, nullptr);
    EXPECT_STREQ(sign->GetLastPlayed(), MachineBlockedAnimator::ANIM_APPEAR);

    Step(30);
    EXPECT_EQ(plant->GetState(), MS::BLOCK_OUTPUT);
    TakeProduct(plant->GetStorageOutput());
    Step(2);
    EXPECT_EQ(plant->GetState(), MS::PROCESSING);
    EXPECT_STREQ(sign->GetLastPlayed(), MachineBlockedAnimator::ANIM_DISAPPEAR);
    // The barrel leaves the input when processing starts, not when the product lands.
    EXPECT_EQ(plant->GetStorageInput()->GetNumStoredResources(RT::OIL_BARREL), 0);

    // The last item is made; an empty input then waits without the sign, and a delivery restarts it.
    StepUntil([&] { return plant->GetState() == MS::BLOCK_OUTPUT || plant->GetState() == MS::BLOCK_INPUT; });
    TakeProduct(plant->GetStorageOutput());
    Step(3);
    EXPECT_EQ(plant->GetState(), MS::BLOCK_INPUT);
    EXPECT_STREQ(sign->GetLastPlayed(), MachineBlockedAnimator::ANIM_DISAPPEAR);
    FillInput(plant->GetStorageInput(), 1, RT::OIL_BARREL);
    Step(2);
    EXPECT_EQ(plant->GetState(), MS::PROCESSING);
}

// Raises StageComplete from its Update one frame after the machine entered PROCESSING, as a vehicle's
// callback would: after the machine's own Update and before the routines, where a short half ends.
class StageCompleteProbe : public engine::Component {
public:
    static constexpr const char* TYPE_NAME = "StageCompleteProbe";
    const char* GetTypeName() const override { return TYPE_NAME; }
    void Update() override {
        // Fires once, and does nothing until the test has set the machine.
        if (raised || !machine) {
            return;
        }
        const bool processing = machine->GetState() == MS::PROCESSING;
        // Needs PROCESSING in two Updates running, which puts the event one frame after the state
        // was first seen. The flag is refreshed below, after this test.
        if (processing && sawProcessing) {
            GameplayEvents::SendStageCompleteEvent();
            raised = true;
        }
        sawProcessing = processing;
    }
    MachineBase* machine = nullptr;
    bool sawProcessing = false;
    bool raised = false;
};

TEST_F(MachineCycleTest, StageCompleteStopsTheCycleEvenWhenAHalfEndsInTheSameFrame) {
    DistillationPlant* plant = Plant();
    Step(3);
    // Cuts each half to its minimum, so that one ends in the very frame in which the probe raises
    // the event.
    GameplayEvents::SendLevelUpUpgradePurchasedEvent(GameEnums::LevelUpPurchaseType::PRODUCTION, 100.0f);
    FillInput(plant->GetStorageInput(), 8, RT::OIL_BARREL);
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<StageCompleteProbe>();
    probe->machine = plant;
    StepUntil([&] { return probe->raised; }, 60);
    ASSERT_TRUE(probe->raised);
    const int made = Products(plant);
    // Barrels are still waiting in the input, so a cycle that survived the event would show up as
    // a higher count.
    Step(60);
    EXPECT_EQ(plant->GetState(), MS::LEVEL_OVER);
    EXPECT_EQ(Products(plant), made);
}

TEST_F(MachineCycleTest, ProductionBoostShortensTheCycleUntilItsTimerEnds) {
    DistillationPlant* plant = Plant();
    Step(3);
    const auto& reward =
        Corvane::GetGameSettings().gushwellSettings.mysteryBoxSettings.mysteryBoxRewardSettings;
    // Index 1 is the distillation plant's place in the boost table, as in the arithmetic test
    // above; the entry is in milliseconds.
    const float reduction = static_cast<float>(reward.stationReducedProductionTime[1]) / 1000.0f;
    GameplayEvents::SendMysteryBoxRewardObtainedEvent(GameEnums::MysteryBoxType::PRODUCTION);
    EXPECT_FLOAT_EQ(plant->GetProcessingTime(), Table(0) - reduction);
    // The boost's whole seconds at 60 frames each, plus 5 to spare: 30000 ms would run 1805
    // frames.
    Step(static_cast<int>(reward.stationBoostTimeMS / 1000) * 60 + 5);
    EXPECT_FLOAT_EQ(plant->GetProcessingTime(), Table(0));
}

TEST_F(MachineCycleTest, AHiddenMachineIsBuiltWhenItsAreaIsPaidAndRegistersForExtensions) {
    auto* plant = Spawn<DistillationPlant>("Prefabs/Machines/DistillationPlant", {0, 0, 0});
    Step(3);
    EXPECT_EQ(plant->GetState(), MS::HIDDEN);
    EXPECT_EQ(plant->GetCurrentModel(), nullptr);
    // A hidden machine cannot be found by its id until it has been built.
    EXPECT_EQ(HybridSaveManager::GetMachineFromID(plant->GetMachineID()), nullptr);

    // The handler captures this local by reference, so it must be unsubscribed before the test
    // returns.
    int built = 0;
    GameplayEvents::SubscribeMachineBuiltEvent(GameplayEvents::MachineBuilt::Bind(
        this, [&](GameEnums::MachineType, const ResourceItemData*) { ++built; }));
    plant->GetPurchaseArea()->ForcePurchase();
    EXPECT_NE(plant->GetCurrentModel(), nullptr);
    // The model is there at once, but the state reaches BLOCK_INPUT some frames after the payment.
    StepUntil([&] { return plant->GetState() == MS::BLOCK_INPUT; }, 200);
    EXPECT_EQ(plant->GetState(), MS::BLOCK_INPUT);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(HybridSaveManager::GetMachineFromID(plant->GetMachineID()), plant);
    GameplayEvents::UnsubscribeMachineBuiltEvent(
        GameplayEvents::MachineBuilt::Bind(this, [](GameEnums::MachineType, const ResourceItemData*) {}));

    // After a restart the machine comes back built, at its saved level, straight into its cycle.
    Relaunch();
    // Spawned without the pre-built mark, so being built can come only from the save.
    auto* again = Spawn<DistillationPlant>("Prefabs/Machines/DistillationPlant", {0, 0, 0});
    Step(4);
    EXPECT_NE(again->GetCurrentModel(), nullptr);
    EXPECT_EQ(again->GetState(), MS::BLOCK_INPUT);
}

// A character that only stands where it is put.
class Bystander : public CharacterBase {
public:
    static constexpr const char* TYPE_NAME = "MachineTestBystander";
    const char* GetTypeName() const override { return TYPE_NAME; }
    // Empty overrides keep the character from moving itself, so a changed position comes from the
    // push.
    void IdleOnUpdate() override {}
    void MovementOnUpdate() override {}
    void MovementOnFixedUpdate() override {}
};

TEST_F(MachineCycleTest, ABuyerInsideTheFootprintIsPushedOutAndOneOutsideStays) {
    auto* plant = Spawn<DistillationPlant>("Prefabs/Machines/DistillationPlant", {10, 0, 0});
    auto* inside = engine::GameObject::Create("Inside")->AddComponent<Bystander>();
    auto* outside = engine::GameObject::Create("Outside")->AddComponent<Bystander>();
    inside->GetTransform()->SetPosition({10.9f, 0.2f, 0.1f});
    outside->GetTransform()->SetPosition({16, 0.2f, 0});
    Step(3);
    // The footprint is the collider under the purchase area; passing true includes inactive
    // children.
    const engine::Bounds box = plant->GetPurchaseArea()
                                   ->GetGameObject()
                                   ->GetComponentInChildren<engine::BoxCollider>(true)
                                   ->GetBounds();
    plant->OnPurchased(0, inside, false);
    plant->OnPurchased(0, outside, false);
    // The push takes PLAYER_MOVE_TIME seconds; three more frames let it finish.
    Step(static_cast<int>(MachineBase::PLAYER_MOVE_TIME * 60) + 3);
    const Vec3 pushed = inside->GetTransform()->GetPosition();
    // Out along its offset from the centre scaled by the box's half diagonal, kept within the box's
    // edge, at its own height.
    const float scale = box.Extents().Length();
    // The buyer stands 0.9 and 0.1 from the centre. With a half diagonal of 3 and the edge 2 away,
    // x would go out 2.7 and be cut back to the edge, while z would end at 0.3, uncut.
    EXPECT_NEAR(pushed.x, box.max.x, 1e-3f);
    EXPECT_NEAR(pushed.z, 0.1f * scale, 1e-3f);
    EXPECT_NEAR(pushed.y, 0.2f, 1e-4f);
    EXPECT_NEAR(outside->GetTransform()->GetPosition().x, 16.0f, 1e-5f);
}

} // namespace
