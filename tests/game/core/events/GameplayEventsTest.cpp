// The hub's wiring: every raise operation reaches its own event, counted under the event's name.
#include "game/core/events/GameplayEvents.h"
#include "game/core/data/ResourceItemData.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

namespace {

using SendFn = std::function<void()>;

// Subscribes a recorder, runs send, unsubscribes again; answers how often the recorder ran.
template <class... A>
int CallsDuring(void (*subscribe)(const GameplayDelegate<A...>&),
                void (*unsubscribe)(const GameplayDelegate<A...>&), const SendFn& send) {
    // Sending once while subscribed and once after gives a result that tells three outcomes apart:
    // 0 means the send never reached this event, 1 is correct, and 2 means the unsubscribe left
    // the recorder in place.
    int calls = 0;
    // The lambda takes whatever arguments the event carries and drops them, so one helper serves
    // signatures from no argument to several. It holds calls by reference, so the unsubscribe
    // below has to happen before this function returns.
    auto recorder = GameplayDelegate<A...>::Bind(&calls, [&calls](A...) { ++calls; });
    subscribe(recorder);
    send();
    unsubscribe(recorder);
    send(); // no longer heard
    return calls;
}

// One row of the hub's table. The name must match the hub's own string exactly, because it is
// compared with the names in RaiseCounts. Running calls does a whole round of subscribe, send,
// unsubscribe and send, so it raises the event twice and answers how many of the two were heard.
struct HubCase {
    const char* eventName;
    std::function<int()> calls;
};

using G = GameplayEvents;
using RT = GameEnums::ResourceType;

// The table has to name the same events as the hub: the first check of the test below compares
// both sets of names, so an event added to the hub fails there until it gets a row here.
std::vector<HubCase> AllEvents() {
    using VCT = CameraController::VirtualCameraType;
    return {
        {"StartedCameraBlendingEvent",
         [] {
             // The argument types are deduced from both function pointers, so pairing a subscribe
             // with an unsubscribe of another signature does not compile. A wrong pairing of equal
             // signatures does compile, and shows up as 2 calls instead of 1.
             return CallsDuring(&G::SubscribeStartedCameraBlendingEvent,
                                &G::UnsubscribeStartedCameraBlendingEvent,
                                [] { G::SendStartedCameraBlendingEvent(VCT::FOLLOW); });
         }},
        {"FinishedCameraBlendingEvent",
         [] {
             return CallsDuring(&G::SubscribeFinishedCameraBlendingEvent,
                                &G::UnsubscribeFinishedCameraBlendingEvent,
                                [] { G::SendFinishedCameraBlendingEvent(VCT::END); });
         }},
        {"VehicleFullEvent",
         [] {
             return CallsDuring(&G::SubscribeVehicleFullEvent, &G::UnsubscribeVehicleFullEvent,
                                [] { G::SendVehicleFullEvent(); });
         }},
        {"ResourceCollectedEvent",
         [] {
             return CallsDuring(&G::SubscribeResourceCollectedEvent, &G::UnsubscribeResourceCollectedEvent,
                                [] { G::SendResourceCollectedEvent(); });
         }},
        {"FocusCameraTargetEvent",
         [] {
             // The values sent in this table are arbitrary, since the recorder ignores them.
             // ArgumentsArriveUnchanged checks the passing of values for three of the events.
             return CallsDuring(&G::SubscribeFocusCameraTargetEvent, &G::UnsubscribeFocusCameraTargetEvent,
                                [] { G::SendFocusCameraTargetEvent(nullptr, 1, 2); });
         }},
        {"BagValueChangedEvent",
         [] {
             return CallsDuring(&G::SubscribeBagValueChangedEvent, &G::UnsubscribeBagValueChangedEvent,
                                [] { G::SendBagValueChangedEvent(3, RT::CANISTER); });
         }},
        {"ExtensionGrabbedEvent",
         [] {
             return CallsDuring(&G::SubscribeExtensionGrabbedEvent, &G::UnsubscribeExtensionGrabbedEvent,
                                [] { G::SendExtensionGrabbedEvent(GameEnums::ExtensionType::WIND_MILL); });
         }},
        {"IntroEvent",
         [] {
             return CallsDuring(&G::SubscribeIntroEvent, &G::UnsubscribeIntroEvent,
                                [] { G::SendIntroEvent(); });
         }},
        {"MachineBuiltEvent",
         [] {
             return CallsDuring(&G::SubscribeMachineBuiltEvent, &G::UnsubscribeMachineBuiltEvent, [] {
                 G::SendMachineBuiltEvent(GameEnums::MachineType::FURNACE_STATION, nullptr);
             });
         }},
        {"LevelUpUpgradePurchasedEvent",
         [] {
             return CallsDuring(
                 &G::SubscribeLevelUpUpgradePurchasedEvent, &G::UnsubscribeLevelUpUpgradePurchasedEvent,
                 [] { G::SendLevelUpUpgradePurchasedEvent(GameEnums::LevelUpPurchaseType::CARRY, 1); });
         }},
        {"WorkerPurchasedEvent",
         [] {
             return CallsDuring(&G::SubscribeWorkerPurchasedEvent, &G::UnsubscribeWorkerPurchasedEvent,
                                [] { G::SendWorkerPurchasedEvent(); });
         }},
        {"TemporarilyBoostWorkerSpeedEvent",
         [] {
             return CallsDuring(&G::SubscribeTemporarilyBoostWorkerSpeedEvent,
                                &G::UnsubscribeTemporarilyBoostWorkerSpeedEvent,
                                [] { G::SendTemporarilyBoostWorkerSpeedEvent(2); });
         }},
        {"BuildingBuiltEvent",
         [] {
             return CallsDuring(&G::SubscribeBuildingBuiltEvent, &G::UnsubscribeBuildingBuiltEvent,
                                [] { G::SendBuildingBuiltEvent(); });
         }},
        {"IncreaseLevelProgressBarEvent",
         [] {
             return CallsDuring(&G::SubscribeIncreaseLevelProgressBarEvent,
                                &G::UnsubscribeIncreaseLevelProgressBarEvent, [] {
                                    G::SendIncreaseLevelProgressBarEvent(5, {1, 2, 3});
                                });
         }},
        {"EnableLevelPopUpEvent",
         [] {
             return CallsDuring(&G::SubscribeEnableLevelPopUpEvent, &G::UnsubscribeEnableLevelPopUpEvent,
                                [] { G::SendEnableLevelPopUpEvent(true); });
         }},
        {"FinishedIntroEvent",
         [] {
             return CallsDuring(&G::SubscribeFinishedIntroEvent, &G::UnsubscribeFinishedIntroEvent,
                                [] { G::SendFinishedIntroEvent(); });
         }},
        {"ShowFTUEArrowEvent",
         [] {
             return CallsDuring(&G::SubscribeShowFTUEArrowEvent, &G::UnsubscribeShowFTUEArrowEvent,
                                [] { G::SendShowFTUEArrowEvent(nullptr); });
         }},
        {"MysteryBoxRewardObtainedEvent",
         [] {
             return CallsDuring(
                 &G::SubscribeMysteryBoxRewardObtainedEvent, &G::UnsubscribeMysteryBoxRewardObtainedEvent,
                 [] { G::SendMysteryBoxRewardObtainedEvent(GameEnums::MysteryBoxType::SEGWAY); });
         }},
        {"LevelComplete",
         [] {
             // From here on the event names do not follow the send operations:
             // SendLevelCompleteEvent raises "LevelComplete", without the suffix. The string has
             // to be the event's name, not the sender's.
             return CallsDuring(&G::SubscribeLevelComplete, &G::UnsubscribeLevelComplete,
                                [] { G::SendLevelCompleteEvent(); });
         }},
        {"StageComplete",
         [] {
             return CallsDuring(&G::SubscribeStageComplete, &G::UnsubscribeStageComplete,
                                [] { G::SendStageCompleteEvent(); });
         }},
        {"GameOver",
         [] {
             return CallsDuring(&G::SubscribeGameOver, &G::UnsubscribeGameOver,
                                [] { G::SendGameOverEvent(); });
         }},
        {"RestartedGame",
         [] {
             // The sender is SendRestartGameEvent while the event is counted as "RestartedGame",
             // so this row cannot be derived from the sender's name.
             return CallsDuring(&G::SubscribeRestartedGame, &G::UnsubscribeRestartedGame,
                                [] { G::SendRestartGameEvent(); });
         }},
        {"GameStarted",
         [] {
             return CallsDuring(&G::SubscribeGameStarted, &G::UnsubscribeGameStarted,
                                [] { G::SendGameStartedEvent(); });
         }},
        {"LevelGeneratedEvent",
         [] {
             return CallsDuring(&G::SubscribeLevelGeneratedEvent, &G::UnsubscribeLevelGeneratedEvent,
                                [] { G::SendLevelGeneratedEvent(); });
         }},
    };
}

class GameplayEventsTest : public ::testing::Test {
protected:
    // The counts belong to the hub's static interface and not to a fixture object, so they would
    // carry over from one test to the next. Clearing them on both sides keeps earlier raises out
    // of this test and this test's raises out of later ones.
    void SetUp() override { G::ResetRaiseCounts(); }
    void TearDown() override { G::ResetRaiseCounts(); }
};

// First the two sets of names are compared, which catches an event missing on either side. Then
// each event is raised alone and the counts of the whole hub are read, so that a send wired to a
// neighbour's event is caught too.
TEST_F(GameplayEventsTest, EachRaiseReachesOnlyItsOwnEventAndIsCountedUnderItsName) {
    const std::vector<HubCase> cases = AllEvents();
    std::set<std::string> names;
    for (const HubCase& c : cases) {
        names.insert(c.eventName);
    }
    // SetUp has just cleared the counts, so this also requires the hub to list an event that has
    // not been raised yet. A hub that listed only raised events would report an empty set here.
    std::set<std::string> reported;
    for (const auto& [name, count] : G::RaiseCounts()) {
        reported.insert(name);
    }
    EXPECT_EQ(reported, names);

    for (const HubCase& c : cases) {
        SCOPED_TRACE(c.eventName);
        // Without this reset the second row would still find the first row's event at 2, where the
        // inner loop expects 0.
        G::ResetRaiseCounts();
        // This line does the raising, so it has to run before the counts are read below.
        EXPECT_EQ(c.calls(), 1);
        // For the "GameOver" row, for example, "GameOver" must stand at 2 and the other names at
        // 0. A send that raised the wrong event would put its 2 under another name and fail twice.
        for (const auto& [name, count] : G::RaiseCounts()) {
            // Two raises each: one heard, one after the unsubscribe.
            EXPECT_EQ(count, name == c.eventName ? 2u : 0u) << name;
        }
    }
}

// Keeps the received pointers in a list, and not just the last one, so that a call with null can
// be told from no call: one null element against an empty list.
struct ArrowListener {
    std::vector<engine::Transform*> targets;
    void GameplayEvents_ShowFTUEArrowEvent(engine::Transform* target) { targets.push_back(target); }
};

TEST_F(GameplayEventsTest, NullArrowTargetReachesListenersAsNull) {
    ArrowListener first;
    ArrowListener second;
    // Both delegates name the same method on different objects. The hub has to treat them as two
    // listeners, or one of the lists would stay empty.
    auto a = G::TransformDelegate::Bind(&first, &ArrowListener::GameplayEvents_ShowFTUEArrowEvent);
    auto b = G::TransformDelegate::Bind(&second, &ArrowListener::GameplayEvents_ShowFTUEArrowEvent);
    G::SubscribeShowFTUEArrowEvent(a);
    G::SubscribeShowFTUEArrowEvent(b);
    G::SendShowFTUEArrowEvent(nullptr);
    // The delegates point at listeners on this test's stack while the subscriptions sit in the
    // static hub, so they are taken out before the listeners go.
    G::UnsubscribeShowFTUEArrowEvent(a);
    G::UnsubscribeShowFTUEArrowEvent(b);
    // The braces make a list holding one null pointer, so this demands exactly one call with null.
    EXPECT_EQ(first.targets, std::vector<engine::Transform*>{nullptr});
    EXPECT_EQ(second.targets, std::vector<engine::Transform*>{nullptr});
}

// Three events of different signatures are subscribed together and raised one after another. The
// starting values written out in Seen differ from the values sent, so a delegate that never ran
// fails the checks at the end.
TEST_F(GameplayEventsTest, ArgumentsArriveUnchanged) {
    struct Seen {
        float amount = 0;
        engine::Vec3 pos;
        GameEnums::MachineType machine = GameEnums::MachineType::CENTRAL_OIL_STATION;
        const ResourceItemData* data = nullptr;
        int bagTotal = 0;
        RT bagType = RT::OIL_BARREL;
    } seen;
    // Only the address of this item is sent, so it has to stay alive until the last check.
    const ResourceItemData jerryCans{RT::JERRY_CAN, "jerry_icon", "Prefabs/Items/JerryCan"};
    auto bar = G::IncreaseLevelProgressBar::Bind(&seen, [&](float amount, engine::Vec3 pos) {
        seen.amount = amount;
        seen.pos = pos;
    });
    auto built =
        G::MachineBuilt::Bind(&seen, [&](GameEnums::MachineType machine, const ResourceItemData* data) {
            seen.machine = machine;
            seen.data = data;
        });
    auto bag = G::BagValueDelegate::Bind(&seen, [&](int total, RT type) {
        seen.bagTotal = total;
        seen.bagType = type;
    });
    G::SubscribeIncreaseLevelProgressBarEvent(bar);
    G::SubscribeMachineBuiltEvent(built);
    G::SubscribeBagValueChangedEvent(bag);
    G::SendIncreaseLevelProgressBarEvent(2.5f, {1, 2, 3});
    G::SendMachineBuiltEvent(GameEnums::MachineType::DISTILLATION_PLANT, &jerryCans);
    G::SendBagValueChangedEvent(12, RT::CANISTER);
    // The lambdas write into seen by reference. A subscription left behind in the hub would write
    // into a dead stack frame the next time the event is raised.
    G::UnsubscribeIncreaseLevelProgressBarEvent(bar);
    G::UnsubscribeMachineBuiltEvent(built);
    G::UnsubscribeBagValueChangedEvent(bag);

    // 2.5 has an exact binary form, so comparing without a tolerance is sound here.
    EXPECT_EQ(seen.amount, 2.5f);
    // The extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(seen.pos, (engine::Vec3{1, 2, 3}));
    EXPECT_EQ(seen.machine, GameEnums::MachineType::DISTILLATION_PLANT);
    // Compares addresses: the listener must be given the sender's own item and not a copy with
    // equal contents.
    EXPECT_EQ(seen.data, &jerryCans);
    EXPECT_EQ(seen.bagTotal, 12);
    EXPECT_EQ(seen.bagType, RT::CANISTER);
}

// A storage area hears both completion notices, each once, and nothing once it is gone.
struct StorageAreaLike {
    int vehicleFull = 0;
    int stageComplete = 0;
    void Awake() {
        G::SubscribeVehicleFullEvent(VehicleFull());
        G::SubscribeStageComplete(StageComplete());
    }
    void OnDestroy() {
        G::UnsubscribeVehicleFullEvent(VehicleFull());
        G::UnsubscribeStageComplete(StageComplete());
    }
    // Builds a new delegate on each call, so Awake and OnDestroy hand the hub different objects.
    // Unsubscribing therefore depends on two delegates with the same target and method counting as
    // the same listener.
    G::BasicDelegate VehicleFull() {
        return G::BasicDelegate::Bind(this, &StorageAreaLike::GameplayEvents_VehicleFullEvent);
    }
    G::BasicDelegate StageComplete() {
        return G::BasicDelegate::Bind(this, &StorageAreaLike::GameplayEvents_StageComplete);
    }
    void GameplayEvents_VehicleFullEvent() { ++vehicleFull; }
    void GameplayEvents_StageComplete() { ++stageComplete; }
};

// Two areas bind the same two methods. Removing the first must compare the target as well as the
// method, or the second would fall silent with it or the first would go on hearing.
TEST_F(GameplayEventsTest, ListenerOfTwoEventsHearsEachOnceUntilItUnsubscribes) {
    StorageAreaLike area;
    StorageAreaLike other;
    area.Awake();
    other.Awake();
    G::SendVehicleFullEvent();
    G::SendStageCompleteEvent();
    EXPECT_EQ(area.vehicleFull, 1);
    EXPECT_EQ(area.stageComplete, 1);

    // After this the first area stays at 1 and 1, while the second hears another round and ends at
    // 2 and 2.
    area.OnDestroy();
    G::SendVehicleFullEvent();
    G::SendStageCompleteEvent();
    // The second area has to leave as well before it goes out of scope, since the hub outlives
    // this test.
    other.OnDestroy();
    EXPECT_EQ(area.vehicleFull, 1);
    EXPECT_EQ(area.stageComplete, 1);
    EXPECT_EQ(other.vehicleFull, 2);
    EXPECT_EQ(other.stageComplete, 2);
}

} // namespace
