/*
 * Checks that trigger notices report exactly when two colliders start, keep on and stop
 * overlapping. PairLog turns the notices for one pair into a string of letters, and the table
 * tests compare it with a string derived from geometry or written by hand. Notices are drawn with
 * TakeEvents after a step, and also right after an action, because disabling or destroying a
 * collider raises its exit at once. The later tests cover the layer matrix, a random scene
 * compared with a brute-force pair search, and a trigger whose body changes type.
 */
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>

using namespace engine;

namespace {

// Two distinct values, so that a notice carrying the user data of the wrong collider shows up.
constexpr std::uint64_t TRIGGER_OWNER = 101;
constexpr std::uint64_t MOVER_OWNER = 202;

// One notice letter per event of the watched pair: E enter, S stay, X exit; '-' for a step without any.
class PairLog {
public:
    // The first collider is taken to carry TRIGGER_OWNER and the second MOVER_OWNER, so the
    // argument order matters for the user data check, though not for matching the pair.
    PairLog(ColliderId a, ColliderId b) : m_a(a), m_b(b) {}

    // Appends this batch's letters for the pair and fails on notices about anything else.
    void Take(PhysicsWorld& world, bool markEmpty) {
        // The batch is gathered on its own so that an empty one can be told apart. With markEmpty
        // it becomes '-', which keeps one mark per quiet step; after an action it is passed as
        // false, since no step has gone by.
        std::string batch;
        for (const TriggerEvent& e : world.TakeEvents()) {
            bool ours = (e.a == m_a && e.b == m_b) || (e.a == m_b && e.b == m_a);
            EXPECT_TRUE(ours) << "notice for an unexpected pair";
            // Each notice names the smaller id first, so a pair has a single form. The busy scene
            // below relies on this when it uses the two ids as a set key.
            EXPECT_LT(static_cast<std::uint32_t>(e.a), static_cast<std::uint32_t>(e.b));
            // Id order decides which slot holds which collider, so the expected owner is worked
            // out for each slot separately.
            std::uint64_t ownerA = e.a == m_a ? TRIGGER_OWNER : MOVER_OWNER;
            std::uint64_t ownerB = e.b == m_a ? TRIGGER_OWNER : MOVER_OWNER;
            EXPECT_EQ(e.userDataA, ownerA);
            EXPECT_EQ(e.userDataB, ownerB);
            batch += e.kind == TriggerEventKind::Enter ? 'E' : (e.kind == TriggerEventKind::Stay ? 'S' : 'X');
        }
        m_text += batch.empty() && markEmpty ? "-" : batch;
    }
    const std::string& Text() const { return m_text; }

private:
    ColliderId m_a, m_b;
    std::string m_text;
};

// What the notices must be for a given sequence of overlap states, one per step.
std::string ExpectedFromOverlaps(const std::vector<bool>& overlaps) {
    std::string s;
    bool was = false;
    for (bool now : overlaps) {
        // Each letter depends only on this state and the one before. The states no, yes, yes, no,
        // no give "-ESX-".
        s += now ? (was ? 'S' : 'E') : (was ? 'X' : '-');
        was = now;
    }
    return s;
}

ColliderDesc Sphere(float radius, bool trigger, std::uint64_t owner) {
    ColliderDesc d;
    d.shape = ColliderShape::Sphere;
    d.radius = radius;
    d.isTrigger = trigger;
    d.userData = owner;
    return d;
}

ColliderDesc Box(Vec3 size, bool trigger, std::uint64_t owner) {
    ColliderDesc d;
    d.size = size;
    d.isTrigger = trigger;
    d.userData = owner;
    return d;
}

// Velocity is used with dynamic movers, which follow it. Static and kinematic bodies do not, so
// they are placed anew before each step.
enum class Drive { Velocity, Teleport };

struct PassCase {
    const char* name;
    BodyType standBody; // holds the standing 2x2x2 box at the origin
    bool standIsTrigger;
    BodyType moverBody; // holds a sphere of radius 0.5 crossing along x
    bool moverIsTrigger;
    Drive drive;
    float moverY = 0;
};

void PrintTo(const PassCase& c, std::ostream* os) {
    *os << c.name;
}

class TriggerPassTest : public ::testing::TestWithParam<PassCase> {};

TEST_P(TriggerPassTest, EnterOnceStayEveryStepExitOnce) {
    const PassCase& c = GetParam();
    PhysicsWorld world;
    BodyId stand = world.CreateBody({c.standBody, {}});
    ColliderId standCol = world.CreateCollider(stand, Box({2, 2, 2}, c.standIsTrigger, TRIGGER_OWNER));
    // Start and stride chosen so no step lands exactly on touching.
    const float startX = -4.1f;
    // Touching happens at x = -1.5 and 1.5. Step 10 ends at -1.6 and step 11 at -1.35, so the
    // enter falls on step 11; step 22 ends at 1.4 and step 23 at 1.65, so the exit falls on step
    // 23.
    const float stride = 0.25f;
    BodyId mover = world.CreateBody({c.moverBody, {{startX, c.moverY, 0}, 0}});
    ColliderId moverCol = world.CreateCollider(mover, Sphere(0.5f, c.moverIsTrigger, MOVER_OWNER));
    if (c.drive == Drive::Velocity) {
        // Set once, at the speed that covers one stride in a fixed step, so both kinds of drive
        // visit the same positions.
        world.SetVelocity(mover, {stride / PhysicsWorld::FIXED_STEP, 0, 0});
    }
    PairLog log(standCol, moverCol);
    std::vector<bool> overlaps;
    for (int n = 1; n <= 40; ++n) {
        float x = startX + stride * static_cast<float>(n);
        if (c.drive == Drive::Teleport) {
            world.SetBodyPose(mover, {{x, c.moverY, 0}, 0});
        }
        world.Step();
        // The expected overlaps below are computed from x, so the body really has to be there.
        // This also catches a mover that is slowed or pushed aside by a trigger.
        EXPECT_NEAR(world.GetBodyPose(mover).position.x, x, 1e-3f);
        // Half the box's height plus the sphere's radius is 1.5. The case at height 3 never meets,
        // so it expects 40 dashes although the mover passes right over the trigger.
        bool heightsMeet = std::fabs(c.moverY) <= 1.5f;
        overlaps.push_back(heightsMeet && std::fabs(x) <= 1.5f);
        log.Take(world, true);
    }
    EXPECT_EQ(log.Text(), ExpectedFromOverlaps(overlaps));
}

INSTANTIATE_TEST_SUITE_P(Movers, TriggerPassTest,
                         ::testing::Values(PassCase{"DynamicThroughStaticTrigger", BodyType::Static, true,
                                                    BodyType::Dynamic, false, Drive::Velocity},
                                           PassCase{"KinematicThroughStaticTrigger", BodyType::Static, true,
                                                    BodyType::Kinematic, false, Drive::Teleport},
                                           PassCase{"StaticMovedThroughStaticTrigger", BodyType::Static, true,
                                                    BodyType::Static, false, Drive::Teleport},
                                           PassCase{"StaticTriggerMovedOverStaticSolid", BodyType::Static,
                                                    false, BodyType::Static, true, Drive::Teleport},
                                           PassCase{"KinematicTriggerOverKinematicSolid", BodyType::Kinematic,
                                                    false, BodyType::Kinematic, true, Drive::Teleport},
                                           PassCase{"DynamicTriggerThroughStaticTrigger", BodyType::Static,
                                                    true, BodyType::Dynamic, true, Drive::Velocity},
                                           PassCase{"DynamicSolidThroughDynamicTrigger", BodyType::Dynamic,
                                                    true, BodyType::Dynamic, false, Drive::Velocity},
                                           PassCase{"PassingHighAboveNeverMeets", BodyType::Static, true,
                                                    BodyType::Dynamic, false, Drive::Velocity, 3.0f}),
                         [](const ::testing::TestParamInfo<PassCase>& info) { return info.param.name; });

TEST(TriggerEvents, TwoSolidsNeverReport) {
    PhysicsWorld world;
    BodyId a = world.CreateBody({BodyType::Static, {}});
    world.CreateCollider(a, Box({2, 2, 2}, false, 1));
    // The sphere sits inside the box, so the pair overlaps on every step; no notice comes because
    // neither collider is a trigger.
    BodyId b = world.CreateBody({BodyType::Kinematic, {{0.5f, 0, 0}, 0}});
    world.CreateCollider(b, Sphere(0.5f, false, 2));
    for (int i = 0; i < 3; ++i) {
        world.Step();
    }
    EXPECT_TRUE(world.TakeEvents().empty());
}

TEST(TriggerEvents, CollidersOfOneBodyNeverReportEachOther) {
    PhysicsWorld world;
    // On two separate bodies this concentric trigger and solid would report an enter. Sharing a
    // body is the only thing that silences them.
    BodyId body = world.CreateBody({BodyType::Dynamic, {}});
    world.CreateCollider(body, Sphere(1.0f, true, 1));
    world.CreateCollider(body, Sphere(0.5f, false, 2));
    world.Step();
    world.Step();
    EXPECT_TRUE(world.TakeEvents().empty());
}

// Something happens to the pair while it overlaps: '!' marks the notices raised by the action itself.
struct InterruptCase {
    const char* name;
    std::function<void(PhysicsWorld&, ColliderId trigger, ColliderId mover, BodyId moverBody)> act;
    // Run after the step that follows the action, when given.
    std::function<void(PhysicsWorld&, ColliderId trigger, ColliderId mover)> later;
    // Reads as three steps, then '!' and the action's own letters, then three more steps, with any
    // letters raised by the later action in between.
    const char* expected;
};

void PrintTo(const InterruptCase& c, std::ostream* os) {
    *os << c.name;
}

class TriggerInterruptTest : public ::testing::TestWithParam<InterruptCase> {};

TEST_P(TriggerInterruptTest, RaisesExitOnceAndNothingAfter) {
    const InterruptCase& c = GetParam();
    PhysicsWorld world;
    BodyId stand = world.CreateBody({BodyType::Static, {}});
    ColliderId trigger = world.CreateCollider(stand, Box({2, 2, 2}, true, TRIGGER_OWNER));
    // At 0.5 the sphere lies inside the trigger from the first step, so the log reads "ESS" before
    // the action.
    BodyId moverBody = world.CreateBody({BodyType::Kinematic, {{0.5f, 0, 0}, 0}});
    ColliderId mover = world.CreateCollider(moverBody, Sphere(0.5f, false, MOVER_OWNER));
    PairLog log(trigger, mover);
    for (int i = 0; i < 3; ++i) {
        world.Step();
        log.Take(world, true);
    }
    c.act(world, trigger, mover, moverBody);
    // Copied before the action's notices are added, so that its length marks where they begin.
    std::string before = log.Text();
    log.Take(world, false);
    // Rewrite the action's letters with a leading '!'.
    std::string text = before + "!" + log.Text().substr(before.size());
    // A fresh log, because the text so far has already been copied with its '!' put in.
    PairLog rest(trigger, mover);
    for (int i = 0; i < 3; ++i) {
        world.Step();
        rest.Take(world, true);
        // Runs once, between the first and second step after the action. Enabling a collider again
        // raises nothing by itself; the enter comes with the following step, which gives
        // "ESS!X-ES".
        if (i == 0 && c.later) {
            c.later(world, trigger, mover);
            rest.Take(world, false);
        }
    }
    EXPECT_EQ(text + rest.Text(), c.expected);
}

// Two patterns of exit appear here. Disabling or destroying raises it at once, giving "!X---",
// while a change of layer or pose is noticed only by the next step, giving "!X--" with no letter
// from the action itself.
INSTANTIATE_TEST_SUITE_P(
    Actions, TriggerInterruptTest,
    ::testing::Values(
        InterruptCase{
            "DisableTrigger",
            [](PhysicsWorld& w, ColliderId t, ColliderId, BodyId) { w.SetColliderEnabled(t, false); },
            nullptr, "ESS!X---"},
        InterruptCase{
            "DisableOther",
            [](PhysicsWorld& w, ColliderId, ColliderId m, BodyId) { w.SetColliderEnabled(m, false); },
            nullptr, "ESS!X---"},
        InterruptCase{
            "DisableThenEnableAgain",
            [](PhysicsWorld& w, ColliderId t, ColliderId, BodyId) { w.SetColliderEnabled(t, false); },
            [](PhysicsWorld& w, ColliderId t, ColliderId) { w.SetColliderEnabled(t, true); }, "ESS!X-ES"},
        InterruptCase{"DisableThroughUpdate",
                      [](PhysicsWorld& w, ColliderId t, ColliderId, BodyId) {
                          // Starts from the current description and changes one field, so the
                          // update is a plain disable and has to behave like SetColliderEnabled.
                          ColliderDesc d = w.GetCollider(t);
                          d.enabled = false;
                          w.UpdateCollider(t, d);
                      },
                      nullptr, "ESS!X---"},
        InterruptCase{"DestroyTrigger",
                      [](PhysicsWorld& w, ColliderId t, ColliderId, BodyId) { w.DestroyCollider(t); },
                      nullptr, "ESS!X---"},
        InterruptCase{"DestroyOther",
                      [](PhysicsWorld& w, ColliderId, ColliderId m, BodyId) { w.DestroyCollider(m); },
                      nullptr, "ESS!X---"},
        InterruptCase{"DestroyOthersBody",
                      [](PhysicsWorld& w, ColliderId, ColliderId, BodyId b) { w.DestroyBody(b); }, nullptr,
                      "ESS!X---"},
        InterruptCase{"DisableAlreadyDisabledRaisesNothingMore",
                      [](PhysicsWorld& w, ColliderId t, ColliderId, BodyId) {
                          // The first call ends the pair. The second disable and the destruction
                          // find no pair left to end, so a single X is expected.
                          w.SetColliderEnabled(t, false);
                          w.SetColliderEnabled(t, false);
                          w.DestroyCollider(t);
                      },
                      nullptr, "ESS!X---"},
        InterruptCase{"LayersStopMeetingExitNextStep",
                      [](PhysicsWorld& w, ColliderId, ColliderId m, BodyId) {
                          int player = w.AddLayer("Player");
                          // The trigger stays on layer 0 while the mover goes to the player layer,
                          // so this one matrix entry is enough to part them.
                          w.SetLayerCollision(0, player, false);
                          w.SetColliderLayer(m, player);
                      },
                      nullptr, "ESS!X--"},
        InterruptCase{"MovedAwayExitsNextStep",
                      [](PhysicsWorld& w, ColliderId, ColliderId, BodyId b) {
                          w.SetBodyPose(b, {{10, 0, 0}, 0});
                      },
                      nullptr, "ESS!X--"}),
    [](const ::testing::TestParamInfo<InterruptCase>& info) { return info.param.name; });

// The trigger's layer is also given to the solid wall, so one case tests both notices and blocking
// against the mover's layer.
struct LayerPairCase {
    const char* triggerLayer;
    const char* moverLayer;
    bool meet;
};

void PrintTo(const LayerPairCase& c, std::ostream* os) {
    *os << c.triggerLayer << "/" << c.moverLayer;
}

class LayerMatrixTest : public ::testing::TestWithParam<LayerPairCase> {};

// The same matrix decides triggers and solid contacts.
TEST_P(LayerMatrixTest, PairsMeetOnlyWhereTheMatrixSays) {
    const LayerPairCase& c = GetParam();
    PhysicsWorld world;
    for (const char* name : {"World", "Player", "ResourceItem", "Pipeline", "Connector", "Interactable"}) {
        world.AddLayer(name);
    }
    const PhysicsLayers& layers = world.Layers();
    int player = layers.IndexOf("Player");
    // Each pair is switched off in one order only. The cases with Player and Pipeline in both
    // orders show that the matrix is symmetric.
    world.SetLayerCollision(player, layers.IndexOf("Pipeline"), false);
    world.SetLayerCollision(layers.IndexOf("ResourceItem"), layers.IndexOf("ResourceItem"), false);
    world.SetLayerCollision(layers.IndexOf("World"), layers.IndexOf("Interactable"), false);

    int a = layers.IndexOf(c.triggerLayer);
    int b = layers.IndexOf(c.moverLayer);
    // IndexOf gives -1 for an unknown name, which must not go on to be used as a layer index.
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_EQ(layers.Collide(a, b), c.meet);

    BodyId stand = world.CreateBody({BodyType::Static, {}});
    ColliderDesc trig = Box({2, 2, 2}, true, 1);
    trig.layer = a;
    world.CreateCollider(stand, trig);
    BodyId wall = world.CreateBody({BodyType::Static, {{6, 0, 0}, 0}});
    ColliderDesc solid = Box({1, 2, 4}, false, 3);
    solid.layer = a;
    world.CreateCollider(wall, solid);

    BodyId mover = world.CreateBody({BodyType::Dynamic, {{-3, 0, 0}, 0}});
    ColliderDesc sphere = Sphere(0.5f, false, 2);
    sphere.layer = b;
    world.CreateCollider(mover, sphere);
    int notices = 0;
    for (int i = 0; i < 200; ++i) {
        // Renewed on each step so that the mover keeps pressing against the wall. With nothing in
        // its way it would cover 20 in 200 steps, from -3 to 17, well past the wall at 6.
        world.SetVelocity(mover, {5, 0, 0});
        world.Step();
        notices += static_cast<int>(world.TakeEvents().size());
    }
    float x = world.GetBodyPose(mover).position.x;
    // The trigger must not hold the mover even when the layers meet. Only the wall does, stopping
    // the sphere's center near 5.5 - 0.5 = 5.
    if (c.meet) {
        EXPECT_GT(notices, 0);
        EXPECT_LT(x, 5.5f); // held by the wall's face at 5.5
        EXPECT_GT(x, 4.9f);
    } else {
        EXPECT_EQ(notices, 0);
        EXPECT_GT(x, 10.0f); // passed through the wall
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, LayerMatrixTest,
                         ::testing::Values(LayerPairCase{"Player", "ResourceItem", true},
                                           LayerPairCase{"Player", "Pipeline", false},
                                           LayerPairCase{"Pipeline", "Player", false},
                                           LayerPairCase{"ResourceItem", "ResourceItem", false},
                                           LayerPairCase{"Interactable", "World", false},
                                           LayerPairCase{"Connector", "Player", true},
                                           LayerPairCase{"Default", "Interactable", true}),
                         [](const ::testing::TestParamInfo<LayerPairCase>& info) {
                             // The names are joined without the '/' used for printing, because
                             // GoogleTest accepts only letters, digits and underscores in a case
                             // name.
                             return std::string(info.param.triggerLayer) + info.param.moverLayer;
                         });

TEST(PhysicsLayers, AddsNamedLayersUpToTheLimit) {
    PhysicsLayers layers;
    EXPECT_EQ(layers.IndexOf("Default"), PhysicsLayers::DEFAULT_LAYER);
    EXPECT_EQ(layers.Count(), 1); // a fresh table names nothing of any game
    layers.Add("World");
    layers.Add("Player");
    EXPECT_EQ(layers.NameOf(layers.IndexOf("Player")), "Player");
    EXPECT_EQ(layers.IndexOf("Nope"), -1);
    int first = layers.Add("Extra");
    // Adding a name that already exists returns its index and uses up no slot.
    EXPECT_EQ(layers.Add("Extra"), first);
    EXPECT_TRUE(layers.Collide(first, 0));
    // The growing count makes each name new, so each pass fills one slot. The assertion leaves the
    // test if an add fails, since otherwise the count would stand still and the loop would not
    // end.
    while (layers.Count() < PhysicsLayers::MAX_LAYERS) {
        std::string name = "Layer";
        name += std::to_string(layers.Count());
        ASSERT_GE(layers.Add(name), 0);
    }
    EXPECT_EQ(layers.Add("OneTooMany"), -1);
    // An unknown name contributes no bit; it does not spoil the rest of the mask.
    EXPECT_EQ(layers.Mask({"World", "Player", "Nope"}),
              PhysicsLayers::Bit(layers.IndexOf("World")) | PhysicsLayers::Bit(layers.IndexOf("Player")));
}

} // namespace

// A busy scene: whatever moves, teleports, switches off or changes layer, the pairs told by the
// notices are exactly the overlapping pairs that the shapes and the matrix allow.
TEST(TriggerEvents, NoticesTrackTheTrueOverlapsInABusyScene) {
    PhysicsWorld world;
    // The fixed seed repeats the same sequence of draws, so a failing step can be reproduced.
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> pos(-6, 6);
    std::uniform_real_distribution<float> unit(0, 1);
    // These names are looked up and not added, so the world's layer table has to hold them
    // already.
    int item = world.Layers().IndexOf("ResourceItem");
    int player = world.Layers().IndexOf("Player");
    world.SetLayerCollision(item, item, false);
    struct Thing {
        BodyId body;
        ColliderId collider;
        Vec3 velocity;
    };
    std::vector<Thing> things;
    const BodyType types[] = {BodyType::Static, BodyType::Kinematic, BodyType::Dynamic};
    for (int i = 0; i < 60; ++i) {
        BodyType type = types[i % 3];
        BodyId b = world.CreateBody({type, {{pos(rng), 0, pos(rng)}, pos(rng)}});
        // By i % 4 this gives a trigger box, a solid sphere, a solid box and a trigger sphere in
        // turn, so half of the things are triggers. Types go by i % 3 and layers by i % 5, which
        // mixes all three properties.
        ColliderDesc d =
            i % 2 ? Sphere(0.3f + unit(rng), i % 4 != 1, 0) : Box({1 + unit(rng), 1, 0.5f}, i % 4 == 0, 0);
        d.layer = i % 5 == 0 ? item : (i % 5 == 1 ? player : 0);
        things.push_back({b, world.CreateCollider(b, d), {pos(rng), 0, pos(rng)}});
    }
    std::set<std::pair<ColliderId, ColliderId>> told;
    // Replays the notices into the set of pairs currently reported. A second enter, an exit or a
    // stay for a pair not in the set fails right here, before the set is compared with the truth.
    auto absorb = [&](const std::vector<TriggerEvent>& events) {
        for (const TriggerEvent& e : events) {
            auto key = std::make_pair(e.a, e.b);
            if (e.kind == TriggerEventKind::Enter) {
                EXPECT_TRUE(told.insert(key).second) << "enter twice";
            } else if (e.kind == TriggerEventKind::Exit) {
                EXPECT_EQ(told.erase(key), 1u) << "exit without enter";
            } else {
                EXPECT_TRUE(told.count(key)) << "stay without enter";
            }
        }
    };
    std::size_t busiest = 0;
    for (int step = 0; step < 300; ++step) {
        for (Thing& t : things) {
            float r = unit(rng);
            if (world.GetBodyType(t.body) == BodyType::Dynamic) {
                Vec3 p = world.GetBodyPose(t.body).position;
                if (std::fabs(p.x) > 7 || std::fabs(p.z) > 7) {
                    // Past 7 on either axis the body is sent back toward the middle: at x = 8 its
                    // x velocity becomes -4. This keeps the dynamic bodies among the others for
                    // all 300 steps.
                    t.velocity = p * -0.5f;
                }
                world.SetVelocity(t.body, t.velocity);
            } else if (r < 0.1f) {
                // About one in ten of these moves lifts the thing to height 3, out of reach of
                // those at 0: the largest spheres have a radius under 1.3, so two of them span
                // less than 2.6.
                world.SetBodyPose(t.body, {{pos(rng), unit(rng) < 0.1f ? 3.0f : 0.0f, pos(rng)}, pos(rng)});
            }
            if (r > 0.98f) {
                world.SetColliderEnabled(t.collider, !world.IsColliderEnabled(t.collider));
                // Disabling raises exits immediately, so they are taken here and enter the set
                // ahead of the step's notices.
                absorb(world.TakeEvents());
            } else if (r > 0.97f) {
                world.SetColliderLayer(t.collider,
                                       world.GetCollider(t.collider).layer == player ? 0 : player);
            }
        }
        if (step == 150) {
            // Halfway through, pairs that already overlap lose their permission to meet. The step
            // below has to end them even though nothing moved apart.
            world.SetLayerCollision(player, 0, false);
        }
        world.Step();
        absorb(world.TakeEvents());

        // Rebuilt from nothing after each step by testing all 1770 pairs with Overlap,
        // independently of how the world tracks them. Each thing has its own body, so no pair has
        // to be left out for sharing one.
        std::set<std::pair<ColliderId, ColliderId>> truth;
        for (std::size_t i = 0; i < things.size(); ++i) {
            for (std::size_t j = i + 1; j < things.size(); ++j) {
                const ColliderDesc& a = world.GetCollider(things[i].collider);
                const ColliderDesc& b = world.GetCollider(things[j].collider);
                if ((a.isTrigger || b.isTrigger) && a.enabled && b.enabled &&
                    world.Layers().Collide(a.layer, b.layer) &&
                    world.Overlap(things[i].collider, things[j].collider)) {
                    // The things are stored in creation order. The key matches the smaller-first
                    // ids of the notices only because later colliders have larger ids.
                    truth.insert({things[i].collider, things[j].collider});
                }
            }
        }
        // The set of reported pairs carries over from step to step, so one missed notice would
        // spoil later steps too; asserting stops at the first step that differs.
        ASSERT_EQ(told, truth) << "step " << step;
        busiest = std::max(busiest, truth.size());
    }
    EXPECT_GT(busiest, 10u); // the scene really was busy
}

// A dynamic body's triggers ride in the solver, the others in the trigger trees; a body that switches
// between kinematic and dynamic takes its trigger across without a spurious exit and enter, and
// queries and rays find the trigger either way.
TEST(TriggerEvents, ATriggerKeepsItsPairsWhenItsBodyTurnsDynamicAndBack) {
    PhysicsWorld world;
    BodyId stand = world.CreateBody({BodyType::Static, {}});
    ColliderId standCol = world.CreateCollider(stand, Box({2, 2, 2}, true, TRIGGER_OWNER));
    // The sphere spans x from 0.7 to 1.7 and the standing box ends at 1, so the two overlap
    // throughout while part of the sphere sticks out for the probes below.
    BodyId mover = world.CreateBody({BodyType::Kinematic, {{1.2f, 0, 0}, 0}});
    ColliderId moverCol = world.CreateCollider(mover, Sphere(0.5f, true, MOVER_OWNER));
    PairLog log(standCol, moverCol);
    auto stepAndCheck = [&](const char* when) {
        world.Step();
        log.Take(world, true);
        // This probe covers 1.4 to 1.6, beyond the standing box, so only the mover's trigger can
        // answer it.
        std::vector<ColliderId> near = world.OverlapSphere({1.5f, 0, 0}, 0.1f);
        EXPECT_TRUE(std::find(near.begin(), near.end(), moverCol) != near.end()) << when;
        // Coming from x = 5, the ray meets the sphere at 1.7 before the box at 1. The same ray
        // without triggers must find nothing, as the scene has no solid collider.
        std::optional<RayHit> hit = world.RayCast({5, 0, 0}, {-1, 0, 0}, 10, ALL_LAYERS, true);
        ASSERT_TRUE(hit) << when;
        EXPECT_EQ(hit->collider, moverCol) << when << ": the nearer of the two triggers";
        EXPECT_FALSE(world.RayCast({5, 0, 0}, {-1, 0, 0}, 10, ALL_LAYERS, false)) << when;
    };
    stepAndCheck("kinematic");
    world.SetKinematic(mover, false);
    stepAndCheck("dynamic");
    stepAndCheck("dynamic, a step later");
    world.SetKinematic(mover, true);
    stepAndCheck("kinematic again");
    // Four steps give four letters. A pair dropped and found again during a switch would add an X
    // and a second E.
    EXPECT_EQ(log.Text(), "ESSS");
}
