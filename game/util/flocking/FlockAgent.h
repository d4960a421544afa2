#pragma once
// One member of a flock: every frame it takes the leader's velocity, a pull towards the leader and a
// push away from the other agents, weighed by its FlockLead, limits the sum to the flock's top speed
// and hands it to its mover. Without a flock, or while it may not move, it hands over zero. Its own
// repulsion factor is drawn from the run's random source when it first becomes active, so agents keep
// slightly different distances.
//
// DONT_MOVE_TOWARDS_LEADER agents feel no pull and barely any push, but still match the leader's velocity.
//
// Authored: "m_minPersonalSpaceWeighting" (0.8), "m_maxPersonalSpaceWeighting" (1.25), "m_canMove" (true),
// "m_followMode" (0 normal, 1 don't move towards the leader), "m_flockLead" (a FlockLead to join).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/util/InterfaceHandle.h"
#include "game/util/flocking/IFlockableAgent.h"

namespace TQCore {

class FlockLead;

class FlockAgent : public engine::Component {
    WC_TYPE_NAME(FlockAgent)
public:
    enum class FollowMode { NORMAL = 0, DONT_MOVE_TOWARDS_LEADER = 1 };
    // How much of the push a DONT_MOVE_TOWARDS_LEADER agent keeps.
    static constexpr float HOLDING_REPULSION_SHARE = 0.05f;

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Leaves its old flock and joins the new one (none: leaves only).
    void SetFlockLead(FlockLead* flockLead);
    void RemoveFlockLead() { SetFlockLead(nullptr); }
    FlockLead* GetFlockLead() const;
    void SetCanMove(bool canMove) { m_canMove = canMove; }
    bool CanMove() const { return m_canMove; }
    void SetFollowMode(FollowMode followMode) { m_followMode = followMode; }
    FollowMode GetFollowMode() const { return m_followMode; }
    void RegisterFlockableAgent(IFlockableAgent* agent) { m_flockableAgent.Assign(agent); }

    // The velocity this frame's rule gives, without handing it over.
    engine::Vec3 ComputeVelocity() const;
    engine::Vec3 LastKnownVelocity() const { return m_lastKnownVelocity; }
    float PersonalSpaceWeighting() const { return m_personalSpaceWeighting; }
    void SetPersonalSpaceWeighting(float weighting) { m_personalSpaceWeighting = weighting; }

private:
    float m_minPersonalSpaceWeighting = 0.8f;
    float m_maxPersonalSpaceWeighting = 1.25f;
    bool m_canMove = true;
    float m_personalSpaceWeighting = 1.0f;
    engine::Handle<FlockLead> m_flockLead;
    engine::Vec3 m_lastKnownVelocity{};
    InterfaceHandle<IFlockableAgent> m_flockableAgent;
    FollowMode m_followMode = FollowMode::NORMAL;
};

} // namespace TQCore
