/*
 * Keeps the list of agents in a flock plus a handle to its leader, and answers the questions
 * agents ask when choosing a velocity. Agents are held through handles that can go null while
 * still in the list, so each walk over the list resolves the handle and skips dead entries. The
 * neighbour searches measure on the ground plane through Flat and leave out the asking agent.
 * Nothing is cached: each answer is worked out from the transforms as they stand at the call.
 */
#include "game/util/flocking/FlockLead.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "game/util/flocking/FlockAgent.h"

#include <algorithm>

namespace TQCore {

WC_REGISTER_COMPONENT(FlockLead);

using engine::Vec3;

// Only the seven tuning values are fields; the agent list and the leader are runtime state, filled
// by registration.
void FlockLead::Fields(engine::FieldSet& f) {
    f.Field("m_repulsiveRange", m_repulsiveRange);
    f.Field("m_minAttractionRange", m_minAttractionRange);
    f.Field("m_maxAttractionRange", m_maxAttractionRange);
    f.Field("m_repulsionWeighting", m_repulsionWeighting);
    f.Field("m_velocityMatchWeighting", m_velocityMatchWeighting);
    f.Field("m_attractionWeighting", m_attractionWeighting);
    f.Field("m_maxVelocity", m_maxVelocity);
}

Vec3 FlockLead::Flat(const Vec3& from, const Vec3& to) {
    return {to.x - from.x, 0.0f, to.z - from.z};
}

int FlockLead::RegisterFlockAgent(FlockAgent* agent) {
    m_flockAgentPawns.emplace_back(agent);
    return static_cast<int>(m_flockAgentPawns.size());
}

// Drops the first matching entry only, so an agent registered twice has to be removed twice. The
// erase keeps the order of the rest, on which ties in the closest-agent search depend.
void FlockLead::RemoveAgent(FlockAgent* agentToRemove) {
    auto found = std::find_if(
        m_flockAgentPawns.begin(), m_flockAgentPawns.end(),
        [agentToRemove](const engine::Handle<FlockAgent>& h) { return h.Get() == agentToRemove; });
    if (found != m_flockAgentPawns.end()) {
        m_flockAgentPawns.erase(found);
    }
}

// Counts entries that still resolve, so the result can be lower than the number RegisterFlockAgent
// returned.
int FlockLead::SizeOfFlock() const {
    return static_cast<int>(
        std::count_if(m_flockAgentPawns.begin(), m_flockAgentPawns.end(),
                      [](const engine::Handle<FlockAgent>& h) { return h.Get() != nullptr; }));
}

Vec3 FlockLead::GetLeadVelocity() const {
    const IFlockLead* lead = m_flockLead.Get();
    return lead ? lead->GetVelocity() : Vec3{};
}

engine::Transform* FlockLead::GetLeadTransform() const {
    const IFlockLead* lead = m_flockLead.Get();
    return lead ? lead->GetTransform() : nullptr;
}

// Falls off as 1 / distance: with a range of 1.5 the push is 1 at distance 1.5 and 0.5 at 3. The
// SAME_SPOT test keeps the division away from zero.
float FlockLead::RepulsiveForce(float distance) const {
    return distance > SAME_SPOT ? m_repulsiveRange / distance : 0.0f;
}

Vec3 FlockLead::CumulativeRepulsiveForce(const FlockAgent* fromAgent) const {
    Vec3 sum{};
    if (!fromAgent) {
        return sum;
    }
    const Vec3 from = fromAgent->GetTransform()->GetPosition();
    const float reach = REPULSION_REACH * m_repulsiveRange;
    for (const engine::Handle<FlockAgent>& handle : m_flockAgentPawns) {
        const FlockAgent* other = handle.Get();
        if (!other || other == fromAgent) {
            continue;
        }
        const Vec3 offset = Flat(from, other->GetTransform()->GetPosition());
        const float d = offset.Length();
        // Two agents on one spot have no direction to push in.
        if (d < reach && d > SAME_SPOT) {
            // Dividing by d turns the offset into a direction. A neighbour 3 units along +x with a
            // range of 1.5 has force 0.5, so the offset is scaled by 0.5 / 3 and the sum moves by
            // -0.5 on x.
            sum -= offset * (RepulsiveForce(d) / d);
        }
    }
    return sum;
}

FlockAgent* FlockLead::GetClosestAgent(const FlockAgent* fromTarget) const {
    // An empty predicate accepts every agent and a negative radius switches the distance limit
    // off.
    return GetClosestAgentThatCanDoSomething(fromTarget, {}, -1.0f);
}

FlockAgent* FlockLead::GetClosestAgentThatCanDoSomething(const FlockAgent* fromAgent,
                                                         const CanAgentDoSomething& canDo,
                                                         float radius) const {
    if (!fromAgent) {
        return nullptr;
    }
    const Vec3 from = fromAgent->GetTransform()->GetPosition();
    FlockAgent* best = nullptr;
    float bestDistance = 0;
    for (const engine::Handle<FlockAgent>& handle : m_flockAgentPawns) {
        FlockAgent* other = handle.Get();
        if (!other || other == fromAgent || (canDo && !canDo(other))) {
            continue;
        }
        const Vec3 offset = Flat(from, other->GetTransform()->GetPosition());
        const float squared = Vec3::Dot(offset, offset);
        // The radius is compared with the squared distance, as the kit always has.
        if (radius >= 0 && !(squared < radius)) {
            continue;
        }
        // The strict comparison keeps the earlier agent on a tie, and testing best first means
        // bestDistance needs no special starting value.
        if (!best || squared < bestDistance) {
            best = other;
            bestDistance = squared;
        }
    }
    return best;
}

Vec3 FlockLead::GetCentrePosition() const {
    Vec3 sum = GetTransform()->GetPosition();
    // Starts at 1 for this object's own position, so an empty flock gives that position and the
    // division is never by zero. Heights are averaged too, unlike in the distance checks.
    int count = 1;
    for (const engine::Handle<FlockAgent>& handle : m_flockAgentPawns) {
        if (const FlockAgent* agent = handle.Get()) {
            sum += agent->GetTransform()->GetPosition();
            ++count;
        }
    }
    return sum / static_cast<float>(count);
}

} // namespace TQCore
