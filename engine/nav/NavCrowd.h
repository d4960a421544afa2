#pragma once
// Steers every NavAgent on one navigation mesh together, with local avoidance between them.
#include <cstdint>
#include <vector>

class dtCrowd;

namespace engine {

class NavAgent;
class NavMesh;

class NavCrowd {
public:
    explicit NavCrowd(int maxAgents = 128, float maxAgentRadius = 1.0f);
    ~NavCrowd(); // agents still alive simply leave the mesh
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    // The mesh must outlive the crowd or be unset first. A re-bake of the same mesh is picked up on
    // the next call; agents are put back at the nearest point of the new mesh with their paths cleared.
    void SetNavMesh(const NavMesh* mesh);
    const NavMesh* GetNavMesh() const { return m_mesh; }

    // Moves every agent by dt seconds (once per frame).
    void Update(float dt);
    std::size_t AgentCount() const { return m_agents.size(); }

private:
    friend class NavAgent;
    void Register(NavAgent* agent);
    void Unregister(NavAgent* agent);
    // Makes sure the solver runs on the mesh's current version; false when there is no mesh.
    bool Bind();
    dtCrowd* Solver() const { return m_solver; }

    dtCrowd* m_solver = nullptr;
    const NavMesh* m_mesh = nullptr;
    std::uint32_t m_boundVersion = 0;
    int m_maxAgents;
    float m_maxAgentRadius;
    std::vector<NavAgent*> m_agents;
};

} // namespace engine
