/*
 * Ties an agent to a FlockLead and turns the lead's state into one velocity per frame. Joining and
 * leaving both go through SetFlockLead, so the agent's handle and its registration with the lead
 * change together. ComputeVelocity only reads; Update stores its result and passes it to the
 * mover.
 */
#include "game/util/flocking/FlockAgent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "game/util/flocking/FlockLead.h"
#include "game/util/math/GameRandom.h"
#include "game/util/math/MathHelper.h"

namespace TQCore {

WC_REGISTER_COMPONENT(FlockAgent);

using engine::Vec3;

void FlockAgent::Fields(engine::FieldSet& f) {
    f.Field("m_minPersonalSpaceWeighting", m_minPersonalSpaceWeighting);
    f.Field("m_maxPersonalSpaceWeighting", m_maxPersonalSpaceWeighting);
    f.Field("m_canMove", m_canMove);
    f.Field("m_followMode", m_followMode);
    f.Field("m_flockLead", m_flockLead);
}

void FlockAgent::Awake() {
    // An authored flock is joined like any other.
    if (FlockLead* lead = m_flockLead.Get()) {
        // Cleared first, so that SetFlockLead does not try to remove the agent from a flock it has
        // not yet registered with.
        m_flockLead = nullptr;
        SetFlockLead(lead);
    }
}

void FlockAgent::Start() {
    // Replaces any weighting set before Start.
    m_personalSpaceWeighting =
        GameRandom::Shared().Range(m_minPersonalSpaceWeighting, m_maxPersonalSpaceWeighting);
}

void FlockAgent::OnDestroy() {
    // Takes the agent off its lead's register before it goes.
    RemoveFlockLead();
}

void FlockAgent::SetFlockLead(FlockLead* flockLead) {
    if (FlockLead* old = m_flockLead.Get()) {
        old->RemoveAgent(this);
    }
    m_flockLead = flockLead;
    if (flockLead) {
        flockLead->RegisterFlockAgent(this);
    }
}

FlockLead* FlockAgent::GetFlockLead() const {
    return m_flockLead.Get();
}

Vec3 FlockAgent::ComputeVelocity() const {
    const FlockLead* flock = m_flockLead.Get();
    // Zero is still handed to the mover, so a held agent stops instead of keeping its last
    // velocity.
    if (!flock || !m_canMove) {
        return {};
    }
    Vec3 pull{};
    float repulsionWeighting = flock->RepulsionWeighting();
    if (m_followMode == FollowMode::NORMAL) {
        if (const engine::Transform* leader = flock->GetLeadTransform()) {
            const Vec3 offset = FlockLead::Flat(GetTransform()->GetPosition(), leader->GetPosition());
            // The pull is keyed from 0 at the minimum attraction range to 1 at the maximum, so
            // agents near the leader are not drawn closer.
            const float strength = MathHelper::KeyInterpolate(offset.Length(), flock->MinAttractionRange(),
                                                              flock->MaxAttractionRange(), 0.0f, 1.0f);
            pull = offset.Normalized() * strength;
        }
    } else {
        // A repulsion weighting of 2 becomes 0.1.
        repulsionWeighting *= HOLDING_REPULSION_SHARE;
    }
    const Vec3 velocity =
        flock->GetLeadVelocity() * flock->VelocityMatchWeighting() + pull * flock->AttractionWeighting() +
        flock->CumulativeRepulsiveForce(this) * repulsionWeighting * m_personalSpaceWeighting;
    // The limit applies to the sum, so strong forces change the direction but cannot exceed the
    // top speed.
    return MathHelper::LimitMagnitude(velocity, flock->MaxVelocity());
}

void FlockAgent::Update() {
    m_lastKnownVelocity = ComputeVelocity();
    if (IFlockableAgent* mover = m_flockableAgent.Get()) {
        mover->SetVelocity(m_lastKnownVelocity);
    }
}

} // namespace TQCore
