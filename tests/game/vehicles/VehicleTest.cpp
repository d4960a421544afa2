#include "game/vehicles/Vehicle.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorComponent.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/Time.h"
#include "engine/render/components/ParticleSystemComponent.h"
#include "engine/ui/Text.h"
#include "game/characters/animation/CharacterAnimatorPlayer.h"
#include "game/core/FlowFixture.h"
#include "game/persistence/records/HybridSaveManager.h"
#include "game/persistence/records/HybridSaveRecords.h"
#include "game/purchasing/PurchaseAreaSaveData.h"
#include "game/purchasing/PurchaseAreaVehicle.h"
#include "game/purchasing/PurchaseFixture.h"
#include "game/util/haptics/HapticHook.h"
#include "game/vehicles/HelicopterAnimator.h"
#include "game/vehicles/VehicleAnimator.h"
#include "game/vehicles/VehicleGoalPanel.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using RT = GameEnums::ResourceType;

// The main scene with a stage loaded and play started, animations running, and a vehicle from its
// template placed on the site.
class VehicleTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        m_world->AddSystem(&m_animation);
        m_pulses.clear();
        HapticHook::SetSink([this](HapticPulse p) { m_pulses.push_back(p); });
    }
    void TearDown() override {
        HapticHook::SetSink({});
        FlowFixture::TearDown();
    }

    void StartPlaying(int level = 0) {
        StartMain(level, 0);
        ASSERT_TRUE(RunUntilPlaying());
    }

    // The template with some component fields replaced ("Model:VehicleAnimator" style keys).
    Vehicle* Spawn(const std::string& kind, const nlohmann::json& overrides = nlohmann::json::object()) {
        nlohmann::json node = {{"template", "Prefabs/Vehicles/" + kind}, {"overrides", overrides}};
        engine::ObjectBuilder builder("test");
        engine::GameObject* go = builder.Build(node, nullptr, nullptr);
        Frames(2); // started: the area is open and lists the objective
        return go ? go->GetComponent<Vehicle>() : nullptr;
    }

    // Carries the items into the vehicle's area the way the player does: standing in it.
    void Deliver(Vehicle* vehicle, const std::vector<RT>& items) {
        engine::GameObject* go = engine::GameObject::Create("Carrier");
        auto* carrier = go->AddComponent<purchasetest::Carrier>();
        auto* bag = engine::GameObject::Create("Bag", go->GetTransform())->AddComponent<CharacterBagWorker>();
        bag->Config("carrier_");
        bag->SetTempBagSlotSize(static_cast<int>(items.size()));
        carrier->SetBag(bag);
        for (RT type : items) {
            ASSERT_FALSE(bag->IsBagFull()); // also picks the slot AddItem fills
            bag->AddItem(carrytest::MakeItem(type));
        }
        Frames(15);
        PurchaseArea* area = vehicle->GetPurchaseArea();
        area->OnPlayerEnter(carrier);
        for (int i = 0; i < 240 && !vehicle->IsFull(); ++i) {
            area->TryInteract(carrier);
            Frames(1);
        }
    }

    static std::vector<RT> Barrels(int n) { return std::vector<RT>(static_cast<size_t>(n), RT::OIL_BARREL); }

    engine::AnimationSystem m_animation;
    std::vector<HapticPulse> m_pulses;
};

struct Timeline {
    std::optional<double> driverShown, moving, stageComplete;
};

// Steps until the stage completes (or the limit), noting when each step of the sequence was first seen.
Timeline Follow(Vehicle* vehicle, const std::function<void()>& frame, int maxFrames = 60 * 20) {
    Timeline t;
    const double start = engine::Time::TimeAsDouble();
    engine::Handle<Vehicle> handle(vehicle);
    auto* driver = vehicle->GetGameObject()->GetComponentInChildren<CharacterAnimatorPlayer>(true);
    for (int i = 0; i < maxFrames && !t.stageComplete; ++i) {
        frame();
        const double now = engine::Time::TimeAsDouble() - start;
        if (!t.driverShown && driver && driver->GetGameObject()->IsActiveSelf()) {
            t.driverShown = now;
        }
        if (!t.moving && handle && handle->IsMoving()) {
            t.moving = now;
        }
        if (GameManager::Instance()->IsStageCompleted()) {
            t.stageComplete = now;
        }
    }
    return t;
}

