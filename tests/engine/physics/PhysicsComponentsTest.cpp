/*
 * Checks colliders and rigid bodies as components on game objects: shape queries, overlap
 * searches, movement, attachment and loading from JSON. Each test makes a World first and then its
 * objects, with a PhysicsSystem in between wherever bodies, layers or steps matter; the pure shape
 * queries do without one. Transforms, components and the physics world hold related state, so many
 * tests change one side, run a frame and read the other. Expected positions follow from velocity
 * times the frame time.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace engine;

namespace {

// At this step a speed of 5 moves a body 0.1 per frame, which the expected positions below count
// on.
constexpr double FRAME = 0.02;

// The tolerance holds for each axis by itself, not for the distance between the points.
void ExpectNear(const Vec3& a, const Vec3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// The game object owns the returned collider. Size and trigger flag are set after the component is
// added, so the collider has to take up later changes.
BoxCollider* AddBox(const char* name, Vec3 position, Vec3 size, bool trigger = false) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform()->SetPosition(position);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(trigger);
    return box;
}

SphereCollider* AddSphere(const char* name, Vec3 position, float radius, bool trigger = false) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform()->SetPosition(position);
    auto* s = go->AddComponent<SphereCollider>();
    s->SetRadius(radius);
    s->SetTrigger(trigger);
    return s;
}

// A shape the plane solver cannot handle (an authored radius is refused before this; a scale can still
// blow one up) is cut to the largest extent: a body well beyond it is left where it stands.
TEST(ColliderLimits, AShapeTooLargeForTheSolverIsCutToTheLimit) {
    World world;
    PhysicsSystem physics(world);
    SphereCollider* rock = AddSphere("rock", {0, 0, 0}, 1);
    // Uncut, a radius of 1e30 would swallow the crate and push it away.
    rock->GetTransform()->SetLocalScale({1e30f, 1, 1e30f});
    GameObject* crate = GameObject::Create("crate");
    crate->GetTransform()->SetPosition({3 * Collider::MAX_EXTENT, 0, 0});
    crate->AddComponent<Rigidbody>();
    crate->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
    for (int i = 0; i < 10; ++i) {
        world.Frame(FRAME);
    }
    ExpectNear(crate->GetTransform()->GetPosition(), {3 * Collider::MAX_EXTENT, 0, 0});
}

// Queries read the transform of the moment, with no physics system and with the collider disabled.
TEST(ColliderQueries, FollowTheTransformsScaleTurnAndCenter) {
    World world;
    BoxCollider* box = AddBox("box", {10, 1, 0}, {2, 1, 4});
    box->SetCenter({0, 0, 1});
    Transform* t = box->GetTransform();
    t->SetLocalScale({2, 2, 2});
    t->SetEulerAngles({0, 90, 0});
    // Disabled on purpose: the bounds and closest points below must still be answered.
    box->SetEnabled(false);
    // Turned a quarter: local +Z points along +X, so the 4-long side lies along x.
    Bounds b = box->GetBounds();
    // The center offset of 1 along z doubles to 2 and turns onto +X, so x is 10 + 2 = 12. The size
    // doubles to 4 x 2 x 8, and the turn swaps x and z.
    ExpectNear(b.Center(), {12, 1, 0});
    ExpectNear(b.Size(), {8, 2, 4});
    // The box runs from x = 8 to 16, so 16 is the nearest face.
    ExpectNear(box->ClosestPoint({30, 1, 0}), {16, 1, 0});
    // A point inside the box comes back unchanged.
    ExpectNear(box->ClosestPoint({12, 1.5f, 1}), {12, 1.5f, 1});

    SphereCollider* ball = AddSphere("ball", {0, 0, 0}, 1);
    ball->GetTransform()->SetLocalScale({1, 3, 2});
    // A sphere stays a sphere under uneven scale and takes the largest factor, here the 3 of the y
    // axis, giving a diameter of 6.
    EXPECT_NEAR(ball->GetBounds().Size().x, 6, 1e-4f);
    ExpectNear(ball->ClosestPoint({10, 0, 0}), {3, 0, 0});
}

struct PairCase {
    const char* name;
    Vec3 second; // position of a 2x2x2 box; the first stands at the origin
    bool overlaps;
    bool penetrates;
    Vec3 direction; // for the first to leave the second
    float distance;
};

void PrintTo(const PairCase& c, std::ostream* os) {
    *os << c.name;
}

class ColliderPairTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(ColliderPairTest, OverlapAndPenetration) {
    const PairCase& c = GetParam();
    World world;
    BoxCollider* a = AddBox("a", {}, {2, 2, 2});
    BoxCollider* b = AddBox("b", c.second, {2, 2, 2});
    EXPECT_EQ(a->Overlaps(*b), c.overlaps);
    // Overlap must not depend on which of the two is asked.
    EXPECT_EQ(b->Overlaps(*a), c.overlaps);
    // Empty when the boxes merely touch, although touching does count as an overlap.
    auto p = a->ComputePenetration(*b);
    ASSERT_EQ(p.has_value(), c.penetrates);
    if (p) {
        ExpectNear(p->direction, c.direction, 1e-3f);
        EXPECT_NEAR(p->distance, c.distance, 1e-3f);
    }
}

// At x = 1.5 the second box spans 0.5 to 2.5 and the first -1 to 1, so they share 0.5 and the
// first leaves towards -X. At z = -1.75 they share 0.25 and it leaves towards +Z. The last pair
// would overlap seen from above, but its heights, -1 to 1 and 2 to 4, do not meet.
INSTANTIATE_TEST_SUITE_P(
    Pairs, ColliderPairTest,
    ::testing::Values(PairCase{"Penetrating", {1.5f, 0, 0}, true, true, {-1, 0, 0}, 0.5f},
                      PairCase{"PenetratingAlongZ", {0, 0, -1.75f}, true, true, {0, 0, 1}, 0.25f},
                      PairCase{"Touching", {2, 0, 0}, true, false, {}, 0},
                      PairCase{"Apart", {3, 0, 0}, false, false, {}, 0},
                      PairCase{"AboveEachOther", {0.5f, 3, 0}, false, false, {}, 0}),
    [](const ::testing::TestParamInfo<PairCase>& info) { return info.param.name; });

TEST(PhysicsSystemQueries, OverlapSphereFiltersByObjectLayerAndTriggers) {
    World world;
    PhysicsSystem physics(world);
    BoxCollider* wall = AddBox("wall", {1, 0, 0}, {1, 2, 1});
    wall->GetGameObject()->SetLayer(Layers::NameToLayer("World"));
    SphereCollider* item = AddSphere("item", {-1, 0, 0}, 0.3f, true);
    item->GetGameObject()->SetLayer(Layers::NameToLayer("ResourceItem"));
    SphereCollider* far = AddSphere("far", {9, 0, 0}, 0.3f);
    far->GetGameObject()->SetLayer(Layers::NameToLayer("ResourceItem"));
    // Well within the search radius, so only being disabled keeps it out of the results.
    AddSphere("off", {0, 0, 1}, 0.3f)->SetEnabled(false);

    // Found at once, before any step.
    auto all = physics.OverlapSphere({0, 0, 0}, 2);
    // The wall and the item: triggers are included unless the caller says otherwise.
    EXPECT_EQ(all.size(), 2u);
    auto items = physics.OverlapSphere({0, 0, 0}, 2, Layers::Mask(Layers::NameToLayer("ResourceItem")));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0], item);
    // The only match on this layer within reach is a trigger, so leaving triggers out empties the
    // result.
    EXPECT_TRUE(physics.OverlapSphere({0, 0, 0}, 2, Layers::Mask(Layers::NameToLayer("ResourceItem")), false)
                    .empty());
    // A static collider moved by its transform is found where it went, before the next step.
    far->GetTransform()->SetPosition({0, 0, -1});
    // The sphere that stood at x = 9 now joins the wall and the item.
    EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, 2).size(), 3u);
}

TEST(PhysicsBodies, DynamicBodyStopsAtAStaticWallAndKinematicFollowsItsTransform) {
    World world;
    PhysicsSystem physics(world);
    AddBox("wall", {3, 0, 0}, {1, 2, 8});
    SphereCollider* runner = AddSphere("runner", {0, 0.5f, 0}, 0.5f);
    auto* rb = runner->GetGameObject()->AddComponent<Rigidbody>();
    EXPECT_EQ(runner->GetAttachedRigidbody(), rb);
    SphereCollider* carried = AddSphere("carried", {0, 0, 5}, 0.5f);
    auto* kin = carried->GetGameObject()->AddComponent<Rigidbody>();
    kin->SetKinematic(true);
    for (int i = 0; i < 50; ++i) {
        // As the player does each step: the height component is the gravity's and is dropped.
        rb->SetVelocity({4, physics.GetGravity().y, 0});
        // Must have no effect: a kinematic body is moved by its transform alone. Otherwise it
        // would end near x = 4.
        kin->SetVelocity({4, 0, 0});
        carried->GetTransform()->Translate({0, 0, 0.1f});
        world.Frame(FRAME);
    }
    Vec3 p = runner->GetTransform()->GetPosition();
    // The wall's near face is at 3 - 0.5 = 2.5, and the runner's radius of 0.5 stops its center at
    // 2. Unhindered, 50 frames of 0.08 would take it to 4.
    EXPECT_NEAR(p.x, 2.0f, 0.05f);
    // Compared exactly, since the solver works in the plane and must not touch the height at all.
    EXPECT_EQ(p.y, 0.5f);
    // 50 moves of 0.1 add 5 to the starting z of 5.
    ExpectNear(carried->GetTransform()->GetPosition(), {0, 0, 10}, 1e-3f);
    EXPECT_EQ(kin->GetVelocity(), Vec3());

    rb->SetVelocity({0, 0, 0});
    world.Frame(FRAME);
    // The contact with the wall must not give a resting body any speed.
    EXPECT_EQ(rb->GetVelocity(), Vec3());
}

TEST(PhysicsBodies, CollidersMoveBetweenBodiesAsBodiesAndParentsChange) {
    World world;
    PhysicsSystem physics(world);
    SphereCollider* shape = AddSphere("shape", {0, 0, 0}, 0.5f);
    EXPECT_EQ(shape->GetAttachedRigidbody(), nullptr);
    ColliderId id = shape->GetId();

    // A body added after its collider takes it over, keeping the collider's id (and its pairs).
    auto* rb = shape->GetGameObject()->AddComponent<Rigidbody>();
    EXPECT_EQ(shape->GetAttachedRigidbody(), rb);
    EXPECT_EQ(shape->GetId(), id);
    EXPECT_EQ(physics.GetWorld().GetColliderBody(id), rb->GetBodyId());
    rb->SetVelocity({5, 0, 0});
    world.Frame(FRAME);
    EXPECT_NEAR(shape->GetBounds().Center().x, 0.1f, 1e-4f);

    // Parented under the body, a static collider rides on it.
    SphereCollider* item = AddSphere("item", {0.1f, 2, 0}, 0.25f);
    // Parenting keeps the world position, so the item stays at x = 0.1 and the next step takes it
    // to 0.2. Were 0.1 kept as a local offset instead, it would end at 0.3.
    item->GetTransform()->SetParent(shape->GetTransform());
    world.Frame(FRAME);
    EXPECT_EQ(item->GetAttachedRigidbody(), rb);
    // Read from the physics world rather than the transform, to show that the shape there moved
    // along.
    EXPECT_NEAR(physics.GetWorld().GetBounds(item->GetId()).Center().x, 0.2f, 1e-4f);

    // The body still moves in the frame it is destroyed in.
    Destroy(rb);
    world.Frame(FRAME);
    EXPECT_EQ(shape->GetAttachedRigidbody(), nullptr);
    EXPECT_EQ(item->GetAttachedRigidbody(), nullptr);
    EXPECT_EQ(physics.BoundBodyCount(), 0u);
    // The collider outlives its body and goes on as a static one.
    EXPECT_TRUE(physics.GetWorld().IsValid(shape->GetId()));
    // Both stand still now.
    world.Frame(FRAME);
    EXPECT_NEAR(shape->GetTransform()->GetPosition().x, 0.3f, 1e-4f);
    EXPECT_NEAR(physics.GetWorld().GetBounds(item->GetId()).Center().x, 0.3f, 1e-4f);
}

TEST(PhysicsAuthoring, CollidersAndBodiesComeFromTemplates) {
    World world;
    PhysicsSystem physics(world);
    auto node = nlohmann::json::parse(R"({
        "name": "Worker", "layer": "Worker", "position": [1, 0, 2],
        "components": [
            {"type": "Rigidbody", "m_isKinematic": true, "m_useGravity": false, "m_drag": 2},
            {"type": "SphereCollider", "m_radius": 0.75, "m_isTrigger": true, "m_center": [0, 1, 0]},
            {"type": "BoxCollider", "enabled": false, "m_size": [1, 2, 3]}
        ]})");
    ObjectBuilder builder("test");
    GameObject* go = builder.Build(node, nullptr, nullptr);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(builder.Errors(), 0);
    auto* rb = go->GetComponent<Rigidbody>();
    auto* sphere = go->GetComponent<SphereCollider>();
    auto* box = go->GetComponent<BoxCollider>();
    // Stops the test before a missing component is dereferenced.
    ASSERT_TRUE(rb && sphere && box);
    EXPECT_TRUE(rb->IsKinematic());
    EXPECT_FALSE(rb->UseGravity());
    EXPECT_EQ(rb->GetDrag(), 2.0f);
    EXPECT_EQ(physics.GetWorld().GetBodyType(rb->GetBodyId()), BodyType::Kinematic);
    EXPECT_TRUE(sphere->IsTrigger());
    EXPECT_EQ(sphere->GetRadius(), 0.75f);
    EXPECT_EQ(sphere->GetAttachedRigidbody(), rb);
    // The object's position (1, 0, 2) plus the authored center (0, 1, 0).
    ExpectNear(sphere->GetBounds().Center(), {1, 1, 2});
    // The physics world keeps its own layer numbers, so the object's layer has to be mapped before
    // comparing.
    EXPECT_EQ(physics.GetWorld().GetCollider(sphere->GetId()).layer,
              physics.PhysicsLayerOf(Layers::NameToLayer("Worker")));
    // A disabled collider has no entry in the physics world, yet still gives its bounds from the
    // transform. That is why only the sphere is counted below.
    EXPECT_EQ(box->GetId(), ColliderId::None);
    ExpectNear(box->GetBounds().Size(), {1, 2, 3});
    EXPECT_EQ(physics.BoundColliderCount(), 1u);
}

} // namespace
