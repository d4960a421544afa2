#include "engine/nav/detail/NavMeshBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <array>
#include <cmath>
#include <memory>

namespace engine {
namespace {

constexpr int MAX_GRID_CELLS = 4096 * 4096;
constexpr int MAX_VERTS_PER_POLY = 6;
constexpr unsigned short WALKABLE_FLAG = 1;

struct HeightfieldFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactFree {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourFree {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshFree {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailFree {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// Corners of a box's footprint, turned by its yaw, at height y; counter-clockwise seen from above.
std::array<Vec3, 4> Footprint(const NavBox& b, float y) {
    float hx = std::fabs(b.size.x) * 0.5f;
    float hz = std::fabs(b.size.z) * 0.5f;
    float c = std::cos(b.yaw);
    float s = std::sin(b.yaw);
    std::array<Vec3, 4> out;
    const float lx[4] = {-hx, -hx, hx, hx};
    const float lz[4] = {-hz, hz, hz, -hz};
    for (int i = 0; i < 4; ++i) {
        out[i] = {b.center.x + lx[i] * c + lz[i] * s, y, b.center.z - lx[i] * s + lz[i] * c};
    }
    return out;
}

bool Finite(const NavBox& b) {
    return b.center.IsFinite() && b.size.IsFinite() && std::isfinite(b.yaw);
}

} // namespace

bool BuildNavTile(const NavBakeInput& input, const NavBakeSettings& s, NavTileData& out, std::string& error) {
    out = {};
    if (!(s.agentRadius >= 0) || !(s.agentHeight > 0) || !(s.cellHeight > 0)) {
        error = "bad agent or cell settings";
        return false;
    }
    const float cs = s.cellSize > 0 ? s.cellSize : std::clamp(s.agentRadius * 0.5f, 0.1f, 0.5f);
    const float ch = s.cellHeight;

    // 1. The walkable surface: the top face of every ground box, as two triangles, and the bounds.
    std::vector<float> verts;
    std::vector<int> tris;
    float bmin[3] = {INFINITY, INFINITY, INFINITY};
    float bmax[3] = {-INFINITY, -INFINITY, -INFINITY};
    for (const NavBox& g : input.ground) {
        if (!Finite(g) || g.size.x == 0 || g.size.z == 0) {
            continue;
        }
        float top = g.center.y + std::fabs(g.size.y) * 0.5f;
        int base = static_cast<int>(verts.size() / 3);
        for (const Vec3& v : Footprint(g, top)) {
            verts.insert(verts.end(), {v.x, v.y, v.z});
            bmin[0] = std::min(bmin[0], v.x);
            bmin[2] = std::min(bmin[2], v.z);
            bmax[0] = std::max(bmax[0], v.x);
            bmax[2] = std::max(bmax[2], v.z);
        }
        bmin[1] = std::min(bmin[1], top);
        bmax[1] = std::max(bmax[1], top);
        tris.insert(tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    if (tris.empty()) {
        error = "no ground to walk on";
        return false;
    }
    bmin[1] -= 1.0f;
    bmax[1] += s.agentHeight + 1.0f;

    // 2. The voxel grid: cells of cs x ch, and the agent's size and reach in whole cells.
    rcConfig cfg{};
    cfg.cs = cs;
    cfg.ch = ch;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = MAX_VERTS_PER_POLY;
    cfg.detailSampleDist = cs * 6.0f;
    cfg.detailSampleMaxError = ch;
    rcVcopy(cfg.bmin, bmin);
    rcVcopy(cfg.bmax, bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    if (cfg.width <= 0 || cfg.height <= 0 ||
        static_cast<long long>(cfg.width) * cfg.height > static_cast<long long>(MAX_GRID_CELLS)) {
        error = "ground too large for the cell size";
        return false;
    }

    // 3. Voxelise the ground into a heightfield of solid spans.
    rcContext ctx(false);
    std::unique_ptr<rcHeightfield, HeightfieldFree> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = "out of memory for the heightfield";
        return false;
    }
    const int triCount = static_cast<int>(tris.size() / 3);
    std::vector<unsigned char> areas(triCount, RC_WALKABLE_AREA);
    if (!rcRasterizeTriangles(&ctx, verts.data(), static_cast<int>(verts.size() / 3), tris.data(),
                              areas.data(), triCount, *solid, cfg.walkableClimb)) {
        error = "rasterising the ground failed";
        return false;
    }
    // Only flat ground is rasterised and erosion already trims its edges, so the ledge and
    // low-obstacle filters would cost time for nothing.
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    // 4. Keep only the open space above the spans where an agent fits.
    std::unique_ptr<rcCompactHeightfield, CompactFree> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
        error = "building the compact heightfield failed";
        return false;
    }
    solid.reset();

    // 5. Obstacles cut the floor wherever they fill the agent's height above it; erosion then keeps
    // the agent's radius away from them and from the ground's edges.
    for (const NavBox& o : input.obstacleBoxes) {
        if (!Finite(o)) {
            continue;
        }
        float bottom = o.center.y - std::fabs(o.size.y) * 0.5f;
        float top = o.center.y + std::fabs(o.size.y) * 0.5f;
        float poly[12];
        std::array<Vec3, 4> corners = Footprint(o, 0);
        for (int i = 0; i < 4; ++i) {
            poly[i * 3 + 0] = corners[i].x;
            poly[i * 3 + 1] = 0;
            poly[i * 3 + 2] = corners[i].z;
        }
        rcMarkConvexPolyArea(&ctx, poly, 4, bottom - s.agentHeight, top, RC_NULL_AREA, *chf);
    }
    for (const NavCircle& c : input.obstacleCircles) {
        if (!c.center.IsFinite() || !(c.radius > 0) || !std::isfinite(c.height)) {
            continue;
        }
        float h = std::fabs(c.height);
        float base[3] = {c.center.x, c.center.y - h * 0.5f - s.agentHeight, c.center.z};
        rcMarkCylinderArea(&ctx, base, c.radius, h + s.agentHeight, RC_NULL_AREA, *chf);
    }
    // 6. Watershed regions: obstacles split the floor into regions instead of leaving holes in one big
    // region, whose merged contour makes polygon building very slow.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        error = "building regions failed";
        return false;
    }

    // 7. Region outlines, then convex polygons (the mesh agents path over) and their height detail.
    std::unique_ptr<rcContourSet, ContourFree> contours(rcAllocContourSet());
    std::unique_ptr<rcPolyMesh, PolyMeshFree> mesh(rcAllocPolyMesh());
    std::unique_ptr<rcPolyMeshDetail, DetailFree> detail(rcAllocPolyMeshDetail());
    if (!contours || !mesh || !detail ||
        !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) ||
        !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *mesh) ||
        !rcBuildPolyMeshDetail(&ctx, *mesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail)) {
        error = "building polygons failed";
        return false;
    }
    if (mesh->npolys == 0) {
        error = "nothing walkable left after the obstacles";
        return false;
    }
    if (mesh->nverts >= 0xffff) {
        error = "too many vertices for one tile";
        return false;
    }
    for (int i = 0; i < mesh->npolys; ++i) {
        mesh->flags[i] = mesh->areas[i] == RC_WALKABLE_AREA ? WALKABLE_FLAG : 0;
        mesh->areas[i] = 0;
    }

    // 8. Pack the polygons into one tile of navigation data the query side reads.
    dtNavMeshCreateParams params{};
    params.verts = mesh->verts;
    params.vertCount = mesh->nverts;
    params.polys = mesh->polys;
    params.polyAreas = mesh->areas;
    params.polyFlags = mesh->flags;
    params.polyCount = mesh->npolys;
    params.nvp = mesh->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, mesh->bmin);
    rcVcopy(params.bmax, mesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    if (!dtCreateNavMeshData(&params, &out.data, &out.size)) {
        error = "creating the tile failed";
        return false;
    }
    out.polygons = mesh->npolys;
    return true;
}

} // namespace engine
