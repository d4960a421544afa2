/*
 * Moves one character over the navigation mesh through a slot in the crowd's Detour solver. A
 * destination request starts the path search and sets the agent Moving; each crowd update then
 * calls BeforeSolve to set the speed limit, runs the solver, and calls AfterSolve to copy the
 * result back and test for arrival. An agent that has arrived keeps its path end and sets off
 * again if pushed too far away. An m_index of -1 means there is no slot, and the solver must not
 * be asked about the agent then.
 */
#include "engine/nav/NavAgent.h"

#include "engine/core/Log.h"

#include "engine/nav/NavCrowd.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <cstdio>

namespace engine {
namespace {

// Closer than this to the end counts as there even with no stopping distance; the rest is snapped.
constexpr float ARRIVE_EPSILON = 0.05f;
// Speed kept when braking into the stopping distance, so the approach does not crawl forever.
constexpr float BRAKE_FLOOR_SPEED = 0.5f;
// A path end held by other agents: an agent near it that barely moves and gets no closer for this
// long stops where it stands.
constexpr float STALL_TIME = 1.0f;
constexpr float STALL_MOVE = 0.25f;
constexpr float STALL_PROGRESS = 0.05f;
constexpr float STALL_REACH = 0.25f;
// An arrived agent pushed this far beyond its stopping distance walks back.
constexpr float RESUME_DISTANCE = 0.5f;
// How far a target may lie from the mesh and still be reached (its nearest mesh point).
const float DESTINATION_EXTENTS[3] = {20.0f, 10.0f, 20.0f};

float PlaneDistance(const Vec3& a, const Vec3& b) {
    return Vec2::Distance({a.x, a.z}, {b.x, b.z});
}
Vec3 ToVec3(const float* v) {
    return {v[0], v[1], v[2]};
}

// A path search can take several updates. Until it ends, the corridor does not yet describe the
// new target.
bool IsPending(unsigned char state) {
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// Distance along the corridor's corners, then straight to the end when the corners stop short of it.
float RemainingAlong(const dtCrowdAgent& ag) {
    // The solver hands out only the next few corners. With the agent at (0, 0), corners (3, 0) and
    // (3, 4) and an end at (3, 10), the result is 3 + 4 + 6 = 13.
    Vec3 prev = ToVec3(ag.npos);
    float total = 0;
    for (int i = 0; i < ag.ncorners; ++i) {
        Vec3 c = ToVec3(&ag.cornerVerts[i * 3]);
        total += PlaneDistance(prev, c);
        prev = c;
    }
    bool reachesEnd = ag.ncorners > 0 && (ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END);
    if (!reachesEnd) {
        total += PlaneDistance(prev, ToVec3(ag.corridor.getTarget()));
    }
    return total;
}

float WrapAngle(float a) {
    while (a > PI) {
        a -= 2 * PI;
    }
    while (a < -PI) {
        a += 2 * PI;
    }
    return a;
}

} // namespace

NavAgent::NavAgent(NavCrowd& crowd, const Vec3& position, const NavAgentParams& params)
    : m_crowd(&crowd), m_params(params), m_position(position), m_pathEnd(position) {
    // Clamped before Register, which may call Join at once and read them.
    m_params.radius = std::max(0.01f, m_params.radius);
    m_params.height = std::max(0.01f, m_params.height);
    m_crowd->Register(this);
}

NavAgent::~NavAgent() {
    if (m_crowd) {
        m_crowd->Unregister(this);
    }
}

dtCrowd* NavAgent::BoundSolver() const {
    // Bind may rebuild the solver and give the agent a new slot or none, so m_index is read only
    // after it.
    if (!m_crowd || !m_crowd->Bind() || m_index < 0) {
        return nullptr;
    }
    return m_crowd->Solver();
}

void NavAgent::Join(dtCrowd& solver) {
    m_index = -1;
    m_motion = Motion::Idle;
    m_pending = false;
    m_velocity = {};
    // Half-size of the search box: two radii, but at least 1, so radius 0.5 searches 1 unit and
    // radius 0.8 searches 1.6.
    float r = std::max(2.0f * m_params.radius, 1.0f);
    const float extents[3] = {r, std::max(m_params.height, 1.0f), r};
    const float pos[3] = {m_position.x, m_position.y, m_position.z};
    dtPolyRef ref = 0;
    float nearest[3];
    const dtNavMeshQuery* query = solver.getNavMeshQuery();
    if (!query || dtStatusFailed(query->findNearestPoly(pos, extents, solver.getFilter(0), &ref, nearest)) ||
        ref == 0) {
        return;
    }
    dtCrowdAgentParams p{};
    p.radius = m_params.radius;
    p.height = m_params.height;
    int index = solver.addAgent(nearest, &p);
    if (index < 0) {
        Log("nav: crowd is full, agent stays off the mesh");
        return;
    }
    m_index = index;
    m_position = ToVec3(nearest);
    m_pathEnd = m_position;
    PushParams(solver, 0, 0);
}

void NavAgent::Leave() {
    m_index = -1;
    m_motion = Motion::Idle;
    m_pending = false;
    m_velocity = {};
    m_remaining = 0;
}

void NavAgent::PushParams(dtCrowd& solver, float maxSpeed, float maxAcceleration) {
    // updateAgentParameters replaces the whole set, so the fields are filled in again even when
    // just the speed changes.
    dtCrowdAgentParams p{};
    p.radius = m_params.radius;
    p.height = m_params.height;
    p.maxSpeed = std::max(0.0f, maxSpeed);
    p.maxAcceleration = std::max(0.0f, maxAcceleration);
    p.collisionQueryRange = m_params.radius * 12.0f;
    p.pathOptimizationRange = m_params.radius * 30.0f;
    p.separationWeight = 2.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    // No separation steering: it keeps neighbours several radii apart and makes them circle their goals.
    if (m_params.avoidance) {
        p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    }
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    p.userData = this;
    solver.updateAgentParameters(m_index, &p);
}

// Standing agents get no acceleration, so the solver keeps their velocity at exactly zero.
void NavAgent::Halt(dtCrowd& solver, Motion next) {
    // m_pathEnd and m_remaining are left alone here; callers set them as the kind of stop
    // requires.
    solver.resetMoveTarget(m_index);
    dtCrowdAgent* ag = solver.getEditableAgent(m_index);
    dtVset(ag->vel, 0, 0, 0);
    dtVset(ag->nvel, 0, 0, 0);
    dtVset(ag->dvel, 0, 0, 0);
    PushParams(solver, 0, 0);
    m_velocity = {};
    m_motion = next;
    m_pending = false;
}

bool NavAgent::Request(dtCrowd& solver, const Vec3& target) {
    const float pos[3] = {target.x, target.y, target.z};
    dtPolyRef ref = 0;
    float nearest[3];
    // Nothing in the agent changes until the solver has accepted the target, so a refused request
    // leaves the current path running.
    if (dtStatusFailed(solver.getNavMeshQuery()->findNearestPoly(pos, DESTINATION_EXTENTS,
                                                                 solver.getFilter(0), &ref, nearest)) ||
        ref == 0 || !solver.requestMoveTarget(m_index, ref, nearest)) {
        return false;
    }
    PushParams(solver, m_params.speed, m_params.acceleration);
    m_motion = Motion::Moving;
    m_pending = true;
    m_pathEnd = ToVec3(nearest);
    // The straight line serves until the corridor is known and RemainingAlong takes over.
    m_remaining = PlaneDistance(m_position, m_pathEnd);
    m_stallTime = 0;
    m_stallFrom = m_position;
    m_stallRemaining = m_remaining;
    return true;
}

bool NavAgent::SetDestination(const Vec3& target) {
    dtCrowd* solver = target.IsFinite() ? BoundSolver() : nullptr;
    return solver && Request(*solver, target);
}

void NavAgent::ResetPath() {
    if (dtCrowd* solver = BoundSolver()) {
        Halt(*solver, Motion::Idle);
    } else {
        Leave();
    }
    m_remaining = 0;
}

bool NavAgent::Warp(const Vec3& position) {
    dtCrowd* solver = position.IsFinite() && m_crowd && m_crowd->Bind() ? m_crowd->Solver() : nullptr;
    if (!solver) {
        return false;
    }
    float r = std::max(2.0f * m_params.radius, 1.0f);
    const float extents[3] = {r, std::max(m_params.height, 1.0f), r};
    const float pos[3] = {position.x, position.y, position.z};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(
            solver->getNavMeshQuery()->findNearestPoly(pos, extents, solver->getFilter(0), &ref, nearest)) ||
        ref == 0) {
        return false;
    }
    // The old slot is given up only once a mesh point is found, so a failed search leaves the
    // agent where it was.
    if (m_index >= 0) {
        solver->removeAgent(m_index);
    }
    // Join starts its own search from m_position, so this is set first.
    m_position = ToVec3(nearest);
    Join(*solver);
    m_remaining = 0;
    return IsOnNavMesh();
}

void NavAgent::SetStoppingDistance(float d) {
    m_params.stoppingDistance = std::max(0.0f, d);
}

void NavAgent::SetSpeed(float speed) {
    m_params.speed = std::max(0.0f, speed);
    // A standing agent keeps its zero limits; the new speed is pushed by its next Request.
    if (m_motion == Motion::Moving) {
        if (dtCrowd* solver = BoundSolver()) {
            PushParams(*solver, m_params.speed, m_params.acceleration);
        }
    }
}

void NavAgent::SetAcceleration(float acceleration) {
    m_params.acceleration = std::max(0.0f, acceleration);
    SetSpeed(m_params.speed);
}

void NavAgent::SetAngularSpeed(float degreesPerSecond) {
    m_params.angularSpeed = std::max(0.0f, degreesPerSecond);
}

void NavAgent::BeforeSolve(dtCrowd& solver) {
    if (m_index < 0 || m_motion != Motion::Moving || m_pending) {
        return;
    }
    // Brake so the stop at the stopping distance comes from a walking pace.
    float speed = m_params.speed;
    float a = m_params.acceleration;
    if (a > 0) {
        // Braking follows v squared = 2ad: with acceleration 8 and 0.25 left, the limit is 2 + 0.5
        // = 2.5. The distance is the one measured by the last AfterSolve.
        float d = std::max(0.0f, m_remaining - m_params.stoppingDistance);
        speed = std::min(speed, std::sqrt(2.0f * a * d) + BRAKE_FLOOR_SPEED);
    }
    PushParams(solver, speed, a);
}

void NavAgent::AfterSolve(dtCrowd& solver, float dt) {
    if (m_index < 0) {
        return;
    }
    const dtCrowdAgent* ag = solver.getAgent(m_index);
    m_position = ToVec3(ag->npos);
    if (m_motion != Motion::Moving) {
        m_velocity = {};
        // With a stopping distance of 1, the agent must be more than 1.5 from the path end before
        // it walks back.
        if (m_motion == Motion::Arrived &&
            PlaneDistance(m_position, m_pathEnd) > m_params.stoppingDistance + RESUME_DISTANCE) {
            Request(solver, m_pathEnd);
        }
        return;
    }
    unsigned char state = ag->targetState;
    if (state == DT_CROWDAGENT_TARGET_FAILED || state == DT_CROWDAGENT_TARGET_NONE) {
        Halt(solver, Motion::Idle);
        m_remaining = 0;
        return;
    }
    m_pending = IsPending(state);
    m_velocity = ToVec3(ag->vel);
    if (!m_pending) {
        // For an unreachable target the solver ends the path elsewhere, so the end is read back.
        m_pathEnd = ToVec3(ag->corridor.getTarget());
        m_remaining = RemainingAlong(*ag);
        // Runs after the velocity is copied, since Halt may zero it again; Turn then keeps the
        // facing.
        CheckArrival(solver, dt);
    }
    Turn(dt);
}

void NavAgent::CheckArrival(dtCrowd& solver, float dt) {
    float stop = m_params.stoppingDistance;
    if (m_remaining <= std::max(stop, ARRIVE_EPSILON)) {
        // Reached only with a stopping distance below ARRIVE_EPSILON. The solver's own position is
        // moved too, or the next AfterSolve would bring the old one back.
        if (m_remaining > stop) {
            const float end[3] = {m_pathEnd.x, m_pathEnd.y, m_pathEnd.z};
            dtVcopy(solver.getEditableAgent(m_index)->npos, end);
            m_position = m_pathEnd;
            m_remaining = 0;
        }
        Halt(solver, Motion::Arrived);
        return;
    }
    m_stallTime += dt;
    if (m_stallTime < STALL_TIME) {
        return;
    }
    // All three must hold over the last window. With radius 0.5 and no stopping distance, the
    // agent must be within 0 + 1 + 0.25 = 1.25 of the end, so one blocked far away keeps trying.
    bool stuck = PlaneDistance(m_position, m_stallFrom) < STALL_MOVE &&
                 m_remaining > m_stallRemaining - STALL_PROGRESS &&
                 m_remaining <= stop + 2.0f * m_params.radius + STALL_REACH;
    m_stallTime = 0;
    m_stallFrom = m_position;
    m_stallRemaining = m_remaining;
    if (stuck) {
        // The spot becomes the path end; measured from the old one, the arrived agent might count
        // as pushed away and set off again.
        m_pathEnd = m_position;
        m_remaining = 0;
        Halt(solver, Motion::Arrived);
    }
}

void NavAgent::Turn(float dt) {
    float speed = Vec2(m_velocity.x, m_velocity.z).Length();
    // At very low speed the direction is unsteady, so the facing is kept.
    if (speed < 0.05f) {
        return;
    }
    // Wrapping picks the shorter way round: from 170 to -170 degrees is +20, not -340. At 120
    // degrees per second and a dt of 0.1, the turn is at most 12 degrees.
    float diff = WrapAngle(std::atan2(m_velocity.x, m_velocity.z) - m_yaw);
    float step = m_params.angularSpeed * DEG2RAD * dt;
    m_yaw = WrapAngle(m_yaw + std::clamp(diff, -step, step));
}

} // namespace engine
