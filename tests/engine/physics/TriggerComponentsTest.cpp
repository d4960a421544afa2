/*
 * Runs colliders on game objects through whole world frames and checks that both objects of an
 * overlapping pair hear about it. A scene holds a trigger zone and one mover, each with a recorder
 * that writes its notices into a timeline: E for enter, S for stay, X for exit and a dash for a
 * frame without any. A test changes the objects, runs frames, then compares the timelines and the
 * names heard. Changes are made before the frame runs, so their effect shows in that same frame's
 * entry.
 */
#include "TriggerRecorder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

using namespace engine;
using physics_test::Record;
using physics_test::Timeline;

namespace {

constexpr double FRAME = 0.02; // one fixed step per frame
const Vec3 INSIDE{0.25f, 0, 0};
const Vec3 OUTSIDE{5, 0, 0};

// Every name in a list of other objects' names is `name`.
::testing::AssertionResult AllNamed(const std::string& others, const std::string& name) {
    // Splits at white space, so object names have to be single words. An empty list passes, so
    // this says nothing about whether notices came; the timeline text settles that.
    std::istringstream in(others);
    std::string word;
    while (in >> word) {
        if (word != name) {
            return ::testing::AssertionFailure() << "notice about " << word << ", expected " << name;
        }
    }
    return ::testing::AssertionSuccess();
}

enum class Mover { Dynamic, Kinematic, Static, ChildOfDynamic };

// A 2x2x2 trigger zone at the origin on "Interactable" and a sphere of radius 0.5 on "Player".
struct TriggerScene {
    World world;
    // Built on the world declared above it, so the two must keep this order; destruction runs in
    // reverse and ends the system before its world.
    PhysicsSystem physics{world};
    Timeline zoneLog, moverLog;
    GameObject* zone = nullptr;
    GameObject* mover = nullptr; // the object that moves (the body's for a child collider)
    Collider* moverShape = nullptr;
    std::string shapeName = "mover";

    explicit TriggerScene(Mover kind, Vec3 start = OUTSIDE) {
        zone = GameObject::Create("zone");
        zone->SetLayer(Layers::NameToLayer("Interactable"));
        auto* box = zone->AddComponent<BoxCollider>();
        box->SetSize({2, 2, 2});
        box->SetTrigger(true);
        Record(zone, zoneLog);

        mover = GameObject::Create("mover");
        mover->SetLayer(Layers::NameToLayer("Player"));
        mover->GetTransform()->SetPosition(start);
        GameObject* shapeObject = mover;
        if (kind == Mover::ChildOfDynamic) {
            shapeObject = GameObject::Create("moverShape", mover->GetTransform());
            // The child gets the mover's layer by hand, and the zone is then expected to hear the
            // child's name, because a notice names the object that holds the collider, not the one
            // with the body.
            shapeObject->SetLayer(mover->GetLayer());
            shapeName = "moverShape";
        }
        if (kind != Mover::Static) {
            auto* rb = mover->AddComponent<Rigidbody>();
            rb->SetKinematic(kind == Mover::Kinematic);
        }
        auto* sphere = shapeObject->AddComponent<SphereCollider>();
        sphere->SetRadius(0.5f);
        moverShape = sphere;
        // The recorder sits on the mover even when the collider is on its child, so that case
        // shows notices reaching the body's object.
        Record(mover, moverLog);
    }

