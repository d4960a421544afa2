// The library's own marked checks of flocking, run by the showcase's test page.
#include "engine/core/Transform.h"
#include "game/devtools/testing/TQUnitTestRegistry.h"
#include "game/devtools/testing/selfchecks/SelfCheckObject.h"
#include "game/util/flocking/FlockAgent.h"
#include "game/util/flocking/FlockLead.h"
#include "game/util/flocking/IFlockLead.h"

#include <cmath>

namespace TQCore::UnitTest {

namespace {

// A leader standing still at its object.
class StillLeader final : public IFlockLead {
public:
    // The transform is borrowed, so the object it belongs to must outlive the leader's use.
    explicit StillLeader(engine::Transform* at) : m_at(at) {}
    engine::Vec3 GetVelocity() const override { return {}; }
    engine::Transform* GetTransform() const override { return m_at; }

private:
    engine::Transform* m_at;
};

// Places the object before the agent joins the flock. The returned agent belongs to the object, so
// the pointer is good only while that object exists.
FlockAgent* AgentAt(SelfCheckObject& go, FlockLead* flock, const engine::Vec3& at) {
    go->GetTransform()->SetPosition(at);
    auto* agent = go->AddComponent<FlockAgent>();
    agent->SetFlockLead(flock);
    return agent;
}

} // namespace

class FlockChecks {
public:
    // A lone agent (nothing to push it) at 1, 5 and 9 units from a still leader, with the pull
    // weighed 1 and no speed limit in the way: 0, half, full.
    static void PullByDistance(TQUnitTestCallback& callback) {
        SelfCheckObject leadObject("FlockCheck");
        auto* flock = leadObject->AddComponent<FlockLead>();
        flock->SetAttractionWeighting(1);
        flock->SetMaxVelocity(100);
        StillLeader leader(leadObject->GetTransform());
        flock->RegisterFlockable(&leader);
        SelfCheckObject a("FlockCheck");
        FlockAgent* agent = AgentAt(a, flock, {1, 0, 0});
        const float inside = agent->ComputeVelocity().Length();
        // The pull starts at 2 units and is full from 8, so 5 units should give (5 - 2) / (8 - 2)
        // = 0.5. The same agent is reused, so ComputeVelocity has to read the position afresh.
        a->GetTransform()->SetPosition({0, 0, 5});
        const float half = agent->ComputeVelocity().Length();
        // Past 8 units the pull stays at 1 instead of growing. From x = -9 the leader lies towards
        // positive x, so comparing the whole vector checks the direction as well as the length.
        a->GetTransform()->SetPosition({-9, 0, 0});
        const engine::Vec3 full = agent->ComputeVelocity();
        callback.Check(inside < 1e-4f && std::fabs(half - 0.5f) < 1e-4f && Near(full, {1, 0, 0}, 1e-4f));
    }

    // The second agent stands at x = 1 and its neighbour at 0, so a push away from the neighbour
    // is positive x. A pull of the same strength would give -1.5 and fail.
    static void CloseAgentsRepel(TQUnitTestCallback& callback) {
        SelfCheckObject leadObject("FlockCheck");
        auto* flock = leadObject->AddComponent<FlockLead>();
        SelfCheckObject a("FlockCheck"), b("FlockCheck");
        AgentAt(a, flock, {0, 0, 0});
        FlockAgent* second = AgentAt(b, flock, {1, 0, 0});
        const engine::Vec3 push = flock->CumulativeRepulsiveForce(second);
        callback.Check(std::fabs(push.x - 1.5f) < 1e-4f && std::fabs(push.z) < 1e-4f);
    }

    // The lead counts as one of four members: x is (3 + 0 + 3 + 6) / 4 = 3 and z is (3 + 0 + 0 +
    // 0) / 4 = 0.75. Only z shows that the lead is included, since the agents alone also average 3
    // in x.
    static void CentreOfAFlock(TQUnitTestCallback& callback) {
        SelfCheckObject leadObject("FlockCheck");
        leadObject->GetTransform()->SetPosition({3, 0, 3});
        auto* flock = leadObject->AddComponent<FlockLead>();
        SelfCheckObject a("FlockCheck"), b("FlockCheck"), c("FlockCheck");
        AgentAt(a, flock, {0, 0, 0});
        AgentAt(b, flock, {3, 0, 0});
        AgentAt(c, flock, {6, 0, 0});
        callback.Check(Near(flock->GetCentrePosition(), {3, 0, 0.75f}));
    }
};

// Each mark needs a line of its own, because the name of its static object is built from the line
// number.
TQ_UNIT_TEST(FlockChecks, PullByDistance, UnitTestType::EDIT_MODE, "Flocking",
             "No pull inside 2 units, the full pull from 8 on", 1);
TQ_UNIT_TEST(FlockChecks, CloseAgentsRepel, UnitTestType::EDIT_MODE, "Flocking",
             "Agents 1 unit apart push each other with 1.5", 2);
TQ_UNIT_TEST(FlockChecks, CentreOfAFlock, UnitTestType::EDIT_MODE, "Flocking",
             "A flock's centre averages its lead and agents", 3);

} // namespace TQCore::UnitTest
