/*
 * Connects a world's agents and surfaces to one crowd. Each OnAnimate passes transforms into the
 * crowd, updates it and passes the results back, in that order for all agents together. One
 * surface at a time supplies the mesh, the latest to report a bake, and the crowd holds a plain
 * pointer into it, so a surface has to report when it goes. The static NavMesh queries at the end
 * use that same mesh.
 */
#include "engine/nav/NavSystem.h"

#include "engine/core/PerWorld.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"

#include <algorithm>

namespace engine {

NavSystem::NavSystem(World& world, int maxAgents, float maxAgentRadius)
    : m_host(world), m_crowd(maxAgents, maxAgentRadius) {
    PerWorld<NavSystem>::Add(world, *this);
    world.AddSystem(this);
    // Agents enabled and surfaces baked before this system existed found no system to report to,
    // so both are picked up here. If several surfaces are baked, the last one found is used.
    std::vector<NavMeshAgent*> agents;
    world.FindObjectsOfType(agents);
    for (NavMeshAgent* a : agents) {
        Register(*a);
    }
    std::vector<NavMeshSurface*> surfaces;
    world.FindObjectsOfType(surfaces);
    for (NavMeshSurface* s : surfaces) {
        if (s->GetNavMesh().IsBaked()) {
            SurfaceBaked(*s);
        }
    }
}

NavSystem::~NavSystem() {
    m_host.RemoveSystem(this);
    PerWorld<NavSystem>::Remove(m_host, *this);
    // Calls Detach directly because Unregister would erase from m_agents during the loop. The
    // agents go while m_crowd, a member, is still alive.
    for (NavMeshAgent* a : m_agents) {
        a->Detach();
    }
    m_crowd.SetNavMesh(nullptr);
}

NavSystem* NavSystem::Current() {
    return PerWorld<NavSystem>::Current();
}

void NavSystem::OnAnimate(float deltaTime) {
    for (NavMeshAgent* a : m_agents) {
        a->BeforeCrowd();
    }
    m_crowd.Update(deltaTime);
    // A second loop, because the crowd solves all agents at once and no result is ready before
    // Update returns.
    for (NavMeshAgent* a : m_agents) {
        a->AfterCrowd();
    }
}

void NavSystem::SurfaceBaked(NavMeshSurface& surface) {
    m_surface = &surface;
    m_crowd.SetNavMesh(&surface.GetNavMesh());
}

void NavSystem::SurfaceGone(NavMeshSurface& surface) {
    // Another surface may have taken over since; its mesh must stay when an older surface goes.
    if (m_surface == &surface) {
        m_surface = nullptr;
        m_crowd.SetNavMesh(nullptr);
    }
}

void NavSystem::Register(NavMeshAgent& agent) {
    // A second registration would attach again, replacing the NavAgent and losing its path, and
    // would list the agent twice.
    if (std::find(m_agents.begin(), m_agents.end(), &agent) == m_agents.end()) {
        agent.Attach(*this);
        m_agents.push_back(&agent);
    }
}

void NavSystem::Unregister(NavMeshAgent& agent) {
    agent.Detach();
    m_agents.erase(std::remove(m_agents.begin(), m_agents.end(), &agent), m_agents.end());
}

// Here rather than with the mesh: it reads the current world's system.
bool NavMesh::SamplePosition(const Vec3& source, NavMeshHit& hit, float maxDistance, int /*areaMask*/) {
    // Cleared first, so a failed search leaves no values from an earlier call in `hit`.
    hit = {};
    NavSystem* nav = NavSystem::Current();
    const NavMesh* mesh = nav ? nav->GetNavMesh() : nullptr;
    std::optional<Vec3> p = mesh ? mesh->SamplePosition(source, maxDistance) : std::nullopt;
    if (!p) {
        return false;
    }
    hit = {*p, Vec3::Distance(*p, source), true};
    return true;
}

bool NavMesh::Raycast(const Vec3& from, const Vec3& to, NavMeshHit& hit, int /*areaMask*/) {
    NavSystem* nav = NavSystem::Current();
    const NavMesh* mesh = nav ? nav->GetNavMesh() : nullptr;
    if (!mesh || !mesh->IsBaked()) {
        hit = {to, Vec3::Distance(from, to), false};
        return false;
    }
    return mesh->Raycast(from, to, hit);
}

} // namespace engine
