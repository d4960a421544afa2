#pragma once
// A flock on the ground plane: the agents registered here follow the leader registered with
// RegisterFlockable. Each agent works out its own velocity every frame (FlockAgent) from three terms
// this class weighs and answers: match the leader's velocity, be drawn towards the leader (nothing
// inside m_minAttractionRange, full pull from m_maxAttractionRange on), and keep apart from the other
// agents (each neighbour closer than 10 × m_repulsiveRange pushes with m_repulsiveRange / distance).
// Every distance is horizontal: offsets have their vertical part set to 0. Agents standing on the same
// spot do not push each other.
//
// Authored: "m_repulsiveRange" (1.5), "m_minAttractionRange" (2), "m_maxAttractionRange" (8),
// "m_repulsionWeighting" (2), "m_velocityMatchWeighting" (0.5), "m_attractionWeighting" (46.8),
// "m_maxVelocity" (10).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/util/InterfaceHandle.h"
#include "game/util/flocking/IFlockLead.h"

#include <functional>
#include <vector>

namespace TQCore {

class FlockAgent;

class FlockLead : public engine::Component {
    WC_TYPE_NAME(FlockLead)
public:
    using CanAgentDoSomething = std::function<bool(FlockAgent* agent)>;
    // Closer than this, two agents count as standing on the same spot.
    static constexpr float SAME_SPOT = 1e-4f;
    // Neighbours repel out to this many times m_repulsiveRange.
    static constexpr float REPULSION_REACH = 10.0f;

    void Fields(engine::FieldSet& f) override;

    void RegisterFlockable(IFlockLead* flockable) { m_flockLead.Assign(flockable); }
    // The flock's size with the agent added; an agent added twice counts twice.
    int RegisterFlockAgent(FlockAgent* agent);
    void RemoveAgent(FlockAgent* agentToRemove);
    void ClearAgentList() { m_flockAgentPawns.clear(); }
    int SizeOfFlock() const;
    const std::vector<engine::Handle<FlockAgent>>& Agents() const { return m_flockAgentPawns; }

    // Zero and null without a leader.
    engine::Vec3 GetLeadVelocity() const;
    engine::Transform* GetLeadTransform() const;

    // The summed push of every other agent within reach, pointing away from them.
    engine::Vec3 CumulativeRepulsiveForce(const FlockAgent* fromAgent) const;
    float RepulsiveForce(float distance) const;
    // The nearest other agent (horizontally, first on ties); null when there is none.
    FlockAgent* GetClosestAgent(const FlockAgent* fromTarget) const;
    // The same among the agents the predicate accepts whose squared horizontal distance is below radius.
    FlockAgent* GetClosestAgentThatCanDoSomething(const FlockAgent* fromAgent,
                                                  const CanAgentDoSomething& canDo, float radius) const;
    // The mean of this object's position and every agent's.
    engine::Vec3 GetCentrePosition() const;

    float MinAttractionRange() const { return m_minAttractionRange; }
    float MaxAttractionRange() const { return m_maxAttractionRange; }
    float RepulsionWeighting() const { return m_repulsionWeighting; }
    float VelocityMatchWeighting() const { return m_velocityMatchWeighting; }
    float AttractionWeighting() const { return m_attractionWeighting; }
    float MaxVelocity() const { return m_maxVelocity; }
    void SetAttractionWeighting(float weighting) { m_attractionWeighting = weighting; }
    void SetMaxVelocity(float maxVelocity) { m_maxVelocity = maxVelocity; }

    // The horizontal offset from one point to another.
    static engine::Vec3 Flat(const engine::Vec3& from, const engine::Vec3& to);

private:
    float m_repulsiveRange = 1.5f;
    float m_minAttractionRange = 2.0f;
    float m_maxAttractionRange = 8.0f;
    float m_repulsionWeighting = 2.0f;
    float m_velocityMatchWeighting = 0.5f;
    float m_attractionWeighting = 46.8f;
    float m_maxVelocity = 10.0f;
    std::vector<engine::Handle<FlockAgent>> m_flockAgentPawns;
    InterfaceHandle<IFlockLead> m_flockLead;
};

} // namespace TQCore
