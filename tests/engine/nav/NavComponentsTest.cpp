#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshGround.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TransformPose.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

constexpr double FRAME = 1.0 / 60.0;

float PlaneDistance(const Vec3& a, const Vec3& b) {
    return Vec2::Distance({a.x, a.z}, {b.x, b.z});
}

float YawOfTransform(const GameObject* go) {
    return YawOf(go->GetTransform()->GetRotation());
}

// The arrival rule workers use.
bool Arrived(const NavMeshAgent& a) {
    // An agent paused far from its target fails the distance test, so standing still alone does
    // not count as arrival.
    if (a.PathPending() || a.GetRemainingDistance() > a.GetStoppingDistance()) {
        return false;
    }
    return !a.HasPath() || a.GetVelocity() == Vec3();
}

// The position is the middle of the box and the size its full extent. The object is returned so
// that callers can add a component in the same statement.
GameObject* Box(const char* name, Vec3 position, Vec3 size, bool trigger = false) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform()->SetPosition(position);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(trigger);
    return go;
}

// A 40 x 60 yard as a stage would author it: a ground box, a wall across the middle with gaps at both
// ends, machines, a closed pen, and things that must not be baked: a floor plate, a trigger and a
// body lying in the gaps.
class NavYardScene : public ::testing::Test {
protected:
    void SetUp() override {
        // The yard's ground is a marked box with no collider; the far patch is a marked collider.
        GameObject* ground = GameObject::Create("Ground");
        // The ground comes from the component's own box, so there is ground to bake without a
        // collider. Center -0.5 and height 1 put its top at y = 0.
        auto* yard = ground->AddComponent<NavMeshGround>();
        yard->SetCenter({0, -0.5f, 0});
        yard->SetSize({40, 1, 60});
        // The marker turns this collider into ground; without it, the box would be a candidate for
        // an obstacle.
        Box("Island", {60, -0.5f, 0}, {6, 1, 6})->AddComponent<NavMeshGround>();
        Box("Wall", {0, 1, 0}, {30, 2, 1});
        Box("Machine", {8, 1, -12}, {5, 2, 3});
        GameObject* tank = GameObject::Create("Tank");
        tank->GetTransform()->SetPosition({0, 1, 18});
        tank->AddComponent<SphereCollider>()->SetRadius(2);
        Box("PenSouth", {14, 1, 20}, {8, 2, 0.6f});
        Box("PenNorth", {14, 1, 28}, {8, 2, 0.6f});
        Box("PenWest", {10, 1, 24}, {0.6f, 2, 8});
        Box("PenEast", {18, 1, 24}, {0.6f, 2, 8});
        // The top is just 0.1 above the ground and the worker starts on it, so baking it as an
        // obstacle would take the mesh from under the worker.
        Box("FloorPlate", {0, 0.05f, -20}, {6, 0.1f, 6});
        // Fills the east gap from x = 15 to 20. If a trigger were baked, that way would be shut.
        Box("EastGapZone", {17.5f, 1, 0}, {5, 2, 4}, true);
        // Fills the west gap in the same way. The cart is solid, and it is the Rigidbody that
        // keeps it out of the bake, even though it is kinematic. Were both gaps filled, no target
        // beyond the wall could be reached.
        Box("WestGapCart", {-17.5f, 1, 0}, {5, 2, 4})->AddComponent<Rigidbody>()->SetKinematic(true);
        surface = GameObject::Create("Stage")->AddComponent<NavMeshSurface>();

        worker = GameObject::Create("Worker");
        // South of the wall, so targets with a positive z lead through one of the gaps.
        worker->GetTransform()->SetPosition({0, 0, -20});
        agent = worker->AddComponent<NavMeshAgent>();
        agent->SetStoppingDistance(0.5f);
    }

    // Frames until the agent has arrived, or -1 past the limit; checks it never walks into a wall.
    int RunUntilArrived(int limit) {
        for (int i = 1; i <= limit; ++i) {
            world.Frame(FRAME);
            Vec3 p = worker->GetTransform()->GetPosition();
            // Half the wall's thickness and length, 0.5 and 15, each widened by 0.3. The check
            // covers the wall, not the other obstacles.
            EXPECT_FALSE(std::fabs(p.z) < 0.5f + 0.3f && std::fabs(p.x) < 15 + 0.3f)
                << "walked into the wall at " << p.x << ", " << p.z;
            if (Arrived(*agent)) {
                return i;
            }
        }
        return -1;
    }

