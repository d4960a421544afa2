#pragma once
// A baked navigation mesh and nearest-point queries on it.
#include "engine/nav/NavBakeInput.h"

#include <cstdint>
#include <memory>
#include <optional>

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

struct NavMeshHit {
    Vec3 position;
    float distance = 0;
    bool hit = false;
};

class NavMesh {
public:
    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Replaces the mesh. On failure logs why and leaves no mesh (agents stop being on it).
    bool Bake(const NavBakeInput& input, const NavBakeSettings& settings = {});
    void Clear();
    bool IsBaked() const { return m_mesh != nullptr; }
    // Grows by one on every bake or clear, so crowds notice a new mesh.
    std::uint32_t Version() const { return m_version; }
    int PolygonCount() const { return m_polygons; }
    const NavBakeSettings& Settings() const { return m_settings; }

    // Nearest point of the mesh no farther than maxDistance from p; empty when there is none.
    std::optional<Vec3> SamplePosition(const Vec3& p, float maxDistance) const;
    // Whether a walk over the mesh joins the mesh points nearest `from` and `to`, each looked for no
    // farther than `reach` (sideways, up or down). False when either has no such point.
    bool Connects(const Vec3& from, const Vec3& to, float reach) const;

    // The same on the mesh the current world's agents walk on (see NavSystem). The mesh has one
    // area, so every area mask matches. False, with `hit` cleared, when there is no point or no mesh.
    static constexpr int ALL_AREAS = -1;
    static bool SamplePosition(const Vec3& source, NavMeshHit& hit, float maxDistance,
                               int areaMask = ALL_AREAS);

    // Walks the mesh straight from `from` towards `to`. True when an edge of the mesh (the outline of an
    // obstacle or the mesh's own border) stops it first, with `hit.position` where it stopped; false,
    // with `hit.position` = `to`, when the way is clear. A `from` off the mesh is stopped where it is.
    bool Raycast(const Vec3& from, const Vec3& to, NavMeshHit& hit) const;
    // The same on the current world's mesh; without a mesh nothing stops the way (false, `to`).
    static bool Raycast(const Vec3& from, const Vec3& to, NavMeshHit& hit, int areaMask);

    dtNavMesh* Detour() const { return m_mesh.get(); }
    dtNavMeshQuery* Query() const { return m_query.get(); }

private:
    struct MeshFree {
        void operator()(dtNavMesh* m) const;
    };
    struct QueryFree {
        void operator()(dtNavMeshQuery* q) const;
    };
    std::unique_ptr<dtNavMesh, MeshFree> m_mesh;
    std::unique_ptr<dtNavMeshQuery, QueryFree> m_query;
    NavBakeSettings m_settings;
    std::uint32_t m_version = 0;
    int m_polygons = 0;
};

} // namespace engine
