// Solid static colliders that appear, grow or go make a navigation surface that keeps up bake again,
// once they have stood still; walkers already on their way keep going where they were going.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshGround.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

constexpr double FRAME = 1.0 / 60.0;

class NavRebakeTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject::Create("Ground")->AddComponent<NavMeshGround>()->SetSize({40, 1, 60});
        surface = GameObject::Create("Stage")->AddComponent<NavMeshSurface>();
        surface->SetRebakeWhenObstaclesChange(true, 0.5f);
        worker = GameObject::Create("Worker");
        worker->GetTransform()->SetPosition({0, 0, -20});
        agent = worker->AddComponent<NavMeshAgent>();
        agent->SetStoppingDistance(0.5f);
    }
    GameObject* Wall(const char* name, Vec3 position, Vec3 size) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform()->SetPosition(position);
        go->AddComponent<BoxCollider>()->SetSize(size);
        return go;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Frame(FRAME);
        }
    }
    std::uint32_t Bakes() const { return surface->GetNavMesh().Version(); }

    World world;
    PhysicsSystem physics{world};
    NavSystem nav{world};
    NavMeshSurface* surface = nullptr;
    GameObject* worker = nullptr;
    NavMeshAgent* agent = nullptr;
};

TEST_F(NavRebakeTest, ObstaclesCountOnlyWhenSolidStaticAndChanged) {
    Frames(1);
    const std::uint32_t start = physics.StaticObstacleVersion();
    GameObject* wall = Wall("Wall", {0, 1, 0}, {30, 2, 1});
    GameObject* zone = Wall("Zone", {5, 1, 5}, {2, 2, 2});
    zone->GetComponent<BoxCollider>()->SetTrigger(true);
    GameObject* cart = Wall("Cart", {-5, 1, 5}, {2, 2, 2});
    cart->AddComponent<Rigidbody>()->SetKinematic(true);
    Frames(1);
    const std::uint32_t built = physics.StaticObstacleVersion();
    EXPECT_GT(built, start);
    // The same pose written again, a trigger moving and a body moving are no obstacle changing.
    wall->GetTransform()->SetPosition({0, 1, 0});
    zone->GetTransform()->SetPosition({6, 1, 5});
    cart->GetTransform()->SetPosition({-6, 1, 5});
    Frames(2);
    EXPECT_EQ(physics.StaticObstacleVersion(), built);
    wall->GetTransform()->SetPosition({0, 1, 2});
    Frames(1);
    EXPECT_GT(physics.StaticObstacleVersion(), built);
    const std::uint32_t moved = physics.StaticObstacleVersion();
    Destroy(wall);
    Frames(1);
    EXPECT_GT(physics.StaticObstacleVersion(), moved);
}

TEST_F(NavRebakeTest, AWallBuiltAcrossTheWayIsBakedOnceItStandsAndTheWalkerGoesRound) {
    ASSERT_TRUE(surface->Bake());
    const Vec3 target{0, 0, 20};
    ASSERT_TRUE(agent->SetDestination(target));
    Frames(30);
    const std::uint32_t before = Bakes();

    // It grows as a build animation would: no bake while it grows, one when it has stood.
    GameObject* wall = Wall("Wall", {0, 1, 0}, {30, 2, 1});
    for (int i = 1; i <= 20; ++i) {
        wall->GetTransform()->SetLocalScale({i / 20.0f, 1, 1});
        Frames(1);
    }
    EXPECT_EQ(Bakes(), before) << "baked while it was still growing";
    Frames(40);
    EXPECT_GT(Bakes(), before);
    const std::uint32_t after = Bakes();
    Frames(60);
    EXPECT_EQ(Bakes(), after) << "one bake for one build";

    // Still on its way, now round the wall, and never through it.
    bool arrived = false;
    for (int i = 0; i < 60 * 60 && !arrived; ++i) {
        world.Frame(FRAME);
        const Vec3 p = worker->GetTransform()->GetPosition();
        EXPECT_FALSE(std::fabs(p.z) < 0.5f && std::fabs(p.x) < 15)
            << "through the wall at " << p.x << ", " << p.z;
        arrived = !agent->PathPending() && agent->GetRemainingDistance() <= agent->GetStoppingDistance() &&
                  agent->GetVelocity() == Vec3();
    }
    ASSERT_TRUE(arrived);
    const Vec3 p = worker->GetTransform()->GetPosition();
    EXPECT_LT(Vec2::Distance({p.x, p.z}, {target.x, target.z}), 0.6f);
}

} // namespace
