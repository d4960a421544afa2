/*
 * Turns bake input into a Detour mesh with one tile plus a query object, and answers
 * nearest-point, connection and straight-line questions on them. Each question first snaps its
 * points to polygons with findNearestPoly and gives up, or reports a stop, when none is close. A
 * bake builds both objects in locals and stores them only once both work, so the mesh and its
 * query are either both present or both absent.
 */
#include "engine/nav/NavMesh.h"

#include "engine/core/Log.h"

#include "engine/nav/detail/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace engine {
namespace {
constexpr int QUERY_NODES = 2048;
}

void NavMesh::MeshFree::operator()(dtNavMesh* m) const {
    dtFreeNavMesh(m);
}
void NavMesh::QueryFree::operator()(dtNavMeshQuery* q) const {
    dtFreeNavMeshQuery(q);
}

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

bool NavMesh::Bake(const NavBakeInput& input, const NavBakeSettings& settings) {
    // Clearing first means a failed bake leaves no mesh behind. It is also the one place where a
    // bake raises the version, so a bake counts once whether it succeeds or fails.
    Clear();
    NavTileData tile;
    std::string error;
    if (!BuildNavTile(input, settings, tile, error)) {
        Log("nav: bake failed: " + error);
        return false;
    }
    std::unique_ptr<dtNavMesh, MeshFree> mesh(dtAllocNavMesh());
    // With DT_TILE_FREE_DATA the mesh owns the tile buffer once init succeeds and frees it itself;
    // until then the buffer has to be freed here.
    if (!mesh || dtStatusFailed(mesh->init(tile.data, tile.size, DT_TILE_FREE_DATA))) {
        dtFree(tile.data);
        Log("nav: bake failed: the tile was refused");
        return false;
    }
    std::unique_ptr<dtNavMeshQuery, QueryFree> query(dtAllocNavMeshQuery());
    if (!query || dtStatusFailed(query->init(mesh.get(), QUERY_NODES))) {
        Log("nav: bake failed: no query");
        return false;
    }
    m_mesh = std::move(mesh);
    m_query = std::move(query);
    m_settings = settings;
    m_polygons = tile.polygons;
    return true;
}

void NavMesh::Clear() {
    // The query keeps a pointer to the mesh, so it goes first.
    m_query.reset();
    m_mesh.reset();
    m_polygons = 0;
    ++m_version;
}

std::optional<Vec3> NavMesh::SamplePosition(const Vec3& p, float maxDistance) const {
    // Written as a negated comparison so that a NaN distance is refused along with negative ones.
    if (!m_query || !p.IsFinite() || !(maxDistance >= 0)) {
        return std::nullopt;
    }
    maxDistance = std::min(maxDistance, 1e4f);
    const float center[3] = {p.x, p.y, p.z};
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtQueryFilter filter;
    dtPolyRef ref = 0;
    float nearest[3];
    // The search can succeed without finding a polygon, in which case ref stays 0.
    if (dtStatusFailed(m_query->findNearestPoly(center, extents, &filter, &ref, nearest)) || ref == 0) {
        return std::nullopt;
    }
    Vec3 hit{nearest[0], nearest[1], nearest[2]};
    // The search volume is a box, whose corners lie farther away than maxDistance: for a distance
    // of 2 a corner is about 3.46 away. This check cuts the box down to a sphere.
    if (Vec3::Distance(hit, p) > maxDistance) {
        return std::nullopt;
    }
    return hit;
}

bool NavMesh::Connects(const Vec3& from, const Vec3& to, float reach) const {
    if (!m_query || !from.IsFinite() || !to.IsFinite() || !(reach >= 0)) {
        return false;
    }
    reach = std::min(reach, 1e4f);
    const float extents[3] = {reach, reach, reach};
    const float start[3] = {from.x, from.y, from.z};
    const float end[3] = {to.x, to.y, to.z};
    dtQueryFilter filter;
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    float startPoint[3];
    float endPoint[3];
    if (dtStatusFailed(m_query->findNearestPoly(start, extents, &filter, &startRef, startPoint)) ||
        startRef == 0 || dtStatusFailed(m_query->findNearestPoly(end, extents, &filter, &endRef, endPoint)) ||
        endRef == 0) {
        return false;
    }
    // A corridor never visits a polygon twice, so room for every polygon holds any route in full.
    std::vector<dtPolyRef> corridor(static_cast<size_t>(std::max(1, m_polygons)));
    int count = 0;
    // Both ends on the same polygon give a corridor of one entry, which counts as connected.
    if (dtStatusFailed(m_query->findPath(startRef, endRef, startPoint, endPoint, &filter, corridor.data(),
                                         &count, static_cast<int>(corridor.size()))) ||
        count == 0) {
        return false;
    }
    // A route that cannot reach its end stops at the polygon nearest it.
    return corridor[static_cast<size_t>(count) - 1] == endRef;
}

bool NavMesh::Raycast(const Vec3& from, const Vec3& to, NavMeshHit& hit) const {
    hit = {to, Vec3::Distance(from, to), false};
    if (!m_query || !from.IsFinite() || !to.IsFinite()) {
        return false;
    }
    const float start[3] = {from.x, from.y, from.z};
    const float end[3] = {to.x, to.y, to.z};
    // Within a character's height above or below the surface counts as standing on it.
    const float extents[3] = {0.5f, 2.0f, 0.5f};
    dtQueryFilter filter;
    dtPolyRef ref = 0;
    float nearest[3];
    // The y difference is left out of the sideways test, so a start above or below the surface
    // passes, while one beside the mesh does not. If the nearest point is at x 2.8 for a start at
    // x 3, the 0.2 gap exceeds 0.001 and the ray stops at once with distance 0.
    if (dtStatusFailed(m_query->findNearestPoly(start, extents, &filter, &ref, nearest)) || ref == 0 ||
        std::fabs(nearest[0] - from.x) > 1e-3f || std::fabs(nearest[2] - from.z) > 1e-3f) {
        hit = {from, 0, true};
        return true;
    }
    constexpr int MAX_POLYS = 64;
    dtPolyRef polys[MAX_POLYS];
    int count = 0;
    float t = 0;
    float normal[3];
    if (dtStatusFailed(m_query->raycast(ref, start, end, &filter, &t, normal, polys, &count, MAX_POLYS))) {
        hit = {from, 0, true};
        return true;
    }
    // Detour gives t as a fraction of the way, or a huge value when the end was reached. The hit
    // was already filled with `to` at the top, so nothing is left to set.
    if (t > 1.0f) {
        return false; // reached `to`
    }
    // From x 0 to x 10 with t 0.4 this stops at x 4, distance 4. The height is interpolated
    // between the two given points, not read from the mesh.
    const Vec3 stop = from + (to - from) * t;
    hit = {stop, Vec3::Distance(from, stop), true};
    return true;
}

} // namespace engine