    void Frame() {
        // Both timelines are closed after each frame, so the nth entry in either belongs to the
        // nth action of a script.
        world.Frame(FRAME);
        zoneLog.EndFrame();
        moverLog.EndFrame();
    }
};

struct TriggerCase {
    const char* name;
    Mover kind;
    // One action per frame, taken before it runs: 'i' move inside, 'o' move outside, '.' nothing,
    // 'd' / 'e' disable / enable the mover's collider, 'D' deactivate the mover, 'x' destroy it,
    // 'c' destroy only its collider component, 'z' destroy the zone, 'L' put the mover on a layer
    // that does not meet the zone's.
    const char* script;
    const char* zone;  // notices on the zone's object, frame by frame
    const char* mover; // and on the mover's
};

void PrintTo(const TriggerCase& c, std::ostream* os) {
    *os << c.name;
}

class TriggerComponentTable : public ::testing::TestWithParam<TriggerCase> {};

TEST_P(TriggerComponentTable, NoticesReachBothObjects) {
    const TriggerCase& c = GetParam();
    // Dynamic movers with no moves in their script cross the zone by velocity, half a unit per step
    // from x = -2.25.
    bool byVelocity = (c.kind == Mover::Dynamic || c.kind == Mover::ChildOfDynamic) &&
                      std::string(c.script).find('i') == std::string::npos;
    // At speed 25 and 0.02 per frame the mover advances 0.5, and it meets the zone while its
    // centre is within 1 + 0.5 of the middle. Its centre goes -1.75, -1.25 and on to 1.25, 1.75,
    // 2.25, so frame 2 enters, frames 3 to 7 stay and frame 8 exits.
    TriggerScene s(c.kind, byVelocity ? Vec3{-2.25f, 0, 0} : OUTSIDE);
    if (byVelocity) {
        s.mover->GetComponent<Rigidbody>()->SetVelocity({25, 0, 0});
    }
    for (const char* a = c.script; *a; ++a) {
        switch (*a) {
        case 'i':
            s.mover->GetTransform()->SetPosition(INSIDE);
            break;
        case 'o':
            s.mover->GetTransform()->SetPosition(OUTSIDE);
            break;
        case 'd':
            s.moverShape->SetEnabled(false);
            break;
        case 'e':
            s.moverShape->SetEnabled(true);
            break;
        case 'D':
            s.mover->SetActive(false);
            break;
        case 'x':
            // The scene keeps plain pointers, so the scripts take no further action on an object
            // or component once 'x', 'c' or 'z' has destroyed it.
            Destroy(s.mover);
            break;
        case 'c':
            Destroy(s.moverShape);
            break;
        case 'z':
            Destroy(s.zone);
            break;
        case 'L':
            s.mover->SetLayer(Layers::NameToLayer("ResourceItem"));
            break;
        default:
            break;
        }
        s.Frame();
    }
    EXPECT_EQ(s.zoneLog.text, c.zone);
    EXPECT_EQ(s.moverLog.text, c.mover);
    EXPECT_TRUE(AllNamed(s.zoneLog.others, s.shapeName));
    EXPECT_TRUE(AllNamed(s.moverLog.others, "zone"));
    // These scripts hold no actions, so the mover is still alive to be asked; nine frames of 0.5
    // take it from -2.25 to 2.25.
    if (byVelocity) {
        // The body wrote its motion back to the transform.
        EXPECT_NEAR(s.mover->GetTransform()->GetPosition().x, -2.25f + 0.5f * 9, 1e-3f);
    }
}

// Entries line up with the script: in "i..d..e..o" the move in gives E S S, the disable gives X
// and two empty frames, the enable a fresh E S S, and the move out the last X. An entry of SX is
// two notices within one frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerComponentTable,
    ::testing::Values(
        TriggerCase{"DynamicBodyByVelocity", Mover::Dynamic, ".........", "- E S S S S S X -",
                    "- E S S S S S X -"},
        TriggerCase{"ChildColliderOfDynamicBody", Mover::ChildOfDynamic, ".........", "- E S S S S S X -",
                    "- E S S S S S X -"},
        TriggerCase{"KinematicBodyByTransform", Mover::Kinematic, "i...o.", "E S S S X -", "E S S S X -"},
        TriggerCase{"StaticColliderByTransform", Mover::Static, "i...o.", "E S S S X -", "E S S S X -"},
        TriggerCase{"ColliderDisabledThenEnabled", Mover::Static, "i..d..e..o", "E S S X - - E S S X",
                    "E S S X - - E S S X"},
        TriggerCase{"KinematicColliderDisabled", Mover::Kinematic, "i..d..", "E S S X - -", "E S S X - -"},
        // An inactive object hears nothing, its own exit included.
        TriggerCase{"MoverDeactivated", Mover::Static, "i..D..", "E S S X - -", "E S S - - -"},
        TriggerCase{"MoverDestroyed", Mover::Dynamic, "i..x..", "E S S X - -", "E S S - - -"},
        TriggerCase{"ZoneDestroyed", Mover::Kinematic, "i..z..", "E S S - - -", "E S S X - -"},
        // The component lives until the frame ends, so its last step still stays.
        TriggerCase{"ColliderComponentDestroyed", Mover::Static, "i..c..", "E S S SX - -", "E S S SX - -"},
        TriggerCase{"MoverChangesToALayerThatDoesNotMeet", Mover::Kinematic, "i..L..", "E S S X - -",
                    "E S S X - -"}),
    [](const ::testing::TestParamInfo<TriggerCase>& info) { return info.param.name; });