    World world;
    // Takes the world by reference, so it is declared after it and destroyed before it.
    NavSystem nav{world};
    NavMeshSurface* surface = nullptr;
    GameObject* worker = nullptr;
    NavMeshAgent* agent = nullptr;
};

TEST_F(NavYardScene, BakesFromTheGroundAndStaticSolidCollidersOnly) {
    NavBakeInput in = surface->CollectSources();
    // The index checks below rely on the order of creation: the yard first, then the island.
    ASSERT_EQ(in.ground.size(), 2u);
    EXPECT_EQ(in.ground[0].size, Vec3(40, 1, 60));
    EXPECT_EQ(in.ground[1].center, Vec3(60, -0.5f, 0));
    EXPECT_EQ(in.ground[1].size, Vec3(6, 1, 6));
    // Wall, machine and four pen walls; not the island, the floor plate, the trigger or the cart.
    EXPECT_EQ(in.obstacleBoxes.size(), 6u);
    for (const NavBox& b : in.obstacleBoxes) {
        // The zone and the cart have their centers at x = 17.5 and -17.5 with z = 0, so either
        // would match if it had been baked.
        bool inAGap = std::fabs(b.center.z) < 3 && std::fabs(b.center.x) > 15;
        EXPECT_FALSE(inAGap) << "baked something lying in a gap";
    }
    ASSERT_EQ(in.obstacleCircles.size(), 1u);
    EXPECT_EQ(in.obstacleCircles[0].radius, 2.0f);

    // Before the bake there is no mesh: the agent, its destination and the static query each have
    // to refuse.
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({0, 0, 20}));
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, -20}, hit, 1));
    ASSERT_TRUE(surface->Bake());
    EXPECT_LT(surface->LastBakeMilliseconds(), 1000.0); // a sanity bound only; speed is benchmarked
    // Baking also makes this the mesh in use, and the agent joins it without waiting for a frame.
    EXPECT_EQ(nav.GetNavMesh(), &surface->GetNavMesh());
    EXPECT_TRUE(agent->IsOnNavMesh());

    ASSERT_TRUE(NavMesh::SamplePosition({-10, 0.5f, -25}, hit, 1));
    EXPECT_TRUE(hit.hit);
    EXPECT_NEAR(hit.position.x, -10, 1e-3f);
    // The distance includes height: the query point lies 0.5 above the ground.
    EXPECT_NEAR(hit.distance, 0.5f, 0.15f);
    // The machine's footprint is no mesh; its edge is farther than 1 from the middle.
    EXPECT_FALSE(NavMesh::SamplePosition({8, 0, -12}, hit, 1));
    // The same struct held a successful hit a moment ago, so a failed query has to clear the flag.
    EXPECT_FALSE(hit.hit);
    EXPECT_TRUE(NavMesh::SamplePosition({8, 0, -12}, hit, 10));
}

TEST_F(NavYardScene, ConnectsOnlyPointsAWalkJoins) {
    ASSERT_TRUE(surface->Bake());
    const NavMesh& mesh = surface->GetNavMesh();
    const Vec3 start{0, 0, -20};
    EXPECT_TRUE(mesh.Connects(start, {5, 0, 22}, 1));   // round the wall
    EXPECT_TRUE(mesh.Connects(start, {8, 0, -12}, 3));  // beside the machine's footprint
    EXPECT_FALSE(mesh.Connects(start, {8, 0, -12}, 1)); // its middle is too far from any walkable point
    EXPECT_FALSE(mesh.Connects(start, {14, 0, 24}, 1)); // inside the closed pen
    EXPECT_FALSE(mesh.Connects(start, {60, 0, 0}, 1));  // on the island
    EXPECT_FALSE(mesh.Connects(start, {500, 0, 0}, 1)); // off the mesh
    EXPECT_FALSE(NavMesh().Connects(start, start, 1));  // no mesh
}

struct CrossingCase {
    const char* name;
    Vec3 target;
    // Whether SetDestination takes the target, as opposed to whether the worker can get there: the
    // pen is accepted, but ends with the worker outside it.
    bool accepted;
    bool reachable;
};

void PrintTo(const CrossingCase& c, std::ostream* os) {
    *os << c.name;
}