constexpr double FRAME_SLACK = 3.0 / 60.0;

// Filling the area: the vehicle goes full once, plays every firework, shows its driver, leaves along
// its direction and completes the stage exactly once, when it has got there.
TEST_F(VehicleTest, AFilledAreaSendsTheVehicleOffAndCompletesTheStageOnce) {
    struct Case {
        const char* kind;
        double driverShown; // seconds after going full
        double moving;      // the engine-start event, half a second into the clip
        engine::Vec3 travel;
        float speed;
    };
    const float up = 0.5f;
    const Case cases[] = {
        {"Truck", 1.0, 2.5, {0, 0, 50}, 12},
        {"Train", 1.0, 2.5, {0, 0, 50}, 10},
        // Lifts for a second from 2.0 s, shows the driver as it ends, leaves a second later.
        {"Helicopter", 3.0, 4.5, {0, 50 * up, 50}, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        TearDown();
        SetUp();
        StartPlaying();
        Vehicle* vehicle = Spawn(c.kind);
        ASSERT_NE(vehicle, nullptr);
        PurchaseArea* area = vehicle->GetPurchaseArea();
        ASSERT_NE(area, nullptr);
        ASSERT_NE(area->TryGetPurchaseAreaData(RT::OIL_BARREL), nullptr) << "level 0 asks for barrels";
        const int needed = area->TryGetPurchaseAreaData(RT::OIL_BARREL)->GetNumRequired();
        engine::GameObject* model = vehicle->GetModel();
        const engine::Vec3 parked = model->GetTransform()->GetPosition();
        const int stageBefore = Progress().CurrentStage();

        Deliver(vehicle, Barrels(needed));
        ASSERT_TRUE(vehicle->IsFull());
        EXPECT_EQ(Count("VehicleFullEvent"), 1u);
        EXPECT_FALSE(area->GetArea()->IsActiveSelf()) << "the area closes";

        std::vector<engine::Handle<engine::ParticleSystemComponent>> fireworks = vehicle->GetFireworks();
        ASSERT_EQ(fireworks.size(), 4u);
        std::vector<bool> played(fireworks.size(), false);
        // Repeated raises must not run the sequence again.
        GameplayEvents::SendEnableLevelPopUpEvent(false);
        vehicle->OnPurchased(0, nullptr, false);
        const Timeline t = Follow(vehicle, [&] {
            for (size_t i = 0; i < fireworks.size(); ++i) {
                played[i] = played[i] || (fireworks[i] && fireworks[i]->IsPlaying());
            }
            Frames(1);
        });
        EXPECT_EQ(played, std::vector<bool>(fireworks.size(), true));
        ASSERT_TRUE(t.driverShown && t.moving && t.stageComplete);
        EXPECT_NEAR(*t.driverShown, c.driverShown, FRAME_SLACK);
        EXPECT_NEAR(*t.moving, c.moving, FRAME_SLACK);
        const double travel = c.travel.Length() / c.speed;
        // A heavy pulse each time more than 0.1 s has gone by while driving: every 6th or 7th frame.
        EXPECT_EQ(std::count(m_pulses.begin(), m_pulses.end(), HapticPulse::HEAVY),
                  static_cast<long>(m_pulses.size()));
        EXPECT_GE(m_pulses.size(), static_cast<size_t>(travel * 60 / 7) - 1);
        EXPECT_LE(m_pulses.size(), static_cast<size_t>(travel * 60 / 6) + 1);
        EXPECT_NEAR(*t.stageComplete, c.moving + travel, 2 * FRAME_SLACK) << "completes on arrival";
        const engine::Vec3 arrived = model->GetTransform()->GetPosition();
        const engine::Vec3 expected =
            engine::Vec3(parked.x, c.travel.y > 0 ? 1.35f : parked.y, parked.z) + c.travel;
        EXPECT_NEAR((arrived - expected).Length(), 0, 1e-3);

        Frames(120);
        EXPECT_EQ(Count("VehicleFullEvent"), 1u);
        EXPECT_EQ(Count("StageComplete"), 1u);
        EXPECT_EQ(Progress().CurrentStage(), stageBefore + 1);
    }
}

// A purchase made while the level-up pop-up is open waits for it to close; opening it again, or a
// second close, changes nothing.
TEST_F(VehicleTest, APurchaseDuringTheLevelUpPopUpCompletesWhenItCloses) {
    StartPlaying();
    Vehicle* vehicle = Spawn("Truck");
    GameplayEvents::SendEnableLevelPopUpEvent(true);
    vehicle->OnPurchased(0, nullptr, false);
    Frames(5);
    GameplayEvents::SendEnableLevelPopUpEvent(true);
    EXPECT_FALSE(vehicle->IsFull());
    EXPECT_EQ(Count("VehicleFullEvent"), 0u);
    GameplayEvents::SendEnableLevelPopUpEvent(false);
    EXPECT_TRUE(vehicle->IsFull());
    GameplayEvents::SendEnableLevelPopUpEvent(false);
    EXPECT_EQ(Count("VehicleFullEvent"), 1u);
}

// The departure must happen even when the engine-start clip never raises its movement event.
TEST_F(VehicleTest, TheVehicleLeavesWithoutItsMovementEvent) {
    struct Case {
        const char* name;
        nlohmann::json overrides;
        double moving; // seconds after going full
        bool animatorOff = false;
    };
    const double clipEnd = 2.0 + 0.8 + 0.25; // leave, clip length, deadline margin
    const Case cases[] = {
        {"as authored", nlohmann::json::object(), 2.5},
        {"no engine-start state",
         {{"Model:AnimatorHelper", {{"m_animStates", {"Engine-loop", "Wheels-loop"}}}}},
         2.0},
        // Switched off once running (the helper switches it on when enabled): the request is dropped.
        {"animator switched off", nlohmann::json::object(), clipEnd, true},
        {"speed zero", {{"Truck", {{"m_movementSpeed", 0}}}}, 2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        StartPlaying();
        Vehicle* vehicle = Spawn("Truck", c.overrides);
        ASSERT_NE(vehicle, nullptr);
        if (c.animatorOff) {
            vehicle->GetVehicleAnimator()->GetComponent<engine::AnimatorComponent>()->SetEnabled(false);
        }
        vehicle->OnPurchased(0, nullptr, false);
        const Timeline t = Follow(vehicle, [this] { Frames(1); });
        ASSERT_TRUE(t.moving);
        EXPECT_NEAR(*t.moving, c.moving, FRAME_SLACK);
        EXPECT_TRUE(t.stageComplete);
        EXPECT_EQ(Count("StageComplete"), 1u);
    }
}

// A vehicle whose purchase was saved (a quit during the departure) replays the whole sequence on load.
TEST_F(VehicleTest, ASavedPurchaseReplaysTheDepartureWhenTheStageLoads) {
    StartPlaying();
    PurchaseAreaSaveData record;
    record.UpdatePurchaseLevel(1);
    HybridSaveManager::SaveDataUsingKey("vehicle_train", record, -1);
    Vehicle* vehicle = Spawn("Train");
    Frames(2);
    EXPECT_TRUE(vehicle->IsFull());
    EXPECT_EQ(Count("VehicleFullEvent"), 1u);
    const Timeline t = Follow(vehicle, [this] { Frames(1); });
    EXPECT_TRUE(t.stageComplete);
    EXPECT_EQ(Count("StageComplete"), 1u);
}

// The objective row is the level's place in the looping order, held at the settings' last row: the
// built-in rows run out at the sixth level, and past the eighth the order repeats its last two.
TEST_F(VehicleTest, TheObjectiveRowFollowsTheLoopingLevelOrder) {
    struct Case {
        int level;
        int barrels, cans, canisters;
    };
    const Case cases[] = {{0, 8, 0, 0},   {1, 12, 6, 0},   {2, 14, 8, 4},  {3, 16, 10, 6},
                          {4, 18, 12, 8}, {7, 20, 14, 10}, {9, 20, 14, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        TearDown();
        SetUp();
        StartPlaying(c.level);
        Vehicle* vehicle = Spawn("Helicopter");
        auto* area = dynamic_cast<PurchaseAreaVehicle*>(vehicle->GetPurchaseArea());
        ASSERT_NE(area, nullptr);
        auto open = [area](RT type) {
            const PurchaseAreaData* d = area->TryGetPurchaseAreaData(type);
            return d ? d->GetNumRequired() : 0;
        };
        EXPECT_EQ(open(RT::OIL_BARREL), c.barrels);
        EXPECT_EQ(open(RT::JERRY_CAN), c.cans);
        EXPECT_EQ(open(RT::CANISTER), c.canisters);
    }
}

// The game screen's goal panel follows the stage's own vehicle: what it still needs, kind by kind,
// falling with each delivery, a tick once a kind is complete, and the vehicle named full at the end.
TEST_F(VehicleTest, TheGameScreenShowsWhatTheVehicleStillNeeds) {
    StartPlaying(1); // the first stage's lesson keeps its truck shut for a while
    auto* panel = m_world->FindObjectOfType<VehicleGoalPanel>();
    ASSERT_NE(panel, nullptr) << "the game screen carries the goal panel";
    Vehicle* vehicle = m_world->FindObjectOfType<Vehicle>();
    ASSERT_NE(vehicle, nullptr);
    Frames(static_cast<int>(VehicleGoalPanel::FIND_INTERVAL * 60) + 2);
    const std::vector<VehicleGoalPanel::Need> needs = panel->GetShownNeeds();
    ASSERT_FALSE(needs.empty());
    EXPECT_EQ(needs, VehicleGoalPanel::ReadNeeds(*vehicle));
    const VehicleGoalPanel::Need first = needs.front();
    EXPECT_EQ(first.remaining, first.required);
    auto rowText = [panel](const char* part) {
        auto* text = panel->GetTransform()->Find(std::string("Rows/Row0/") + part);
        return text ? text->GetGameObject() : nullptr;
    };
    ASSERT_NE(rowText("Count"), nullptr);
    auto countShown = [&] { return rowText("Count")->GetComponent<engine::ui::Text>()->GetText(); };
    EXPECT_EQ(countShown(), std::to_string(first.required));

    Deliver(vehicle, std::vector<RT>(3, first.type));
    EXPECT_EQ(panel->GetShownNeeds().front().remaining, first.required - 3);
    EXPECT_EQ(countShown(), std::to_string(first.required - 3));
    EXPECT_FALSE(rowText("Tick")->IsActiveSelf());
    EXPECT_FALSE(panel->IsShowingFull());

    // The rest, a bagful at a time.
    for (const VehicleGoalPanel::Need& n : panel->GetShownNeeds()) {
        for (int left = n.remaining; left > 0; left -= 10) {
            Deliver(vehicle, std::vector<RT>(static_cast<size_t>(std::min(left, 10)), n.type));
        }
    }
    Frames(2);
    EXPECT_TRUE(vehicle->IsFull());
    EXPECT_TRUE(panel->IsShowingFull());
    EXPECT_TRUE(rowText("Tick")->IsActiveSelf());
    auto* title = panel->GetTransform()->Find("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetGameObject()->GetComponent<engine::ui::Text>()->GetText(),
              VehicleGoalPanel::VehicleName(*vehicle) + " FULL!");
}

TEST_F(VehicleTest, HelicopterBladesSpinUpToFullSpeed) {
    StartPlaying();
    Vehicle* vehicle = Spawn("Helicopter");
    auto* animator = dynamic_cast<HelicopterAnimator*>(vehicle->GetVehicleAnimator());
    ASSERT_NE(animator, nullptr);
    engine::Transform* rotor = vehicle->GetGameObject()->GetTransform()->Find("Model/Body/BladesBig");
    ASSERT_NE(rotor, nullptr);
    const engine::Quat rest = rotor->GetLocalRotation();
    Frames(30);
    EXPECT_EQ(animator->GetBladesSpeed(), 0.0f);
    EXPECT_EQ(rotor->GetLocalRotation(), rest) << "still until the vehicle is full";
    vehicle->OnPurchased(0, nullptr, false);
    Frames(75);
    EXPECT_GT(animator->GetBladesSpeed(), 0.0f);
    EXPECT_LT(animator->GetBladesSpeed(), HelicopterAnimator::BLADES_SPEED_MAX);
    Frames(90);
    EXPECT_EQ(animator->GetBladesSpeed(), HelicopterAnimator::BLADES_SPEED_MAX);
}

} // namespace
