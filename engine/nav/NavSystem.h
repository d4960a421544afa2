#pragma once
// One per world: the crowd every NavMeshAgent walks in, on the mesh of the last NavMeshSurface that
// baked. Agents move once per frame after Update, then copy their positions to their transforms.
#include "engine/core/World.h"
#include "engine/nav/NavCrowd.h"

#include <vector>

namespace engine {

class NavMesh;
class NavMeshAgent;
class NavMeshSurface;

class NavSystem final : public ISystem {
public:
    // Joins `world` at once and leaves it when destroyed, which must happen before the world goes.
    explicit NavSystem(World& world, int maxAgents = 128, float maxAgentRadius = 1.0f);
    ~NavSystem() override;
    NavSystem(const NavSystem&) = delete;
    NavSystem& operator=(const NavSystem&) = delete;

    // The current world's system; null when it has none.
    static NavSystem* Current();

    void OnAnimate(float deltaTime) override;

    NavCrowd& GetCrowd() { return m_crowd; }
    // Null until a surface has baked.
    const NavMesh* GetNavMesh() const { return m_crowd.GetNavMesh(); }
    NavMeshSurface* GetActiveSurface() const { return m_surface; }

    // Called by the components.
    void SurfaceBaked(NavMeshSurface& surface);
    void SurfaceGone(NavMeshSurface& surface);
    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);

private:
    World& m_host;
    NavCrowd m_crowd;
    NavMeshSurface* m_surface = nullptr;
    std::vector<NavMeshAgent*> m_agents;
};

} // namespace engine