class NavCrossing : public NavYardScene, public ::testing::WithParamInterface<CrossingCase> {};

TEST_P(NavCrossing, SettlesWithZeroVelocityWithoutHanging) {
    const CrossingCase& c = GetParam();
    ASSERT_TRUE(surface->Bake());
    world.Frame(FRAME);
    // Read after a frame on the mesh, so the refused case compares with where the agent stood once
    // it had joined.
    Vec3 start = worker->GetTransform()->GetPosition();
    ASSERT_EQ(agent->SetDestination(c.target), c.accepted);
    if (c.accepted) {
        EXPECT_FALSE(Arrived(*agent));
    }
    // A refused target passes through here too: with no path the worker counts as arrived in the
    // first frame.
    int frames = RunUntilArrived(60 * 90);
    ASSERT_GT(frames, 0) << "never settled";
    EXPECT_EQ(agent->GetVelocity(), Vec3());
    Vec3 p = worker->GetTransform()->GetPosition();
    // An exact comparison: the transform must carry the agent's position unchanged.
    EXPECT_EQ(p, agent->GetAgent()->Position());
    if (!c.accepted) {
        EXPECT_FALSE(agent->HasPath());
        EXPECT_EQ(p, start);
        return;
    }
    EXPECT_GT(frames, 60); // it did walk
    EXPECT_TRUE(agent->HasPath());
    if (c.reachable) {
        EXPECT_LE(PlaneDistance(p, c.target), agent->GetStoppingDistance() + 0.05f);
    } else {
        // Being more than 1 away is enough to show that the worker did not get through to the
        // target.
        EXPECT_GT(PlaneDistance(p, c.target), 1.0f);
    }
    // It keeps standing, and faces the way it last walked.
    for (int i = 0; i < 30; ++i) {
        world.Frame(FRAME);
        EXPECT_EQ(agent->GetVelocity(), Vec3());
    }
    EXPECT_EQ(worker->GetTransform()->GetPosition(), p);
    // Compares the facing of the object with that of the agent, since a worker could move
    // correctly and still not turn.
    EXPECT_NEAR(YawOfTransform(worker), agent->GetAgent()->Yaw(), 1e-3f);
}

// The point behind the tank is 3 from its middle and so 1 clear of its surface, on the far side
// from the worker, who has to pass both the wall and the tank.
INSTANTIATE_TEST_SUITE_P(Targets, NavCrossing,
                         ::testing::Values(CrossingCase{"AcrossTheWall", {5, 0, 22}, true, true},
                                           CrossingCase{"BehindTheTank", {0, 0, 21}, true, true},
                                           CrossingCase{"InsideTheClosedPen", {14, 0, 24}, true, false},
                                           CrossingCase{"OnTheIsland", {60, 0, 0}, true, false},
                                           CrossingCase{"FarOffTheMesh", {500, 0, 500}, false, false}),
                         [](const ::testing::TestParamInfo<CrossingCase>& info) { return info.param.name; });

TEST_F(NavYardScene, StoppingHaltsAtOnceAndGoingOnFinishesThePath) {
    ASSERT_TRUE(surface->Bake());
    const Vec3 target{-12, 0, -25};
    ASSERT_TRUE(agent->SetDestination(target));
    for (int i = 0; i < 60; ++i) {
        world.Frame(FRAME);
    }
    // Makes sure that the worker is really walking, as stopping one that stands would prove
    // nothing.
    ASSERT_NE(agent->GetVelocity(), Vec3());
    agent->SetIsStopped(true);
    EXPECT_EQ(agent->GetVelocity(), Vec3());
    // One frame passes before the position is noted, so that the transform has taken over the
    // agent's last place.
    world.Frame(FRAME);
    Vec3 held = worker->GetTransform()->GetPosition();
    for (int i = 0; i < 30; ++i) {
        world.Frame(FRAME);
        EXPECT_EQ(agent->GetVelocity(), Vec3());
        // Stopping pauses the path instead of dropping it, which is what lets the worker go on
        // later without a new destination.
        EXPECT_TRUE(agent->HasPath());
        EXPECT_FALSE(Arrived(*agent));
    }
    EXPECT_EQ(worker->GetTransform()->GetPosition(), held);
    agent->SetIsStopped(false);
    ASSERT_GT(RunUntilArrived(60 * 30), 0);
    // The stopping distance of 0.5 plus 0.05 of tolerance.
    EXPECT_LE(PlaneDistance(worker->GetTransform()->GetPosition(), target), 0.55f);
}

