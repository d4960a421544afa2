#pragma once
// Walking routes for the pilot: the corners of the shortest way over a navigation mesh, and the mesh
// to use (the one the stage's agents walk on, else one the pilot bakes from the stage's surface).
#include "engine/core/Math.h"

#include <memory>
#include <vector>

namespace engine {
class NavMesh;
}

class PilotPath {
public:
    // Corners from `from` to the mesh point nearest `to`, `from`'s own point excluded and the end
    // included. False (corners empty) when either end is off the mesh or no route joins them.
    static bool Find(const engine::NavMesh& mesh, const engine::Vec3& from, const engine::Vec3& to,
                     std::vector<engine::Vec3>& corners);
};

// The mesh the pilot plans on. Prefers the world's baked mesh; without one it bakes its own from the
// stage's navigation surface, which changes nothing the game sees.
class PilotNavMeshSource {
public:
    PilotNavMeshSource();
    ~PilotNavMeshSource();
    PilotNavMeshSource(const PilotNavMeshSource&) = delete;
    PilotNavMeshSource& operator=(const PilotNavMeshSource&) = delete;

    // Null when there is no mesh to plan on.
    const engine::NavMesh* Get();
    // Drops the pilot's own mesh, so the next Get bakes the stage as it stands now.
    void Invalidate() { m_stale = true; }

private:
    std::unique_ptr<engine::NavMesh> m_own;
    bool m_stale = true;
};
