/*
 * Bakes a small walled yard into a navigation mesh, gives the mesh to a crowd and checks how
 * agents walk, stop, warp and give up on it. An agent joins the crowd it is constructed with;
 * setting a destination only asks for a path, and walking happens in the crowd's updates, which
 * the tests step by hand. Most tests share a fixture that keeps the bake input next to the mesh,
 * so that each position can be checked against the raw obstacle shapes rather than against the
 * mesh itself. The last tests build their own crowd to control when mesh and crowd come and go.
 */
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

// A fixed step keeps runs repeatable, and lets limits be written as 60 * seconds.
constexpr float DT = 1.0f / 60.0f;

// A 40 x 60 yard (top at y = 0) with a wall across the middle that leaves gaps at both ends,
// a few machines, and a closed pen near one corner.
NavBakeInput Yard() {
    NavBakeInput in;
    in.ground.push_back({{0, -0.5f, 0}, {40, 1, 60}});
    in.obstacleBoxes.push_back({{0, 1, 0}, {30, 2, 1}});        // wall, gaps at |x| > 15
    in.obstacleBoxes.push_back({{-8, 1, 12}, {4, 2, 4}, 0.4f}); // machines
    in.obstacleBoxes.push_back({{8, 1, -12}, {5, 2, 3}});
    in.obstacleCircles.push_back({{0, 1, 18}, 2.0f, 2.0f});
    // Pen around (14, 0, 24): four walls.
    in.obstacleBoxes.push_back({{14, 1, 20}, {8, 2, 0.6f}});
    in.obstacleBoxes.push_back({{14, 1, 28}, {8, 2, 0.6f}});
    // Spans x 9.7 to 10.3 and z 20 to 28, so it overlaps the ends of the walls at z 20 and z 28.
    // Without that overlap a corner could open and the pen would no longer be closed.
    in.obstacleBoxes.push_back({{10, 1, 24}, {0.6f, 2, 8}});
    in.obstacleBoxes.push_back({{18, 1, 24}, {0.6f, 2, 8}});
    // A separate patch of ground nobody can walk to.
    in.ground.push_back({{60, -0.5f, 0}, {6, 1, 6}});
    return in;
}

// Inside an obstacle's footprint (grown by `margin`)?
bool InsideObstacle(const NavBakeInput& in, const Vec3& p, float margin) {
    for (const NavBox& b : in.obstacleBoxes) {
        // Turns the offset back by the box's yaw, so the test below can compare along the box's
        // own axes. With a yaw of 90 degrees an offset of (1, 0) becomes lx 0, lz 1: local +Z
        // points along +X.
        float c = std::cos(b.yaw), s = std::sin(b.yaw);
        float dx = p.x - b.center.x, dz = p.z - b.center.z;
        float lx = dx * c - dz * s;
        float lz = dx * s + dz * c;
        // The margin widens each half size, so the grown box keeps square corners. A 5 x 3 machine
        // with margin 0.3 covers |lx| < 2.8 and |lz| < 1.8; a point exactly on the border is
        // outside. Height plays no part.
        if (std::fabs(lx) < b.size.x * 0.5f + margin && std::fabs(lz) < b.size.z * 0.5f + margin) {
            return true;
        }
    }
    for (const NavCircle& k : in.obstacleCircles) {
        if (Vec2::Distance({p.x, p.z}, {k.center.x, k.center.z}) < k.radius + margin) {
            return true;
        }
    }
    return false;
}

// The arrival rule workers use.
bool Arrived(const NavAgent& a) {
    // A pending path means not arrived, whatever the remaining distance says.
    if (a.PathPending() || a.RemainingDistance() > a.StoppingDistance()) {
        return false;
    }
    // Without a path the agent has nowhere left to go, which also covers a refused destination.
    // With one, it must have come to a full stop, not merely be close.
    return !a.HasPath() || a.Velocity() == Vec3();
}

// Leaves out height, because the baked surface may lie slightly above or below the y a target was
// given with.
float PlaneDistance(const Vec3& a, const Vec3& b) {
    return Vec2::Distance({a.x, a.z}, {b.x, b.z});
}

