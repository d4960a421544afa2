/*
 * Checks the overlap rules and the random points with plain numbers and fakes, without a world or
 * real physics. Check passes the fixture's target and a list to CollisionHelper, FakePhysics
 * answers from a set of pairs, and log lines are collected in the fixture. As the fake also
 * records whom it was asked about, a test can tell an object that was skipped from one that was
 * tested and found apart.
 */
#include "game/util/math/CollisionHelper.h"
#include "game/util/math/ColliderExtension.h"
#include "game/util/math/RandomSource.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using engine::Vec3;
using TQCore::ColliderExtension;
using TQCore::CollisionHelper;
using TQCore::ICollisionCandidate;

namespace {

struct FakeObject : ICollisionCandidate {
    std::string name;
    Vec3 position;
    bool collider = true;
    bool nonConvexMesh = false;
    FakeObject(std::string n, Vec3 p) : name(std::move(n)), position(p) {}
    Vec3 Position() const override { return position; }
    std::string Name() const override { return name; }
    bool HasCollider() const override { return collider; }
    bool HasNonConvexMeshCollider() const override { return nonConvexMesh; }
};

// Answers from a list of penetrating pairs, and records what it was asked.
struct FakePhysics : TQCore::IPenetrationQuery {
    // Entries read "target|other" and the order counts: "crate|near" does not answer for
    // "near|crate".
    std::set<std::string> penetrating;
    // Mutable because Penetrates is const and still has to record the question.
    mutable std::vector<std::string> asked;
    bool Penetrates(const ICollisionCandidate& a, const ICollisionCandidate& b) const override {
        asked.push_back(b.Name());
        return penetrating.count(a.Name() + "|" + b.Name()) > 0;
    }
};

struct CollisionHelperFixture : ::testing::Test {
    FakeObject target{"crate", {0, 0, 0}};
    FakeObject near{"near", {1, 0, 0}};
    FakeObject far{"far", {10, 0, 0}};
    FakePhysics physics;
    std::vector<std::string> logs;

    bool Check(std::vector<const ICollisionCandidate*> list, float distance = 1e30f) {
        return CollisionHelper::DoesIntersectWithOtherSpawnedObjects(
            &target, list, physics, distance, [this](const std::string& line) { logs.push_back(line); });
    }
};

} // namespace

TEST_F(CollisionHelperFixture, PenetrationWithinTheDistanceIntersects) {
    physics.penetrating = {"crate|near", "crate|far"};
    EXPECT_TRUE(Check({&near}));
    EXPECT_TRUE(Check({&far}));
    // Both objects are marked as penetrating and `far` stands 10 away, so the distance alone
    // decides: limits of 5 and 10 rule it out, and 10.5 lets it count.
    EXPECT_FALSE(Check({&far}, 5));
    // Exactly at the distance is not nearer.
    EXPECT_FALSE(Check({&far}, 10));
    EXPECT_TRUE(Check({&far}, 10.5f));
    physics.penetrating.clear();
    EXPECT_FALSE(Check({&near, &far}));
    EXPECT_FALSE(Check({}));
}

TEST_F(CollisionHelperFixture, SkipsItselfMissingAndColliderlessObjects) {
    // Both pairs would penetrate if asked about, so false can only mean that the objects were
    // skipped, and the empty record shows that this happened before the query.
    physics.penetrating = {"crate|crate", "crate|near"};
    near.collider = false;
    EXPECT_FALSE(Check({&target, nullptr, &near}));
    EXPECT_TRUE(physics.asked.empty());
}

TEST_F(CollisionHelperFixture, NonConvexMeshIsSkippedWithALogLine) {
    physics.penetrating = {"crate|near"};
    near.nonConvexMesh = true;
    EXPECT_FALSE(Check({&near}));
    // An ASSERT, since logs[0] must exist for the next check.
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0], "Overlapping will happen. near needs a convex mesh collider");
    EXPECT_TRUE(physics.asked.empty());
}

TEST_F(CollisionHelperFixture, TargetWithoutColliderCountsAsIntersecting) {
    target.collider = false;
    EXPECT_TRUE(Check({}));
    // Called directly because Check can pass only the fixture's own target.
    EXPECT_TRUE(CollisionHelper::DoesIntersectWithOtherSpawnedObjects(nullptr, {}, physics));
}

TEST(ColliderExtension, RandomPointsStayInsideAndFillTheShape) {
    TQCore::SeededRandom random(7);
    const Vec3 centre{2, 1, -3};
    const float radius = 0.5f, scale = 4.0f; // world radius 2
    int innerHalf = 0;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
        float d =
            Vec3::Distance(ColliderExtension::RandomPointInSphere(centre, radius, scale, random), centre);
        EXPECT_LE(d, 2.0f + 1e-4f);
        // The world radius is 0.5 * 4 = 2, so a distance below 1 is the inner half.
        innerHalf += d < 1.0f ? 1 : 0;
    }
    // A uniform ball has an eighth of its volume within half its radius.
    EXPECT_NEAR(innerHalf / static_cast<float>(n), 0.125f, 0.03f);

    const Vec3 lo{-1, 0, 5}, hi{1, 0.5f, 9};
    Vec3 sum;
    for (int i = 0; i < n; ++i) {
        Vec3 p = ColliderExtension::RandomPointInBounds(lo, hi, random);
        EXPECT_TRUE(p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z);
        sum += p;
    }
    Vec3 mean = sum / static_cast<float>(n);
    // Even draws average to the middle of the box: (-1 + 1) / 2 = 0 on x and (5 + 9) / 2 = 7 on z.
    // The z side is twice as long, so its mean strays twice as far and gets twice the tolerance.
    EXPECT_NEAR(mean.x, 0, 0.05f);
    EXPECT_NEAR(mean.z, 7, 0.1f);
}
