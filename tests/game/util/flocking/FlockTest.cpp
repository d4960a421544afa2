// Flocking: the three terms each agent weighs (the leader's velocity, the pull, the push of the
// others), the speed limit, and the lead's queries, with one agent, with none, and with two on one spot.
#include "game/util/flocking/FlockAgent.h"
#include "game/util/flocking/FlockLead.h"
#include "game/util/flocking/IFlockLead.h"
#include "game/util/flocking/IFlockableAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include "game/util/ExpectVec.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Vec3;
using TQCore::FlockAgent;
using TQCore::FlockLead;

namespace {

class Leader final : public TQCore::IFlockLead {
public:
    explicit Leader(engine::Transform* at) : m_at(at) {}
    Vec3 velocity{};
    Vec3 GetVelocity() const override { return velocity; }
    engine::Transform* GetTransform() const override { return m_at; }

private:
    engine::Transform* m_at;
};

struct Mover final : TQCore::IFlockableAgent {
    Vec3 given{9, 9, 9};
    int calls = 0;
    void SetVelocity(const Vec3& v) override {
        given = v;
        ++calls;
    }
    Vec3 GetCurrentVelocity() const override { return given; }
};

class FlockTest : public ::testing::Test {
protected:
    FlockTest() {
        engine::GameObject* go = engine::GameObject::Create("Lead");
        lead = go->AddComponent<FlockLead>();
        leader = std::make_unique<Leader>(go->GetTransform());
        lead->RegisterFlockable(leader.get());
    }
    FlockAgent* Agent(const Vec3& at) {
        engine::GameObject* go = engine::GameObject::Create("Agent");
        go->GetTransform()->SetPosition(at);
        auto* agent = go->AddComponent<FlockAgent>();
        agent->SetFlockLead(lead);
        return agent;
    }
    engine::World world;
    FlockLead* lead = nullptr;
    std::unique_ptr<Leader> leader;
};

} // namespace

// A lone agent (nothing pushes it) at increasing distances from a still leader, with the pull
// weighed 1 and no speed limit in the way.
TEST_F(FlockTest, ThePullGrowsFromTheMinimumRangeToTheMaximum) {
    lead->SetAttractionWeighting(1);
    lead->SetMaxVelocity(100);
    FlockAgent* agent = Agent({});
    for (const auto& [distance, strength] :
         std::vector<std::pair<float, float>>{{1, 0}, {2, 0}, {5, 0.5f}, {8, 1}, {20, 1}}) {
        SCOPED_TRACE(distance);
        // Straight ahead on the ground, with a height that must not count.
        agent->GetTransform()->SetPosition({0, 7, -distance});
        ExpectNear(agent->ComputeVelocity(), {0, 0, strength});
    }
}

TEST_F(FlockTest, NeighboursPushByRangeOverDistanceOutToTenRanges) {
    FlockAgent* a = Agent({0, 0, 0});
    FlockAgent* b = Agent({1, 0, 0});
    ExpectNear(lead->CumulativeRepulsiveForce(a), {-1.5f, 0, 0});
    ExpectNear(lead->CumulativeRepulsiveForce(b), {1.5f, 0, 0});
    b->GetTransform()->SetPosition({15, 3, 0});
    ExpectNear(lead->CumulativeRepulsiveForce(a), {});
    // Two on one spot have nowhere to push each other: nothing, not NaN.
    b->GetTransform()->SetPosition({0, 2, 0});
    ExpectNear(lead->CumulativeRepulsiveForce(a), {});
    EXPECT_TRUE(a->ComputeVelocity().IsFinite());
}

TEST_F(FlockTest, VelocitiesAreLimitedAndHeldBackAgentsStillMatchTheLeader) {
    leader->velocity = {2, 0, 0};
    FlockAgent* agent = Agent({0, 0, -30});
    const Vec3 full = agent->ComputeVelocity();
    EXPECT_NEAR(full.Length(), lead->MaxVelocity(), 1e-4f) << "46.8 of pull, cut to the top speed";
    const Vec3 raw = Vec3{1, 0, 46.8f};
    ExpectNear(full, raw.Normalized() * lead->MaxVelocity());

    agent->SetFollowMode(FlockAgent::FollowMode::DONT_MOVE_TOWARDS_LEADER);
    {
        SCOPED_TRACE("half the leader's velocity and nothing else");
        ExpectNear(agent->ComputeVelocity(), {1, 0, 0});
    }

    Mover mover;
    agent->RegisterFlockableAgent(&mover);
    agent->SetCanMove(false);
    world.Frame(1.0 / 60.0);
    ExpectNear(mover.given, {});
    EXPECT_EQ(mover.calls, 1);
    agent->RemoveFlockLead();
    agent->SetCanMove(true);
    world.Frame(1.0 / 60.0);
    {
        SCOPED_TRACE("an agent without a flock is given zero");
        ExpectNear(mover.given, {});
    }
}

TEST_F(FlockTest, AFlockOfOneAndOfNone) {
    lead->GetTransform()->SetPosition({3, 0, 3});
    EXPECT_EQ(lead->SizeOfFlock(), 0);
    ExpectNear(lead->GetCentrePosition(), {3, 0, 3});
    EXPECT_EQ(lead->GetClosestAgent(nullptr), nullptr);

    FlockAgent* only = Agent({1, 0, 1});
    EXPECT_EQ(lead->SizeOfFlock(), 1);
    ExpectNear(lead->GetCentrePosition(), {2, 0, 2});
    EXPECT_EQ(lead->GetClosestAgent(only), nullptr) << "no other agent";
    ExpectNear(lead->CumulativeRepulsiveForce(only), {});

    // A destroyed agent leaves its flock.
    engine::Destroy(only->GetGameObject());
    world.Frame(1.0 / 60.0);
    EXPECT_EQ(lead->SizeOfFlock(), 0);
}

TEST_F(FlockTest, CentreAndClosestAgentsAmongThree) {
    lead->GetTransform()->SetPosition({3, 0, 3});
    FlockAgent* a = Agent({0, 0, 0});
    FlockAgent* b = Agent({3, 0, 0});
    FlockAgent* c = Agent({6, 0, 0});
    ExpectNear(lead->GetCentrePosition(), {3, 0, 0.75f});
    EXPECT_EQ(lead->GetClosestAgent(b), a) << "a tie: the first registered";
    EXPECT_EQ(lead->GetClosestAgentThatCanDoSomething(
                  b, [c](FlockAgent* x) { return x == c; }, 10.0f),
              c);
    // The radius is held against the squared distance (9 here).
    EXPECT_EQ(lead->GetClosestAgentThatCanDoSomething(
                  b, [c](FlockAgent* x) { return x == c; }, 9.0f),
              nullptr);
}