class NavYardTest : public ::testing::Test {
protected:
    void SetUp() override {
        input = Yard();
        // A fatal failure in SetUp keeps the test body from running, so no test works on a missing
        // mesh.
        ASSERT_TRUE(mesh.Bake(input));
        crowd.SetNavMesh(&mesh);
    }
    // Updates until every agent has arrived; the number of updates, or -1 past the limit.
    int RunUntilArrived(const std::vector<NavAgent*>& agents, int limit) {
        // Counts from 1, so that success is always positive and callers can test for > 0.
        for (int i = 1; i <= limit; ++i) {
            crowd.Update(DT);
            for (NavAgent* a : agents) {
                // The margin is less than the agent's radius of 0.5, which leaves some slack for
                // steering and cell size. EXPECT is needed here, as the ASSERT macros cannot be
                // used in a function that returns a value.
                EXPECT_FALSE(InsideObstacle(input, a->Position(), 0.2f))
                    << "walked into an obstacle at " << a->Position().x << ", " << a->Position().z;
            }
            // All must have arrived in the same update; an agent that got there early and is
            // pushed off again counts as still walking.
            bool all = true;
            for (NavAgent* a : agents) {
                all = all && Arrived(*a);
            }
            if (all) {
                return i;
            }
        }
        return -1;
    }
    NavBakeInput input;
    // Declared before the crowd, which holds its address, so it is destroyed after it.
    NavMesh mesh;
    NavCrowd crowd;
};

TEST_F(NavYardTest, SamplePositionFindsTheNearestMeshPointWithinTheRadius) {
    EXPECT_GT(mesh.PolygonCount(), 0);
    std::optional<Vec3> hit = mesh.SamplePosition({8, 0, -12}, 10);
    ASSERT_TRUE(hit);
    EXPECT_FALSE(InsideObstacle(input, *hit, 0.3f)); // kept an agent radius from the machine
    // The shortest way out of the machine is 1.5 along z plus the agent's radius, about 2 in all.
    // That lies between the radius of 1 that fails below and this bound.
    EXPECT_LT(PlaneDistance(*hit, {8, 0, -12}), 3.0f);
    EXPECT_FALSE(mesh.SamplePosition({8, 0, -12}, 1.0f)); // the edge is farther than that
    EXPECT_FALSE(mesh.SamplePosition({100, 0, 100}, 10));
    std::optional<Vec3> open = mesh.SamplePosition({-10, 0.5f, -20}, 1);
    ASSERT_TRUE(open);
    EXPECT_NEAR(open->x, -10, 1e-3f);
    EXPECT_NEAR(open->z, -20, 1e-3f);
    EXPECT_NEAR(open->y, 0, 0.15f);
}

TEST(NavMeshBake, BadInputFailsAndLeavesNoMesh) {
    NavMesh mesh;
    ASSERT_TRUE(mesh.Bake(Yard()));
    std::uint32_t version = mesh.Version();
    // A failed bake also drops the mesh baked before it, and still changes the version, so that
    // comparing versions reveals the loss.
    EXPECT_FALSE(mesh.Bake(NavBakeInput{}));
    EXPECT_FALSE(mesh.IsBaked());
    EXPECT_NE(mesh.Version(), version);
    NavBakeInput allBlocked;
    allBlocked.ground.push_back({{0, -0.5f, 0}, {10, 1, 10}});
    // Reaches 1 past the ground on each side, so no walkable cell is left.
    allBlocked.obstacleBoxes.push_back({{0, 1, 0}, {12, 2, 12}});
    EXPECT_FALSE(mesh.Bake(allBlocked));
    NavBakeSettings bad;
    bad.cellHeight = 0;
    EXPECT_FALSE(mesh.Bake(Yard(), bad));
    EXPECT_FALSE(mesh.SamplePosition({0, 0, 0}, 100));
}

struct CrossingCase {
    float stoppingDistance;
    float speed;
};

class NavCrossingTest : public NavYardTest, public ::testing::WithParamInterface<CrossingCase> {};

TEST_P(NavCrossingTest, ArrivesWithinStoppingDistanceAndStandsStill) {
    NavAgentParams params;
    params.stoppingDistance = GetParam().stoppingDistance;
    params.speed = GetParam().speed;
    NavAgent agent(crowd, {-12, 0, -25}, params);
    ASSERT_TRUE(agent.IsOnNavMesh());
    const Vec3 target{-12, 0, 25};
    ASSERT_TRUE(agent.SetDestination(target));
    // The path is not worked out inside SetDestination. Until an update does so, the agent must
    // not pass for arrived.
    EXPECT_TRUE(agent.PathPending());
    EXPECT_FALSE(Arrived(agent));

    // Going round the wall's west end takes a little over 50 units. The slowest case, at 1.5 per
    // second, needs about 34 of these 60 simulated seconds.
    int steps = RunUntilArrived({&agent}, 60 * 60);
    ASSERT_GT(steps, 0) << "never arrived";
    EXPECT_GT(steps, 30); // it did walk there
    // Arriving does not drop the path, so it is the zero velocity that satisfies the arrival rule
    // here.
    EXPECT_TRUE(agent.HasPath());
    EXPECT_LE(PlaneDistance(agent.Position(), target), params.stoppingDistance + 0.01f);
    EXPECT_EQ(agent.Velocity(), Vec3());
    Vec3 stood = agent.Position();
    // Half a second of standing shows up any creeping or jitter; the position must stay exactly
    // equal.
    for (int i = 0; i < 30; ++i) {
        crowd.Update(DT);
        EXPECT_EQ(agent.Velocity(), Vec3());
    }
    EXPECT_EQ(agent.Position(), stood);
    // Facing follows the last walking direction, which ends roughly towards +Z here.
    EXPECT_LT(std::fabs(agent.Yaw()), PI / 2);
}

