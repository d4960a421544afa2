/*
 * Checks the answers a physics world gives to shape queries, and how its bodies move, against
 * values worked out by hand. Small helpers fill in collider descriptions, and Place puts a
 * collider on a body of its own, so most tests need only the collider's id. Overlap and
 * penetration run from a table of shape pairs, while the layer, trigger and ray queries share a
 * fixture with three colliders in a row along x. The last tests step the world and read poses
 * back, and they show that movement stays in the horizontal plane while height still decides what
 * can touch.
 */
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Compares axis by axis, so the tolerance bounds each component and not the length of the
// difference.
void ExpectNear(const Vec3& a, const Vec3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// The shape is left at its default, which these tests rely on being a box. Size is the full edge
// length: a size of 2 reaches 1 to either side of the center.
ColliderDesc Box(Vec3 size, Vec3 center = {}, bool trigger = false) {
    ColliderDesc d;
    d.size = size;
    d.center = center;
    d.isTrigger = trigger;
    return d;
}

ColliderDesc Sphere(float r, Vec3 center = {}, bool trigger = false) {
    ColliderDesc d;
    d.shape = ColliderShape::Sphere;
    d.radius = r;
    d.center = center;
    d.isTrigger = trigger;
    return d;
}

// The new body is known only to the world; a test that has to move it gets it back through
// GetColliderBody.
ColliderId Place(PhysicsWorld& w, const ColliderDesc& d, Pose pose, BodyType type = BodyType::Static) {
    return w.CreateCollider(w.CreateBody({type, pose}), d);
}

TEST(PhysicsBounds, FollowBodyYawAndHeightAndIgnoreEnabledState) {
    PhysicsWorld world;
    ColliderId box = Place(world, Box({2, 1, 4}, {0, 0.5f, 0}), {{3, 1, 5}, PI / 2});
    // The quarter turn swaps the box's x and z sizes, so it reaches 2 along x and 1 along z from
    // (3, 5). In height the offset lifts the center to 1.5, giving 1 to 2.
    Bounds b = world.GetBounds(box);
    ExpectNear(b.min, {1, 1, 4});
    ExpectNear(b.max, {5, 2, 6});

    // The shape's offset turns with the body the way a transform's rotation does.
    ColliderId ball = Place(world, Sphere(0.5f, {1, 0, 0}), {{0, 0, 0}, PI / 2});
    Vec3 expectedCenter = Quat::Euler(0, 90, 0) * Vec3(1, 0, 0);
    ExpectNear(world.GetBounds(ball).Center(), expectedCenter);
    ExpectNear(world.GetBounds(ball).Extents(), {0.5f, 0.5f, 0.5f});

    // Disabling must leave the bounds as they were, not empty them.
    world.SetColliderEnabled(box, false);
    ExpectNear(world.GetBounds(box).min, {1, 1, 4});
    ExpectNear(world.GetBounds(box).max, {5, 2, 6});
}

TEST(PhysicsClosestPoint, ClampsToTheShapeAndKeepsInsidePoints) {
    PhysicsWorld world;
    ColliderId box = Place(world, Box({2, 2, 2}), {{0, 0, 0}, PI / 4});
    // Turned by 45 degrees, the box points an upright edge along x, at half its diagonal: sqrt(2).
    // The second point lies above the box and only its height is clamped, to the top at 1; the
    // third is inside and comes back unchanged.
    ExpectNear(world.ClosestPoint(box, {3, 0, 0}), {std::sqrt(2.0f), 0, 0});
    ExpectNear(world.ClosestPoint(box, {0, 5, 0}), {0, 1, 0});
    ExpectNear(world.ClosestPoint(box, {0.2f, 0.3f, 0.1f}), {0.2f, 0.3f, 0.1f});

    ColliderId ball = Place(world, Sphere(1), {{10, 0, 0}, 0});
    ExpectNear(world.ClosestPoint(ball, {10, 0, 3}), {10, 0, 1});
    ExpectNear(world.ClosestPoint(ball, {10, 2, 0}), {10, 1, 0});
    ExpectNear(world.ClosestPoint(ball, {10.1f, 0, 0}), {10.1f, 0, 0});
}

// Overlap and depth are separate because a pair that just touches counts as overlapping yet has no
// penetration. The direction is the way A has to move to get free of B, and is compared only when
// there is a depth.
struct PairCase {
    const char* name;
    ColliderDesc a;
    Vec3 posA;
    ColliderDesc b;
    Vec3 posB;
    bool overlap;
    float depth; // 0: no penetration
    Vec3 direction;
};

// GoogleTest picks this up to print a failing case by its name instead of as raw bytes.
void PrintTo(const PairCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsPairTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(PhysicsPairTest, OverlapAndPenetrationAgree) {
    const PairCase& c = GetParam();
    PhysicsWorld world;
    ColliderId a = Place(world, c.a, {c.posA, 0}, BodyType::Dynamic);
    ColliderId b = Place(world, c.b, {c.posB, 0});
    EXPECT_EQ(world.Overlap(a, b), c.overlap);
    EXPECT_EQ(world.Overlap(b, a), c.overlap);
    std::optional<Penetration> p = world.ComputePenetration(a, b);
    ASSERT_EQ(p.has_value(), c.depth > 0);
    if (p) {
        EXPECT_NEAR(p->distance, c.depth, 2e-3f);
        ExpectNear(p->direction, c.direction, 1e-3f);
        // Moving A out as told leaves the pair just touching.
        world.SetBodyPose(world.GetColliderBody(a), {c.posA + p->direction * (p->distance + 1e-3f), 0});
        // The extra 1e-3 carries A past exact contact, so rounding cannot leave a sliver of depth.
        // In the first case the sphere ends at 0.8 + 0.7 + 0.001 = 1.501, just over the 1.5 at
        // which it touches.
        EXPECT_FALSE(world.ComputePenetration(a, b).has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PhysicsPairTest,
    ::testing::Values(
        PairCase{"SphereIntoBoxFace", Sphere(0.5f), {0.8f, 0, 0}, Box({2, 2, 2}), {}, true, 0.7f, {1, 0, 0}},
        PairCase{"BoxAgainstSphere", Box({2, 2, 2}), {}, Sphere(0.5f), {0.8f, 0, 0}, true, 0.7f, {-1, 0, 0}},
        PairCase{"SphereInsideBox", Sphere(0.3f), {0.2f, 0, 0}, Box({2, 2, 2}), {}, true, 1.1f, {1, 0, 0}},
        PairCase{"TwoSpheres", Sphere(1), {}, Sphere(1), {1.5f, 0, 0}, true, 0.5f, {-1, 0, 0}},
        PairCase{"TwoBoxes", Box({2, 2, 2}), {}, Box({2, 2, 2}), {0, 0, 1.6f}, true, 0.4f, {0, 0, -1}},
        PairCase{"SeparatedSpheres", Sphere(1), {}, Sphere(1), {3, 0, 0}, false, 0, {}},
        PairCase{"TouchingOverlapsWithoutDepth", Sphere(0.5f), {1.5f, 0, 0}, Box({2, 2, 2}), {}, true, 0, {}},
        PairCase{"ApartInHeight", Sphere(0.5f), {0.5f, 5, 0}, Box({2, 2, 2}), {}, false, 0, {}}),
    [](const ::testing::TestParamInfo<PairCase>& info) { return info.param.name; });

// Along x stand the trigger zone, from -5.5 to -4.5, the solid wall, from -1 to 1, and the solid
// far box, from 4 to 6. Each has a layer of its own, so a mask can single it out.
class PhysicsWorldQueryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ColliderDesc wall = Box({2, 2, 2});
        wall.layer = world.AddLayer("World");
        wallId = Place(world, wall, {});
        ColliderDesc zone = Sphere(0.5f, {}, true);
        zone.layer = world.AddLayer("Interactable");
        zoneId = Place(world, zone, {{-5, 0, 0}, 0});
        ColliderDesc far = Box({2, 2, 2});
        far.layer = world.AddLayer("Player");
        farId = Place(world, far, {{5, 0, 0}, 0});
    }
    PhysicsWorld world;
    ColliderId wallId, zoneId, farId;
};

TEST_F(PhysicsWorldQueryTest, OverlapSphereFiltersByLayerTriggerAndEnabled) {
    const PhysicsLayers& l = world.Layers();
    Vec3 c{-2.5f, 0, 0};
    // The query sphere spans x from -4.7 to -0.3, enough to reach the zone's edge at -4.5 and the
    // wall's face at -1. Comparing vectors also pins the order of the results.
    EXPECT_EQ(world.OverlapSphere(c, 2.2f), (std::vector<ColliderId>{wallId, zoneId}));
    EXPECT_EQ(world.OverlapSphere(c, 2.2f, ALL_LAYERS, false), std::vector<ColliderId>{wallId});
    EXPECT_EQ(world.OverlapSphere(c, 2.2f, l.Mask({"Interactable"})), std::vector<ColliderId>{zoneId});
    EXPECT_TRUE(world.OverlapSphere({-2.5f, 6, 0}, 2.2f).empty());
    world.SetColliderEnabled(wallId, false);
    EXPECT_EQ(world.OverlapSphere(c, 2.2f), std::vector<ColliderId>{zoneId});
    EXPECT_EQ(world.OverlapBox({4, 0, 0}, {0.5f, 1, 0.5f}, 0), std::vector<ColliderId>{farId});
}

TEST_F(PhysicsWorldQueryTest, RayCastFindsTheNearestAllowedHit) {
    const PhysicsLayers& l = world.Layers();
    Vec3 origin{-10, 0.5f, 0};
    Vec3 dir{1, 0.3f, 0}; // the height part is dropped
    // Triggers are skipped unless asked for, so the ray passes the nearer zone and stops at the
    // wall's face at -1, 9 from the origin.
    std::optional<RayHit> hit = world.RayCast(origin, dir, 30);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, wallId);
    EXPECT_NEAR(hit->distance, 9, 1e-3f);
    ExpectNear(hit->point, {-1, 0.5f, 0}, 1e-3f);
    ExpectNear(hit->normal, {-1, 0, 0});

    hit = world.RayCast(origin, dir, 30, ALL_LAYERS, true);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, zoneId);
    // The ray runs at height 0.5, level with the top of the sphere, yet the hit is at its
    // full-radius outline: x = -5.5, so 4.5 away. A round ball would be met only at x = -5.
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);

    hit = world.RayCast(origin, dir, 30, ~l.Mask({"World"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, farId);
    EXPECT_NEAR(hit->distance, 14, 1e-3f);

    EXPECT_FALSE(world.RayCast(origin, dir, 5));
    // With its height part dropped, a straight-up direction has no length left, and the result is
    // no hit.
    EXPECT_FALSE(world.RayCast(origin, {0, 1, 0}, 30));
}

TEST(PhysicsBodies, OnlyDynamicBodiesFollowTheirVelocity) {
    PhysicsWorld world;
    BodyId body = world.CreateBody({BodyType::Dynamic, {{0, 2, 0}, 0}});
    world.CreateCollider(body, Sphere(0.5f));
    world.SetVelocity(body, {5, -9.81f, 0});
    world.Step();
    // A speed of 5 covers 0.1 in one step of 0.02. The vertical part of the velocity is discarded,
    // so the height stays exactly 2 and the velocity reads back with y at 0.
    EXPECT_NEAR(world.GetBodyPose(body).position.x, 0.1f, 1e-4f);
    EXPECT_EQ(world.GetBodyPose(body).position.y, 2.0f);
    ExpectNear(world.GetVelocity(body), {5, 0, 0});

    // Turning kinematic clears the velocity, and one set afterwards does not move the body: x is
    // still 0.1 after the next step.
    world.SetKinematic(body, true);
    EXPECT_TRUE(world.IsKinematic(body));
    EXPECT_EQ(world.GetVelocity(body), Vec3());
    world.SetVelocity(body, {5, 0, 0});
    world.Step();
    EXPECT_NEAR(world.GetBodyPose(body).position.x, 0.1f, 1e-4f);

    world.SetKinematic(body, false);
    world.SetVelocity(body, {0, 0, -5});
    world.Step();
    ExpectNear(world.GetBodyPose(body).position, {0.1f, 2, -0.1f});

    BodyId fixed = world.CreateBody({BodyType::Static, {}});
    // The switch works between dynamic and kinematic; a static body stays static.
    world.SetKinematic(fixed, true);
    EXPECT_EQ(world.GetBodyType(fixed), BodyType::Static);
}

TEST(PhysicsBodies, WallsStopBodiesOnlyAtTheirHeight) {
    PhysicsWorld world;
    BodyId low = world.CreateBody({BodyType::Dynamic, {{0, 0, 0}, 0}});
    world.CreateCollider(low, Sphere(0.5f));
    BodyId high = world.CreateBody({BodyType::Dynamic, {{0, 0, 3}, 0}});
    // The offset lifts this sphere to heights 9.5 to 10.5 though its body is at 0, so the
    // collider's height has to count, not the body's. The wall covers both lanes in z but only
    // heights -1 to 1.
    world.CreateCollider(high, Sphere(0.5f, {0, 10, 0}));
    BodyId wall = world.CreateBody({BodyType::Static, {{3, 0, 1.5f}, 0}});
    world.CreateCollider(wall, Box({1, 2, 8}));
    for (int i = 0; i < 100; ++i) {
        world.SetVelocity(low, {4, 0, 0});
        world.SetVelocity(high, {4, 0, 0});
        world.Step();
    }
    // The wall's face is at 2.5, which stops a sphere of radius 0.5 with its center at 2.
    // Unhindered, 100 steps at speed 4 cover 8.
    EXPECT_NEAR(world.GetBodyPose(low).position.x, 2.0f, 0.05f);
    EXPECT_NEAR(world.GetBodyPose(low).position.z, 0.0f, 1e-3f);
    EXPECT_GT(world.GetBodyPose(high).position.x, 7.0f);
}

TEST(PhysicsBodies, PoseRoundTripsAndMovingColliderKeepsIt) {
    PhysicsWorld world;
    BodyId a = world.CreateBody({BodyType::Kinematic, {{1, 2, 3}, 0.75f}});
    Pose p = world.GetBodyPose(a);
    ExpectNear(p.position, {1, 2, 3});
    EXPECT_NEAR(p.yaw, 0.75f, 1e-6f);
    ColliderId c = world.CreateCollider(a, Sphere(0.5f, {0, 0, 1}));
    BodyId b = world.CreateBody({BodyType::Static, {{-4, 0, 0}, 0}});
    world.AttachCollider(c, b);
    EXPECT_EQ(world.GetColliderBody(c), b);
    // The collider keeps its local offset of 1 along z and is now placed from the new body at -4.
    // From here on it belongs to that body and is destroyed with it.
    ExpectNear(world.GetBounds(c).Center(), {-4, 0, 1});
    world.DestroyBody(b);
    EXPECT_FALSE(world.IsValid(c));
    EXPECT_EQ(world.ColliderCount(), 0u);
    EXPECT_EQ(world.CreateCollider(b, Sphere(1)), ColliderId::None);
}

} // namespace
