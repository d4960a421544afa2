/*
 * Runs one Detour crowd over the mesh it was given and keeps a list of registered agents, which it
 * does not own. SetNavMesh, Update and Register all go through Bind, which drops, keeps or
 * rebuilds the solver depending on the mesh's state and version number. An update then has three
 * passes: the agents prepare, the solver moves them together, and the agents read back the result.
 */
#include "engine/nav/NavCrowd.h"

#include "engine/core/Log.h"

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"

#include <DetourCrowd.h>

#include <algorithm>
#include <cstdio>

namespace engine {

NavCrowd::NavCrowd(int maxAgents, float maxAgentRadius)
    : m_maxAgents(std::max(1, maxAgents)), m_maxAgentRadius(std::max(0.05f, maxAgentRadius)) {}

NavCrowd::~NavCrowd() {
    // Agents may outlive the crowd, so they leave while the solver still exists and then lose
    // their pointer to it.
    for (NavAgent* a : m_agents) {
        a->Leave();
        a->m_crowd = nullptr;
    }
    dtFreeCrowd(m_solver);
}

void NavCrowd::SetNavMesh(const NavMesh* mesh) {
    m_mesh = mesh;
    Bind();
}

bool NavCrowd::Bind() {
    if (!m_mesh || !m_mesh->IsBaked()) {
        if (m_solver) {
            for (NavAgent* a : m_agents) {
                a->Leave();
            }
            dtFreeCrowd(m_solver);
            m_solver = nullptr;
        }
        return false;
    }
    if (m_solver && m_boundVersion == m_mesh->Version()) {
        return true;
    }
    // A rebaked mesh (something built, moved or gone) must not make walkers forget where they go.
    struct Resume {
        NavAgent::Motion motion;
        Vec3 target;
    };
    std::vector<Resume> resume;
    resume.reserve(m_agents.size());
    for (NavAgent* a : m_agents) {
        // Taken before Leave, while m_index still tells whether the agent was in the solver; one
        // that was not is recorded as idle, so no path is requested for it.
        resume.push_back({a->m_index >= 0 ? a->m_motion : NavAgent::Motion::Idle, a->m_pathEnd});
        a->Leave();
    }
    dtFreeCrowd(m_solver);
    m_solver = dtAllocCrowd();
    if (!m_solver || !m_solver->init(m_maxAgents, m_maxAgentRadius, m_mesh->Detour())) {
        Log("nav: could not start the crowd");
        dtFreeCrowd(m_solver);
        m_solver = nullptr;
        return false;
    }
    m_boundVersion = m_mesh->Version();
    for (size_t i = 0; i < m_agents.size(); ++i) {
        NavAgent* a = m_agents[i];
        a->Join(*m_solver);
        if (!a->IsOnNavMesh()) {
            continue;
        }
        if (resume[i].motion == NavAgent::Motion::Moving) {
            a->Request(*m_solver, resume[i].target);
        } else if (resume[i].motion == NavAgent::Motion::Arrived) {
            a->Halt(*m_solver, NavAgent::Motion::Arrived);
        }
    }
    return true;
}

void NavCrowd::Update(float dt) {
    // The negated test also turns away NaN. Bind comes last, so a bad dt rebuilds nothing.
    if (!(dt > 0) || !std::isfinite(dt) || !Bind()) {
        return;
    }
    for (NavAgent* a : m_agents) {
        a->BeforeSolve(*m_solver);
    }
    m_solver->update(dt, nullptr);
    for (NavAgent* a : m_agents) {
        a->AfterSolve(*m_solver, dt);
    }
}

void NavCrowd::Register(NavAgent* agent) {
    m_agents.push_back(agent);
    // Bind joins the new agent itself when it has to rebuild; only a solver that was already
    // current leaves the join to this line.
    if (Bind() && !agent->IsOnNavMesh()) {
        agent->Join(*m_solver);
    }
}

void NavCrowd::Unregister(NavAgent* agent) {
    if (m_solver && agent->IsOnNavMesh()) {
        m_solver->removeAgent(agent->m_index);
    }
    m_agents.erase(std::remove(m_agents.begin(), m_agents.end(), agent), m_agents.end());
}

} // namespace engine