INSTANTIATE_TEST_SUITE_P(Stops, NavCrossingTest,
                         ::testing::Values(CrossingCase{0.0f, 3.5f}, CrossingCase{0.5f, 3.5f},
                                           CrossingCase{2.0f, 6.0f}, CrossingCase{0.1f, 1.5f}));

struct UnreachableCase {
    const char* name;
    Vec3 target;
    bool accepted;
    float nearestReachable; // how far the closest reachable point lies from the target
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const UnreachableCase& c, std::ostream* os) {
    *os << c.name;
}

class NavUnreachableTest : public NavYardTest, public ::testing::WithParamInterface<UnreachableCase> {};

TEST_P(NavUnreachableTest, GoesAsCloseAsItCanAndStops) {
    const UnreachableCase& c = GetParam();
    NavAgent agent(crowd, {-12, 0, -25});
    Vec3 start = agent.Position();
    // A target on some mesh is accepted even if no walk leads there; only one with no mesh near it
    // is refused.
    ASSERT_EQ(agent.SetDestination(c.target), c.accepted);
    if (!c.accepted) {
        EXPECT_FALSE(agent.HasPath());
        crowd.Update(DT);
        EXPECT_EQ(agent.Position(), start);
        EXPECT_TRUE(Arrived(agent));
        return;
    }
    int steps = RunUntilArrived({&agent}, 60 * 90);
    ASSERT_GT(steps, 0) << "never settled";
    EXPECT_EQ(agent.Velocity(), Vec3());
    EXPECT_LT(PlaneDistance(agent.Position(), c.target), c.nearestReachable + 0.5f);
    // The agent's destination has been moved to the closest point it can reach, so it no longer
    // matches the target asked for.
    EXPECT_GT(PlaneDistance(agent.Destination(), c.target), 0.5f);
}

// For the separate ground, the yard ends at x = 20, which is 40 from the target, and the agent's
// radius adds 0.5, giving 40.5.
INSTANTIATE_TEST_SUITE_P(Targets, NavUnreachableTest,
                         // Pen: 3.7 to its inner wall face, 0.6 of wall, 0.5 of agent radius.
                         ::testing::Values(UnreachableCase{"InsideClosedPen", {14, 0, 24}, true, 4.8f},
                                           UnreachableCase{"OnSeparateGround", {60, 0, 0}, true, 40.5f},
                                           UnreachableCase{"FarOffEveryMesh", {300, 0, 300}, false, 0}),
                         [](const ::testing::TestParamInfo<UnreachableCase>& info) {
                             // Becomes part of the test's name, so it must be unique and made of
                             // letters, digits or underscores.
                             return info.param.name;
                         });

TEST_F(NavYardTest, TenAgentsSwappingSidesAllArrive) {
    std::vector<std::unique_ptr<NavAgent>> agents;
    std::vector<NavAgent*> raw;
    std::vector<Vec3> targets;
    for (int i = 0; i < 10; ++i) {
        float side = i < 5 ? -1.0f : 1.0f;
        // Five rows, 2 apart, from z = -20 to -12. Agent 0 goes from (-12, -20) to (12, -12),
        // while agent 5 starts at (12, -20) and heads for (-12, -12).
        float z = -20.0f + 2.0f * static_cast<float>(i % 5);
        NavAgentParams p;
        p.stoppingDistance = 0.3f;
        // Held by pointer, so the addresses in raw stay valid while the vector grows.
        agents.push_back(std::make_unique<NavAgent>(crowd, Vec3{side * 12, 0, z}, p));
        raw.push_back(agents.back().get());
        // Cross the yard and swap rows as well, so the paths meet head on.
        targets.push_back({-side * 12, 0, -20.0f + 2.0f * static_cast<float>(4 - i % 5)});
    }
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(raw[i]->SetDestination(targets[i]));
    }
    int steps = RunUntilArrived(raw, 60 * 40);
    ASSERT_GT(steps, 0) << "the crowd jammed";
    for (int i = 0; i < 10; ++i) {
        EXPECT_LE(PlaneDistance(raw[i]->Position(), targets[i]), 0.3f + 0.05f) << "agent " << i;
        EXPECT_EQ(raw[i]->Velocity(), Vec3());
    }
}

