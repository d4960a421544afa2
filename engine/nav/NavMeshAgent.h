#pragma once
// A character that walks the world's navigation mesh (NavSystem). Each frame after Update it moves
// and copies its position (and, when asked, its heading) to the transform; moving the transform from
// elsewhere warps it. Without a NavSystem or a baked mesh it stands still and refuses destinations.
// An obstacle-only agent is moved by something else (a physics body): it follows its transform,
// the others steer around it, and the crowd never moves it or its transform.
#include "engine/core/Component.h"
#include "engine/nav/NavAgent.h"

#include <memory>

namespace engine {

class NavSystem;

class NavMeshAgent final : public Component {
    WC_TYPE_NAME(NavMeshAgent)
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    // Paths to the mesh point nearest `target` (the nearest reachable point when it cannot be
    // reached). False, changing nothing, when off the mesh or no mesh point is near the target.
    // While stopped the destination is kept for when the agent goes on.
    bool SetDestination(const Vec3& target);
    // Where the current path ends.
    Vec3 GetDestination() const;
    // Stops at once and forgets the path.
    void ResetPath();
    bool PathPending() const;
    // Following a path, arrived at its end, or holding one while stopped.
    bool HasPath() const;
    float GetRemainingDistance() const;
    // Exactly zero whenever the agent is not walking.
    Vec3 GetVelocity() const;
    // Jumps to the mesh point nearest `position` and clears the path; false when there is none near.
    bool Warp(const Vec3& position);
    // Halts where it is, velocity zero, keeping the path; going on walks it again.
    bool IsStopped() const { return m_stopped; }
    void SetIsStopped(bool stopped);
    bool IsOnNavMesh() const;

    float GetStoppingDistance() const { return m_params.stoppingDistance; }
    void SetStoppingDistance(float distance);
    float GetSpeed() const { return m_params.speed; }
    void SetSpeed(float speed);
    float GetAcceleration() const { return m_params.acceleration; }
    void SetAcceleration(float acceleration);
    float GetAngularSpeed() const { return m_params.angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond);
    float GetRadius() const { return m_params.radius; }
    float GetHeight() const { return m_params.height; }
    bool GetUpdateRotation() const { return m_updateRotation; }
    void SetUpdateRotation(bool update) { m_updateRotation = update; }
    // Takes no destinations while set.
    bool IsObstacleOnly() const { return m_obstacleOnly; }
    void SetObstacleOnly(bool obstacleOnly) { m_obstacleOnly = obstacleOnly; }

    // Null while disabled or outside a NavSystem.
    NavAgent* GetAgent() const { return m_agent.get(); }

    void Fields(FieldSet& f) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavSystem;
    void Attach(NavSystem& system);
    void Detach();
    void BeforeCrowd();
    void AfterCrowd();

    NavAgentParams m_params;
    bool m_updateRotation = true;
    bool m_obstacleOnly = false;
    Vec3 m_placedAt; // an obstacle's agent position after its last warp
    // Height of the transform above the mesh.
    float m_baseOffset = 0;

    NavSystem* m_system = nullptr;
    std::unique_ptr<NavAgent> m_agent;
    std::uint32_t m_writtenVersion = 0;
    float m_writtenYaw = 0;
    bool m_stopped = false;
    bool m_holding = false; // a path kept while stopped
    Vec3 m_heldTarget;
    float m_heldRemaining = 0;
};

} // namespace engine
