#pragma once
// One character walking the navigation mesh, steered by its crowd.
#include "engine/core/Math.h"

#include <cstdint>

class dtCrowd;

namespace engine {

class NavCrowd;

struct NavAgentParams {
    float radius = 0.5f;
    float height = 2.0f;
    float speed = 3.5f;
    float acceleration = 8.0f;
    float angularSpeed = 120.0f; // degrees per second, for Yaw()
    float stoppingDistance = 0.0f;
    bool avoidance = true;
};

class NavAgent {
public:
    // Placed at the nearest mesh point to `position` when the crowd has a mesh, else off the mesh.
    NavAgent(NavCrowd& crowd, const Vec3& position, const NavAgentParams& params = {});
    ~NavAgent();
    NavAgent(const NavAgent&) = delete;
    NavAgent& operator=(const NavAgent&) = delete;

    // Paths to the mesh point nearest the target; an unreachable target leads to the nearest
    // reachable point. False (and nothing changes) when off the mesh or no mesh point is near the target.
    bool SetDestination(const Vec3& target);
    // Stops at once: no path, velocity zero.
    void ResetPath();
    bool PathPending() const { return m_motion == Motion::Moving && m_pending; }
    // True while following a path and after arriving at its end, until ResetPath or a failure.
    bool HasPath() const { return m_motion != Motion::Idle; }
    // Along the path on the ground plane; exact near the end, a lower bound further away.
    float RemainingDistance() const { return m_remaining; }
    // Where the current path ends (the nearest reachable point for an unreachable target).
    Vec3 Destination() const { return m_pathEnd; }

    float StoppingDistance() const { return m_params.stoppingDistance; }
    void SetStoppingDistance(float d);
    float Speed() const { return m_params.speed; }
    void SetSpeed(float speed);
    float Acceleration() const { return m_params.acceleration; }
    void SetAcceleration(float acceleration);
    float AngularSpeed() const { return m_params.angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond);
    const NavAgentParams& Params() const { return m_params; }

    // Exactly zero whenever the agent is not following a path.
    Vec3 Velocity() const { return m_velocity; }
    Vec3 Position() const { return m_position; }
    // Facing in radians about +Y (turns +Z towards +X), turned towards the velocity.
    float Yaw() const { return m_yaw; }
    void SetYaw(float yaw) { m_yaw = yaw; }
    // Jumps to the mesh point nearest `position` (within about two radii); clears the path.
    bool Warp(const Vec3& position);
    bool IsOnNavMesh() const { return m_index >= 0; }

private:
    friend class NavCrowd;
    enum class Motion { Idle, Moving, Arrived };

    void Join(dtCrowd& solver); // adds to the solver at the nearest mesh point
    void Leave();               // forgets the solver slot (the solver itself is gone or being replaced)
    void PushParams(dtCrowd& solver, float maxSpeed, float maxAcceleration);
    void Halt(dtCrowd& solver, Motion next);
    void BeforeSolve(dtCrowd& solver);
    void AfterSolve(dtCrowd& solver, float dt);
    bool Request(dtCrowd& solver, const Vec3& target);
    void CheckArrival(dtCrowd& solver, float dt);
    void Turn(float dt);
    dtCrowd* BoundSolver() const;

    NavCrowd* m_crowd;
    NavAgentParams m_params;
    int m_index = -1;
    Motion m_motion = Motion::Idle;
    bool m_pending = false;
    Vec3 m_position;
    Vec3 m_velocity;
    float m_yaw = 0;
    Vec3 m_pathEnd;
    float m_remaining = 0;
    float m_stallTime = 0;
    Vec3 m_stallFrom;
    float m_stallRemaining = 0;
};

} // namespace engine