TEST_F(NavYardTest, TwoAgentsSentToOnePointBothSettle) {
    NavAgent a(crowd, {-5, 0, -20});
    NavAgent b(crowd, {5, 0, -20});
    Vec3 spot{0, 0, -15};
    ASSERT_TRUE(a.SetDestination(spot));
    ASSERT_TRUE(b.SetDestination(spot));
    ASSERT_GT(RunUntilArrived({&a, &b}, 60 * 20), 0);
    // Bounding the sum leaves open who gets the spot: 0 and 1.9 pass, as do 0.9 and 0.9.
    EXPECT_LT(PlaneDistance(a.Position(), spot) + PlaneDistance(b.Position(), spot), 2.0f);
    EXPECT_EQ(a.Velocity(), Vec3());
    EXPECT_EQ(b.Velocity(), Vec3());
}

TEST_F(NavYardTest, ResetPathAndWarpStopAtOnce) {
    NavAgent agent(crowd, {-12, 0, -25});
    ASSERT_TRUE(agent.SetDestination({12, 0, -25}));
    for (int i = 0; i < 60; ++i) {
        crowd.Update(DT);
    }
    // The agent must be moving first, or the zero velocity below would prove nothing.
    ASSERT_GT(agent.Velocity().Length(), 1.0f);
    agent.ResetPath();
    EXPECT_FALSE(agent.HasPath());
    EXPECT_FALSE(agent.PathPending());
    // Read before the next update: the reset itself clears the velocity.
    EXPECT_EQ(agent.Velocity(), Vec3());
    Vec3 stood = agent.Position();
    crowd.Update(DT);
    EXPECT_EQ(agent.Velocity(), Vec3());
    EXPECT_EQ(agent.Position(), stood);

    ASSERT_TRUE(agent.SetDestination({12, 0, -25}));
    crowd.Update(DT);
    ASSERT_TRUE(agent.Warp({5, 0, 20}));
    EXPECT_NEAR(agent.Position().x, 5, 1e-3f);
    EXPECT_NEAR(agent.Position().z, 20, 1e-3f);
    EXPECT_FALSE(agent.HasPath());
    crowd.Update(DT);
    EXPECT_EQ(agent.Velocity(), Vec3());
    EXPECT_NEAR(agent.Position().x, 5, 1e-3f);

    // A refused warp leaves the agent where it stood.
    EXPECT_FALSE(agent.Warp({8, 0, -12})); // inside a machine, too far from the mesh
    EXPECT_NEAR(agent.Position().z, 20, 1e-3f);
    EXPECT_TRUE(agent.IsOnNavMesh());
}

TEST(NavCrowdMesh, AgentsJoinLateAndSurviveARebake) {
    NavCrowd crowd;
    NavAgent agent(crowd, {-10, 0, -20});
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({0, 0, -20}));
    EXPECT_FALSE(agent.Warp({0, 0, -20}));
    // Updating a crowd that has no mesh must work too.
    crowd.Update(DT);

    NavMesh mesh;
    ASSERT_TRUE(mesh.Bake(Yard()));
    crowd.SetNavMesh(&mesh);
    // Setting the mesh places waiting agents at once, without an update.
    EXPECT_TRUE(agent.IsOnNavMesh());
    ASSERT_TRUE(agent.SetDestination({10, 0, -20}));
    for (int i = 0; i < 30; ++i) {
        crowd.Update(DT);
    }
    float x = agent.Position().x;
    EXPECT_GT(x, -10.0f);

    // A new bake in place: the agent is put back where it stood and goes on where it was going.
    ASSERT_TRUE(mesh.Bake(Yard()));
    crowd.Update(DT);
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_TRUE(agent.HasPath());
    // The tolerance covers one update of walking plus the placing on the new mesh.
    EXPECT_NEAR(agent.Position().x, x, 0.2f);
    EXPECT_NEAR(agent.Destination().x, 10, 0.2f);
    for (int i = 0; i < 30; ++i) {
        crowd.Update(DT);
    }
    EXPECT_GT(agent.Position().x, x + 0.5f) << "walking on after the bake";

    // The crowd still points at this mesh; its next update finds it empty and takes the agent off.
    mesh.Clear();
    crowd.Update(DT);
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_EQ(agent.Velocity(), Vec3());
}

TEST(NavCrowdMesh, AgentOutlivingItsCrowdIsHarmless) {
    NavMesh mesh;
    ASSERT_TRUE(mesh.Bake(Yard()));
    auto crowd = std::make_unique<NavCrowd>();
    crowd->SetNavMesh(&mesh);
    NavAgent agent(*crowd, {-10, 0, -20});
    ASSERT_TRUE(agent.IsOnNavMesh());
    // Destroys the crowd ahead of its agent, against the usual order. From here the agent answers
    // as if it had no mesh, and its destructor also runs without a crowd.
    crowd.reset();
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({0, 0, -20}));
    agent.ResetPath();
}

} // namespace
