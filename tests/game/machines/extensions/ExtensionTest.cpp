/*
 * Runs purchasable extensions, oil pipes and windmills, against the machines they plug into, and
 * checks power, sockets, saved connections and model upgrades. A typical test spawns both, steps a
 * few frames, buys the extension and plugs it in at a socket's world position, which raises the
 * machine's connection count. The reload tests keep or write a connection record under the
 * extension's id plus a suffix, relaunch, and spawn the same ids again.
 */
#include "game/machines/MachineFixture.h"

#include "engine/render/components/ParticleSystemComponent.h"
#include "engine/rope/RopeComponent.h"
#include "game/machines/extensions/CentrifugalPumpExtension.h"
#include "game/machines/extensions/MachineExtensionContainer.h"
#include "game/machines/extensions/OilPipeExtension.h"
#include "game/machines/extensions/WindmillExtension.h"
#include "game/machines/rope/RopeSizePulser.h"
#include "game/persistence/records/HybridSaveRecords.h"
#include "game/persistence/settings/GameSettings.h"

#include <gmock/gmock.h>

using namespace machinetest;
using engine::Vec3;

namespace {

constexpr Vec3 STATION_POS{0, 0, 0};

class ExtensionTest : public MachineFixture {
protected:
    CentralOilStation* Station() {
        return SpawnBuiltMachine<CentralOilStation>("Prefabs/Machines/CentralOilStation", STATION_POS,
                                                    "station_a");
    }
    // An oil pipe whose deposit was drilled in an earlier run, so buying it needs nothing more.
    OilPipeExtension* Pipe(const std::string& id, Vec3 position) {
        return SpawnExtension<OilPipeExtension>("Prefabs/Extensions/OilPipe", position, id);
    }
    // Stops waiting once the extension is idle or connected, the latter covering one that plugs
    // itself back in from a record. After 300 steps it returns whatever the state, so a test that
    // depends on the outcome asserts the state or the plug afterwards.
    void Buy(MachineExtensionBase* extension) {
        extension->GetPurchaseArea()->ForcePurchase();
        StepUntil([&] { return extension->GetState() == ES::IDLE || extension->GetState() == ES::CONNECTED; },
                  300);
    }
    // World position of a socket of the station's current model.
    static Vec3 SocketPosition(MachineBase* machine, int index) {
        return machine->GetConnectorArea()->GetSpotAt(index)->GetPosition();
    }
    static std::optional<MachineExtensionSaveData> Saved(const std::string& id) {
        return HybridSaveManager::GetSavedDataFromKey<MachineExtensionSaveData>(
            id + MachineExtensionBase::CONNECTED_SUFFIX);
    }
};

TEST_F(ExtensionTest, APluggedPipeDrivesTheStationAndAnUpgradeAddsOneStep) {
    CentralOilStation* station = Station();
    OilPipeExtension* pipe = Pipe("pipe_a", {-6, 0, -8});
    Step(3);
    Buy(pipe);
    ASSERT_EQ(pipe->GetState(), ES::IDLE);
    Step(60);
    // Without power the station waits, however long, and makes nothing.
    EXPECT_EQ(station->GetState(), MS::BLOCK_INPUT);
    EXPECT_EQ(Products(station), 0);

    ASSERT_TRUE(Plug(pipe, station, SocketPosition(station, 2)));
    EXPECT_EQ(pipe->GetState(), ES::CONNECTED);
    EXPECT_EQ(SocketOf(pipe, station), 2);
    EXPECT_EQ(station->GetConnectionCount(), 1);
    EXPECT_FALSE(pipe->Grab(engine::GameObject::Create("Hand")->GetTransform(), {}));
    Step(30);
    EXPECT_TRUE(pipe->GetDraggingController()->IsSolidified());
    EXPECT_TRUE(pipe->GetGameObject()->GetComponentInChildren<RopeSizePulser>()->IsPulsing());
    StepUntil([&] { return Products(station) == 1; }, 600);
    EXPECT_EQ(Products(station), 1);

    const auto& oil =
        Corvane::GetGameSettings().gushwellSettings.resourceProducingSettings.oilProductionTimes;
    // The connection count is the index into the table of times, which is in milliseconds: one
    // connection reads entry 1, and an entry of 4000 would give 4 seconds.
    EXPECT_FLOAT_EQ(station->GetProcessingTime(), static_cast<float>(oil[1]) / 1000.0f);
    // The upgrade raises the count to 2 with still only one pipe in a socket, so the count
    // measures steps of power and not plugs, and the time moves on to entry 2.
    pipe->GetPurchaseArea()->ForcePurchase();
    EXPECT_EQ(station->GetConnectionCount(), 2);
    EXPECT_FLOAT_EQ(station->GetProcessingTime(), static_cast<float>(oil[2]) / 1000.0f);
    EXPECT_EQ(pipe->GetState(), ES::CONNECTED);
}

TEST_F(ExtensionTest, AReloadPlugsEachPipeBackIntoItsSavedSocketInTheOrderTheyReturn) {
    {
        CentralOilStation* station = Station();
        OilPipeExtension* first = Pipe("pipe_a", {-6, 0, -8});
        OilPipeExtension* second = Pipe("pipe_b", {6, 0, -8});
        Step(3);
        Buy(first);
        Buy(second);
        ASSERT_TRUE(Plug(first, station, SocketPosition(station, 2)));
        ASSERT_TRUE(Plug(second, station, SocketPosition(station, 0)));
        ASSERT_EQ(SocketOf(first, station), 2);
        ASSERT_EQ(SocketOf(second, station), 0);
    }
    // Both records now name socket 2: the pipe that returns first keeps it, the other takes the free
    // socket nearest to it and saves that one instead.
    HybridSaveManager::SaveDataUsingKey("pipe_b" + std::string(MachineExtensionBase::CONNECTED_SUFFIX),
                                        MachineExtensionSaveData{"station_a", 2});
    Relaunch();
    CentralOilStation* station = Station();
    // pipe_a has to be spawned first, since the order of return decides who keeps socket 2.
    OilPipeExtension* first = Pipe("pipe_a", {-6, 0, -8});
    OilPipeExtension* second = Pipe("pipe_b", {6, 0, -8});
    StepUntil([&] { return first->IsConnected() && second->IsConnected(); }, 400);
    ASSERT_TRUE(first->IsConnected());
    ASSERT_TRUE(second->IsConnected());
    EXPECT_EQ(SocketOf(first, station), 2);
    // Sockets 0 and 1 are both free at this point; 1 is expected because it is the nearer to the
    // taken socket 2.
    EXPECT_EQ(SocketOf(second, station), 1);
    EXPECT_EQ(Saved("pipe_b")->connectionIndex, 1);
    EXPECT_EQ(station->GetConnectionCount(), 2);
    // A restored rope does not fall under gravity while it is put back.
    EXPECT_FLOAT_EQ(first->GetDraggingController()->GetRope()->GetRope()->Gravity().y, 0.0f);
    EXPECT_FALSE(first->GetDraggingController()->GetRope()->GetRope()->CollisionConstraintsEnabled());
    StepUntil([&] { return Products(station) >= 1; }, 600);
    EXPECT_GE(Products(station), 1);
}

TEST_F(ExtensionTest, ASavedSocketOutsideTheModelFallsBackToTheNearestFreeOne) {
    {
        // The pipe was bought before; only its connection record is odd.
        OilPipeExtension* pipe = Pipe("pipe_a", {-6, 0, -8});
        Step(2);
        pipe->GetPurchaseArea()->ForcePurchase();
        Step(2);
    }
    Relaunch();
    // The station has sockets 0 to 2, so 7 is out of range. Which one is taken instead depends on
    // distances, so the test asks only for a real socket and for the record to be rewritten to
    // match it.
    HybridSaveManager::SaveDataUsingKey("pipe_a" + std::string(MachineExtensionBase::CONNECTED_SUFFIX),
                                        MachineExtensionSaveData{"station_a", 7});
    CentralOilStation* station = Station();
    OilPipeExtension* pipe = Pipe("pipe_a", {-6, 0, -8});
    StepUntil([&] { return pipe->IsConnected(); }, 400);
    ASSERT_TRUE(pipe->IsConnected());
    const int socket = SocketOf(pipe, station);
    EXPECT_GE(socket, 0);
    EXPECT_EQ(Saved("pipe_a")->connectionIndex, socket);
}

TEST_F(ExtensionTest, AFailedReconnectionLeavesThePipeFreeAndPowerlessOnUpgrade) {
    // The record names a machine that is there but takes no oil pipes.
    HybridSaveManager::SaveDataUsingKey("pipe_a" + std::string(MachineExtensionBase::CONNECTED_SUFFIX),
                                        MachineExtensionSaveData{"distillation_a", 0});
    // The plant is spawned before the pipe so that the saved name can be resolved; the refusal
    // then comes from the accepted type and not from an absent machine.
    DistillationPlant* plant = SpawnBuiltMachine<DistillationPlant>("Prefabs/Machines/DistillationPlant",
                                                                    {0, 0, 0}, "distillation_a");
    OilPipeExtension* pipe = Pipe("pipe_a", {-6, 0, -8});
    Step(3);
    pipe->GetPurchaseArea()->ForcePurchase();
    StepUntil([&] { return pipe->GetState() == ES::IDLE; }, 400);
    ASSERT_EQ(pipe->GetState(), ES::IDLE);
    EXPECT_TRUE(pipe->CanGrab());
    // This second purchase is the upgrade. On a plugged pipe it would add a step of power, but
    // here there is no connection to add it to, so the plant's count must stay 0.
    pipe->GetPurchaseArea()->ForcePurchase();
    EXPECT_EQ(plant->GetConnectionCount(), 0);
}

TEST_F(ExtensionTest, UpgradingTheStationKeepsItsSocketsPowerAndRopesAndItsCycleRuns) {
    CentralOilStation* station = Station();
    OilPipeExtension* pipe = Pipe("pipe_a", {-6, 0, -8});
    Step(3);
    Buy(pipe);
    ASSERT_TRUE(Plug(pipe, station, SocketPosition(station, 1)));
    // The upgrade has to land in the middle of a cycle, so the test waits for one to be running.
    StepUntil([&] { return station->GetState() == MS::PROCESSING; }, 300);
    engine::GameObject* oldModel = station->GetCurrentModel();

    // The tutorial reopening the station's area would sell its next level while it works.
    station->GetPurchaseArea()->ForcePurchase();
    Step(2);
    ASSERT_NE(station->GetCurrentModel(), oldModel);
    EXPECT_EQ(station->GetConnectionCount(), 1);
    // The connector area is now the new model's, so the taken mark must have been carried over;
    // without it another pipe could claim socket 1.
    EXPECT_FALSE(station->GetConnectorArea()->IsZoneFree(1));
    EXPECT_EQ(SocketOf(pipe, station), 1);
    EXPECT_TRUE(pipe->GetDraggingController()->GetRopeEndTransform()->GetGameObject()->IsActiveInHierarchy());
    const int before = Products(station);
    StepUntil([&] { return Products(station) > before; }, 600);
    EXPECT_GT(Products(station), before);
}

TEST_F(ExtensionTest, TheWindmillBlowsAgainAfterAnUpgradeWhilePluggedIn) {
    DistillationPlant* plant = SpawnBuiltMachine<DistillationPlant>("Prefabs/Machines/DistillationPlant",
                                                                    {0, 0, 0}, "distillation_a");
    auto* mill = SpawnExtension<WindmillExtension>("Prefabs/Extensions/Windmill", {-7, 0, -6}, "windmill_a");
    Step(3);
    Buy(mill);
    ASSERT_TRUE(Plug(mill, plant, plant->GetConnectorArea()->GetSpotAt(0)->GetPosition()));
    ASSERT_NE(mill->GetTypedContainer(), nullptr);
    EXPECT_TRUE(mill->GetTypedContainer()->GetWind()->IsPlaying());
    mill->GetPurchaseArea()->ForcePurchase();
    Step(2);
    // The container is fetched again after the upgrade rather than kept from before, so the check
    // is on the one now in use, whose wind has to be playing without a new plug.
    ASSERT_NE(mill->GetTypedContainer(), nullptr);
    EXPECT_TRUE(mill->GetTypedContainer()->GetWind()->IsPlaying());
    EXPECT_EQ(plant->GetConnectionCount(), 2);
}

TEST_F(ExtensionTest, AnExtensionOfTheWrongTypeOrWithoutAFreeSocketIsRefused) {
    CentralOilStation* station = Station();
    auto* mill = SpawnExtension<WindmillExtension>("Prefabs/Extensions/Windmill", {-7, 0, -6}, "windmill_a");
    std::vector<OilPipeExtension*> pipes;
    // The pipes stand 6 units apart, at x = -9, -3, 3 and 9, and are one more than the station has
    // sockets.
    for (int i = 0; i < 4; ++i) {
        pipes.push_back(Pipe("pipe_" + std::to_string(i), {-9.0f + 6.0f * static_cast<float>(i), 0, -8}));
    }
    Step(3);
    Buy(mill);
    // No socket is taken yet, so the type alone is the reason for this refusal.
    EXPECT_FALSE(Plug(mill, station, SocketPosition(station, 0)));
    EXPECT_EQ(station->GetConnectionCount(), 0);
    for (OilPipeExtension* pipe : pipes) {
        Buy(pipe);
    }
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Plug(pipes[i], station, SocketPosition(station, i)));
    }
    EXPECT_TRUE(station->GetConnectorArea()->AllZonesConnected());
    // The fourth pipe has the right type, but socket 0 is held by the first and there is no free
    // one to fall back on, so the count stays at 3.
    EXPECT_FALSE(Plug(pipes[3], station, SocketPosition(station, 0)));
    EXPECT_FALSE(pipes[3]->IsConnected());
    EXPECT_EQ(station->GetConnectionCount(), 3);
}

} // namespace
