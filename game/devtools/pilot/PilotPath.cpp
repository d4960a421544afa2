/*
 * Turns two world positions into the corners of a walk by means of Detour queries, and picks the
 * navigation mesh to run them on. Find snaps both ends onto the mesh, asks for the chain of
 * polygons between them and pulls that chain into straight legs. Get looks for the world's baked
 * mesh on each call and falls back to a privately held one, which is baked on first need and again
 * only after Invalidate.
 */
#include "game/devtools/pilot/PilotPath.h"

#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavSystem.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace {
// Bounds both the polygon chain and the corner list. A longer chain is cut off by findPath, so its
// last polygon is not the goal's and the route is handled as a partial one.
constexpr int MAX_POLYS = 256;
// How far off the mesh (sideways, then up and down) an end may be and still be snapped onto it.
constexpr float SNAP_EXTENTS[3] = {4.0f, 4.0f, 4.0f};
} // namespace

bool PilotPath::Find(const engine::NavMesh& mesh, const engine::Vec3& from, const engine::Vec3& to,
                     std::vector<engine::Vec3>& corners) {
    corners.clear();
    dtNavMeshQuery* query = mesh.Query();
    if (!query || !from.IsFinite() || !to.IsFinite()) {
        return false;
    }
    dtQueryFilter filter;
    const float start[3] = {from.x, from.y, from.z};
    const float end[3] = {to.x, to.y, to.z};
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    float startPoint[3];
    float endPoint[3];
    // findNearestPoly can report success without having found a polygon and leaves the reference
    // at 0, so the status alone is not enough.
    if (dtStatusFailed(query->findNearestPoly(start, SNAP_EXTENTS, &filter, &startRef, startPoint)) ||
        startRef == 0 ||
        dtStatusFailed(query->findNearestPoly(end, SNAP_EXTENTS, &filter, &endRef, endPoint)) ||
        endRef == 0) {
        return false;
    }
    dtPolyRef polys[MAX_POLYS];
    int polyCount = 0;
    if (dtStatusFailed(
            query->findPath(startRef, endRef, startPoint, endPoint, &filter, polys, &polyCount, MAX_POLYS)) ||
        polyCount == 0) {
        return false;
    }
    // A partial route ends on the reachable point nearest the goal.
    if (polys[polyCount - 1] != endRef) {
        float closest[3];
        if (dtStatusFailed(query->closestPointOnPoly(polys[polyCount - 1], endPoint, closest, nullptr))) {
            return false;
        }
        endPoint[0] = closest[0];
        endPoint[1] = closest[1];
        endPoint[2] = closest[2];
    }
    float straight[MAX_POLYS * 3];
    int straightCount = 0;
    if (dtStatusFailed(query->findStraightPath(startPoint, endPoint, polys, polyCount, straight, nullptr,
                                               nullptr, &straightCount, MAX_POLYS)) ||
        straightCount == 0) {
        return false;
    }
    // The first corner is the start itself.
    for (int i = 1; i < straightCount; ++i) {
        corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
    }
    // When start and end fall on one point the start may be the sole corner; adding the end keeps
    // the rule that a true result carries at least one corner.
    if (corners.empty()) {
        corners.emplace_back(endPoint[0], endPoint[1], endPoint[2]);
    }
    return true;
}

PilotNavMeshSource::PilotNavMeshSource() = default;
PilotNavMeshSource::~PilotNavMeshSource() = default;

const engine::NavMesh* PilotNavMeshSource::Get() {
    if (engine::NavSystem* nav = engine::NavSystem::Current()) {
        if (const engine::NavMesh* mesh = nav->GetNavMesh(); mesh && mesh->IsBaked()) {
            return mesh;
        }
    }
    if (m_stale) {
        // Cleared before the attempt, so a missing surface or a failed bake is not tried again on
        // each call; null is returned until Invalidate, or until the world has a baked mesh.
        m_stale = false;
        m_own.reset();
        if (engine::World::HasCurrent()) {
            if (auto* surface = engine::World::Current().FindObjectOfType<engine::NavMeshSurface>()) {
                auto mesh = std::make_unique<engine::NavMesh>();
                if (mesh->Bake(surface->CollectSources(), surface->GetSettings())) {
                    m_own = std::move(mesh);
                }
            }
        }
    }
    return m_own.get();
}