TEST_F(NavYardScene, WarpAndOutsideMovesPlaceTheAgentOnTheMesh) {
    // Moved by its spawner before the stage baked: it must start from there, not where it was created.
    worker->GetTransform()->SetPosition({-10, 0, 20});
    ASSERT_TRUE(surface->Bake());
    world.Frame(FRAME);
    EXPECT_LT(PlaneDistance(agent->GetAgent()->Position(), {-10, 0, 20}), 1e-3f);

    // Gives the agent a path, so that the check after the warp shows it being dropped.
    ASSERT_TRUE(agent->SetDestination({-10, 0, -20}));
    world.Frame(FRAME);
    EXPECT_TRUE(agent->Warp({5, 1, -25}));
    EXPECT_FALSE(agent->HasPath());
    Vec3 p = worker->GetTransform()->GetPosition();
    EXPECT_LT(PlaneDistance(p, {5, 0, -25}), 1e-3f);
    EXPECT_NEAR(p.y, 0, 0.15f); // on the mesh, not where it was asked
    // Too far from the mesh to find a place on it, so the warp is refused.
    EXPECT_FALSE(agent->Warp({500, 0, 0}));

    // A tween moving the transform takes the agent along.
    worker->GetTransform()->SetPosition({-5, 0, -25});
    // The move is noticed during the frame, without a call to Warp.
    world.Frame(FRAME);
    EXPECT_LT(PlaneDistance(agent->GetAgent()->Position(), {-5, 0, -25}), 1e-3f);
    EXPECT_EQ(agent->GetVelocity(), Vec3());
}

TEST_F(NavYardScene, AgentsStopWhenTheirSurfaceGoes) {
    ASSERT_TRUE(surface->Bake());
    ASSERT_TRUE(agent->SetDestination({5, 0, 22}));
    world.Frame(FRAME);
    // The request alone does not end the surface; its mesh is gone once the next frame has run.
    Destroy(surface->GetGameObject());
    world.Frame(FRAME);
    EXPECT_EQ(nav.GetNavMesh(), nullptr);
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_EQ(agent->GetVelocity(), Vec3());
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, -20}, hit, 5));
    // The worker outlives the surface, so a further frame must run with an agent that has no mesh.
    world.Frame(FRAME);
}

TEST_F(NavYardScene, AnObstacleOnlyAgentIsWalkedAroundAndNeverMoved) {
    // A body moved by physics stands in the walker's way; the crowd steers round it without ever
    // moving it, and it takes no destination of its own.
    GameObject* body = GameObject::Create("Body");
    const Vec3 standing{-10, 0, -10};
    body->GetTransform()->SetPosition(standing);
    NavMeshAgent* obstacle = body->AddComponent<NavMeshAgent>();
    obstacle->SetObstacleOnly(true);
    ASSERT_TRUE(surface->Bake());
    worker->GetTransform()->SetPosition({-10, 0, -16});
    world.Frame(FRAME);
    EXPECT_FALSE(obstacle->SetDestination({-10, 0, -20}));
    ASSERT_TRUE(agent->SetDestination({-10, 0, -4}));
    float closest = 100;
    for (int i = 0; i < 60 * 10 && !Arrived(*agent); ++i) {
        world.Frame(FRAME);
        closest = std::min(closest, PlaneDistance(worker->GetTransform()->GetPosition(), standing));
        ASSERT_EQ(body->GetTransform()->GetPosition(), standing);
    }
    ASSERT_TRUE(Arrived(*agent));
    EXPECT_LE(PlaneDistance(worker->GetTransform()->GetPosition(), {-10, 0, -4}), 0.55f);
    EXPECT_GT(closest, obstacle->GetRadius()) << "walked through the obstacle";

    // The body moves on; its agent follows, and walkers meet it where it is now.
    body->GetTransform()->SetPosition({-14, 0, -8});
    world.Frame(FRAME);
    EXPECT_LT(PlaneDistance(obstacle->GetAgent()->Position(), {-14, 0, -8}), 1e-3f);
    EXPECT_EQ(body->GetTransform()->GetPosition(), Vec3(-14, 0, -8));
}

} // namespace
