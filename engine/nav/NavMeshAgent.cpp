/*
 * Ties a crowd agent to the object's transform. NavSystem attaches the component, which creates
 * the NavAgent, and then calls BeforeCrowd and AfterCrowd around each crowd update: the first
 * carries outside moves of the transform into the crowd, the second writes the crowd's result
 * back. The transform version recorded after each write is what tells the two directions apart.
 * While stopped, the agent has no path in the crowd; its destination is held here and requested
 * again when it goes on.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/TransformPose.h"

#include <cmath>

namespace engine {

WC_REGISTER_COMPONENT(NavMeshAgent);

namespace {
// How far the crowd may push an obstacle before it is put back under its body.
constexpr float OBSTACLE_SLACK = 0.01f;
} // namespace

NavMeshAgent::NavMeshAgent() = default;
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::Fields(FieldSet& f) {
    f.Field("m_speed", m_params.speed);
    f.Field("m_angularSpeed", m_params.angularSpeed);
    f.Field("m_acceleration", m_params.acceleration);
    f.Field("m_stoppingDistance", m_params.stoppingDistance);
    f.Field("m_radius", m_params.radius);
    f.Field("m_height", m_params.height);
    f.Field("m_avoidance", m_params.avoidance);
    f.Field("m_updateRotation", m_updateRotation);
    f.Field("m_baseOffset", m_baseOffset);
    f.Field("m_obstacleOnly", m_obstacleOnly);
}

void NavMeshAgent::OnEnable() {
    // Without a system nothing happens yet; a NavSystem created later looks for the existing
    // agents itself.
    if (NavSystem* nav = NavSystem::Current()) {
        nav->Register(*this);
    }
}

void NavMeshAgent::OnDisable() {
    // Uses the system it was attached to, not the current one. m_system is null when the system
    // was destroyed first, as its destructor detaches the agents.
    if (m_system) {
        m_system->Unregister(*this);
    }
}

// The crowd works at mesh height, the transform m_baseOffset above it: with an offset of 1, a
// transform at y 3 gives an agent at y 2. Yaw and version are noted so that the starting pose is
// not mistaken for a later outside move.
void NavMeshAgent::Attach(NavSystem& system) {
    m_system = &system;
    Transform* t = GetTransform();
    m_agent =
        std::make_unique<NavAgent>(system.GetCrowd(), t->GetPosition() - Vec3{0, m_baseOffset, 0}, m_params);
    m_writtenYaw = YawOf(t->GetRotation());
    m_agent->SetYaw(m_writtenYaw);
    m_writtenVersion = t->GetVersion();
    m_stopped = false;
    m_holding = false;
}

void NavMeshAgent::Detach() {
    m_agent.reset();
    m_system = nullptr;
    m_holding = false;
}

bool NavMeshAgent::SetDestination(const Vec3& target) {
    if (!m_agent || m_obstacleOnly) {
        return false;
    }
    if (m_stopped) {
        if (!m_agent->IsOnNavMesh() || !target.IsFinite()) {
            return false;
        }
        m_holding = true;
        m_heldTarget = target;
        // No path exists while stopped, so the remaining distance is the straight line to the
        // target.
        m_heldRemaining = Vec3::Distance(m_agent->Position(), target);
        return true;
    }
    return m_agent->SetDestination(target);
}

Vec3 NavMeshAgent::GetDestination() const {
    if (m_stopped && m_holding) {
        return m_heldTarget;
    }
    return m_agent ? m_agent->Destination() : GetTransform()->GetPosition();
}

void NavMeshAgent::ResetPath() {
    m_holding = false;
    if (m_agent) {
        m_agent->ResetPath();
    }
}

bool NavMeshAgent::PathPending() const {
    return m_agent && !m_stopped && m_agent->PathPending();
}

bool NavMeshAgent::HasPath() const {
    if (m_stopped) {
        return m_holding;
    }
    return m_agent && m_agent->HasPath();
}

float NavMeshAgent::GetRemainingDistance() const {
    if (m_stopped) {
        return m_holding ? m_heldRemaining : 0.0f;
    }
    return m_agent ? m_agent->RemainingDistance() : 0.0f;
}

Vec3 NavMeshAgent::GetVelocity() const {
    return m_agent ? m_agent->Velocity() : Vec3{};
}

bool NavMeshAgent::Warp(const Vec3& position) {
    if (!m_agent || !m_agent->Warp(position - Vec3{0, m_baseOffset, 0})) {
        return false;
    }
    // A held destination belongs to the old place and is dropped. AfterCrowd then moves the
    // transform at once instead of at the next update, and records its version so the jump is not
    // taken for an outside move.
    m_holding = false;
    AfterCrowd();
    return true;
}

void NavMeshAgent::SetIsStopped(bool stopped) {
    if (m_stopped == stopped) {
        return;
    }
    if (stopped && m_agent && m_agent->HasPath()) {
        // Destination and distance are copied out before ResetPath, which makes the agent forget
        // them.
        m_holding = true;
        m_heldTarget = m_agent->Destination();
        m_heldRemaining = m_agent->RemainingDistance();
        m_agent->ResetPath();
    }
    m_stopped = stopped;
    // The path is searched anew from where the agent stands now, so it may differ from the one it
    // was stopped on.
    if (!stopped && m_holding && m_agent) {
        m_agent->SetDestination(m_heldTarget);
        m_holding = false;
    }
}

bool NavMeshAgent::IsOnNavMesh() const {
    return m_agent && m_agent->IsOnNavMesh();
}

void NavMeshAgent::SetStoppingDistance(float distance) {
    // The copy in m_params outlives the NavAgent, so an agent created by a later Attach starts
    // with the value set here.
    m_params.stoppingDistance = std::max(0.0f, distance);
    if (m_agent) {
        m_agent->SetStoppingDistance(distance);
    }
}

void NavMeshAgent::SetSpeed(float speed) {
    m_params.speed = std::max(0.0f, speed);
    if (m_agent) {
        m_agent->SetSpeed(speed);
    }
}

void NavMeshAgent::SetAcceleration(float acceleration) {
    m_params.acceleration = std::max(0.0f, acceleration);
    if (m_agent) {
        m_agent->SetAcceleration(acceleration);
    }
}

void NavMeshAgent::SetAngularSpeed(float degreesPerSecond) {
    m_params.angularSpeed = std::max(0.0f, degreesPerSecond);
    if (m_agent) {
        m_agent->SetAngularSpeed(degreesPerSecond);
    }
}

void NavMeshAgent::BeforeCrowd() {
    // Moved by someone else (a spawner, a tween): follow the transform. Without a mesh the move waits
    // for one, so a bake does not put the agent back where it was created.
    Transform* t = GetTransform();
    const NavMesh* mesh = m_system ? m_system->GetNavMesh() : nullptr;
    if (!m_agent || !mesh || !mesh->IsBaked()) {
        return;
    }
    // An obstacle pushed aside by the crowd goes back to where its body is.
    const bool displaced = m_obstacleOnly && m_agent->IsOnNavMesh() &&
                           Vec2::Distance({m_agent->Position().x, m_agent->Position().z},
                                          {m_placedAt.x, m_placedAt.z}) > OBSTACLE_SLACK;
    // Any change of the transform's version since the last recorded one means somebody else wrote
    // it.
    if (t->GetVersion() != m_writtenVersion || displaced) {
        m_writtenVersion = t->GetVersion();
        m_agent->Warp(t->GetPosition() - Vec3{0, m_baseOffset, 0});
        // Keeps where the agent really landed, not where the transform is. A body standing beside
        // the mesh would otherwise look displaced on every update and be warped each time.
        m_placedAt = m_agent->Position();
        m_holding = false;
    }
}

void NavMeshAgent::AfterCrowd() {
    // An obstacle's transform belongs to whatever moves it, so the function leaves before any
    // write.
    if (!m_agent || !m_agent->IsOnNavMesh() || m_obstacleOnly) {
        return;
    }
    Transform* t = GetTransform();
    Vec3 p = m_agent->Position() + Vec3{0, m_baseOffset, 0};
    // An agent that stands still does not write to its transform.
    if (t->GetPosition() != p) {
        t->SetPosition(p);
    }
    // Compared with the last yaw written, not with the transform's rotation, so a rotation set
    // from elsewhere stays until the agent's own heading changes. The yaw is in radians and Euler
    // takes degrees: 1.5708 becomes 90. Pitch and roll are set to zero.
    if (m_updateRotation && m_agent->Yaw() != m_writtenYaw) {
        m_writtenYaw = m_agent->Yaw();
        t->SetRotation(Quat::Euler(0, m_writtenYaw * RAD2DEG, 0));
    }
    // Must follow both writes above; recorded earlier, the agent's own move would look like an
    // outside one and warp it on the next update, losing its path.
    m_writtenVersion = t->GetVersion();
}

} // namespace engine