TEST(TriggerComponents, ObjectDestroyedByItsEnterStillExitsBeforeItIsFreed) {
    TriggerScene s(Mover::Static, INSIDE);
    bool destroyedPending = false;
    // The other object is destroyed inside its own enter notice. It is just marked at that point,
    // so the next line can still ask it, and its exit follows in the same frame, giving the single
    // entry EX.
    s.zone->GetComponent<physics_test::TriggerRecorder>()->onEnter = [&](Collider* other) {
        Destroy(other->GetGameObject());
        destroyedPending = other->GetGameObject()->IsDestroyPending();
    };
    s.Frame();
    s.Frame();
    EXPECT_TRUE(destroyedPending);
    EXPECT_EQ(s.zoneLog.text, "EX -");
    EXPECT_TRUE(AllNamed(s.zoneLog.others, "mover"));
    EXPECT_EQ(s.world.Find("mover"), nullptr);
    EXPECT_EQ(s.physics.BoundColliderCount(), 1u);
}

TEST(TriggerComponents, NothingIsDeliveredOnceThePhysicsSystemIsGone) {
    Timeline zoneLog;
    {
        World world;
        {
            // The inner scope ends the system while the world and its objects live on. The log
            // sits outside both scopes because it is read after the last teardown.
            PhysicsSystem physics(world);
            GameObject* zone = GameObject::Create("zone");
            auto* box = zone->AddComponent<BoxCollider>();
            box->SetTrigger(true);
            Record(zone, zoneLog);
            GameObject::Create("mover")->AddComponent<SphereCollider>();
            world.Frame(FRAME);
            zoneLog.EndFrame();
        }
        // The colliders outlive the system: stepping and tearing down must not reach it.
        world.Frame(FRAME);
        zoneLog.EndFrame();
    }
    EXPECT_EQ(zoneLog.text, "E -");
}

struct LayerCase {
    const char* name;
    const char* zoneLayer;
    const char* moverLayer;
    bool meets;
    // Left empty where the default layer table itself is under test. Calling an empty
    // std::function throws, hence the check before the call.
    std::function<void(PhysicsSystem&)> setup;
};

void PrintTo(const LayerCase& c, std::ostream* os) {
    *os << c.name;
}

class TriggerLayerTable : public ::testing::TestWithParam<LayerCase> {};

TEST_P(TriggerLayerTable, LayersThatDoNotMeetNeverReport) {
    const LayerCase& c = GetParam();
    TriggerScene s(Mover::Kinematic);
    if (c.setup) {
        c.setup(s.physics);
    }
    s.zone->SetLayer(Layers::NameToLayer(c.zoneLayer));
    s.mover->SetLayer(Layers::NameToLayer(c.moverLayer));
    // Asked as zone then mover, while the setup that turns a pair off names Player first and
    // Interactable second, so the setting has to hold in both orders.
    EXPECT_EQ(s.physics.GetLayerCollision(c.zoneLayer, c.moverLayer), c.meets);
    s.mover->GetTransform()->SetPosition(INSIDE);
    for (int i = 0; i < 4; ++i) {
        s.Frame();
    }
    const char* expected = c.meets ? "E S S S" : "- - - -";
    EXPECT_EQ(s.zoneLog.text, expected);
    EXPECT_EQ(s.moverLog.text, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Defaults, TriggerLayerTable,
    ::testing::Values(
        LayerCase{"ItemsIgnoreItems", "ResourceItem", "ResourceItem", false, {}},
        LayerCase{"ZonesIgnoreItems", "Interactable", "ResourceItem", false, {}},
        LayerCase{"ConnectorsIgnorePipelines", "Connector", "Pipeline", false, {}},
        LayerCase{"PlayerMeetsItems", "ResourceItem", "Player", true, {}},
        LayerCase{"WorkerMeetsZones", "Interactable", "Worker", true, {}},
        LayerCase{"GameTurnsAPairOff", "Interactable", "Player", false,
                  [](PhysicsSystem& p) { p.SetLayerCollision("Player", "Interactable", false); }},
        LayerCase{"GameTurnsAPairOn", "ResourceItem", "ResourceItem", true,
                  [](PhysicsSystem& p) { p.SetLayerCollision("ResourceItem", "ResourceItem", true); }}),
    [](const ::testing::TestParamInfo<LayerCase>& info) { return info.param.name; });

} // namespace
