/*
 * Checks SceneCollision with real box and sphere colliders, first for overlap between placed
 * objects and then for random points inside a shape. Each test creates its world before its
 * objects and never steps it, so the answers must come from the transforms as they stand.
 */
#include "game/util/math/ColliderAdapters.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/util/math/RandomSource.h"

#include <gtest/gtest.h>

#include <vector>

using engine::GameObject;
using engine::Vec3;
using TQCore::SceneCollision;

namespace {

// The box reaches 1 from its centre, so two crates on the x axis overlap when their centres are
// less than 2 apart: 1.5 penetrates, 2 only touches and 3 leaves a gap.
GameObject* Crate(const char* name, Vec3 position, bool collider = true) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform()->SetPosition(position);
    if (collider) {
        go->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
    }
    return go;
}

// The name also becomes the suffix of the gtest name, so it must be unique and made of letters,
// digits or underscores. A distance of 1e30 is in effect no limit.
struct PlacementCase {
    const char* name;
    Vec3 other;
    bool otherHasCollider;
    float distance;
    bool intersects;
};

// gtest finds this by the argument's namespace and prints the name in place of the struct's raw
// bytes.
void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

class SceneCollisionTest : public ::testing::TestWithParam<PlacementCase> {};

// The colliders are asked as their transforms stand, with no physics step in between.
TEST_P(SceneCollisionTest, AsksTheCollidersWhereTheyStand) {
    const PlacementCase& c = GetParam();
    engine::World world;
    GameObject* target = Crate("target", {0, 0, 0});
    GameObject* other = Crate("other", {20, 0, 0}, c.otherHasCollider);
    // The object is created far away and moved afterwards, so a collider still answering from its
    // first position would fail the penetrating case.
    other->GetTransform()->SetPosition(c.other);
    // The null entry and the target itself must both be passed over: the target would otherwise
    // count as overlapping itself in the cases that expect false.
    std::vector<GameObject*> list{nullptr, target, other};
    EXPECT_EQ(SceneCollision::DoesIntersectWithOtherSpawnedObjects(target, list, c.distance), c.intersects);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, SceneCollisionTest,
    ::testing::Values(PlacementCase{"Penetrating", {1.5f, 0, 0}, true, 1e30f, true},
                      PlacementCase{"OnlyTouching", {2, 0, 0}, true, 1e30f, false},
                      PlacementCase{"Apart", {3, 0, 0}, true, 1e30f, false},
                      PlacementCase{
                          "PenetratingButNotNearerThanTheDistance", {1.5f, 0, 0}, true, 1.5f, false},
                      PlacementCase{"OtherWithoutCollider", {0.5f, 0, 0}, false, 1e30f, false}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

TEST(SceneCollision, ATargetWithoutColliderIsNeverSafe) {
    engine::World world;
    GameObject* target = Crate("target", {0, 0, 0}, false);
    std::vector<GameObject*> none;
    // The list is empty, so the true comes from the target alone.
    EXPECT_TRUE(SceneCollision::DoesIntersectWithOtherSpawnedObjects(target, none));
    EXPECT_TRUE(SceneCollision::DoesIntersectWithOtherSpawnedObjects(nullptr, none));
}

TEST(SceneCollision, RandomPointsStayInsideTheCollider) {
    engine::World world;
    GameObject* go = GameObject::Create("zone");
    go->GetTransform()->SetPosition({5, 1, -3});
    go->GetTransform()->SetLocalScale({2, 2, 2});
    auto* sphere = go->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(1.5f);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize({1, 2, 3});
    // A fixed seed gives the same 500 points on every run, so the limits below cannot fail by
    // chance.
    TQCore::SeededRandom random(7);
    float farthest = 0;
    for (int i = 0; i < 500; ++i) {
        Vec3 p = SceneCollision::RandomPointInSphere(*sphere, random);
        farthest = std::max(farthest, Vec3::Distance(p, {5, 1, -3}));
        Vec3 q = SceneCollision::RandomPointInBounds(box->GetBounds(), random);
        EXPECT_TRUE(box->GetBounds().Contains(q));
    }
    EXPECT_LE(farthest, 3.0f);
    EXPECT_GT(farthest, 2.5f); // radius times the scale on x, not the bare radius
}

} // namespace
