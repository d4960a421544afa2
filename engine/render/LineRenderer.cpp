/*
 * Stores line points and turns them into ribbon geometry for a QuadBatch. For each point,
 * AppendRibbon finds a sideways offset from the line's direction and the facing vector, then
 * blends width and colour by distance walked. Points, offsets and colours stay index-aligned up to
 * the final AddRibbon call.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Polyline.h"
#include "engine/render/QuadBatch.h"

namespace engine {

void LineRenderer::SetPosition(int index, const Vec3& p) {
    if (index >= 0 && index < PositionCount()) {
        m_points[static_cast<size_t>(index)] = p;
    }
}

Vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < PositionCount() ? m_points[static_cast<size_t>(index)] : Vec3{};
}

namespace {
// Per-thread scratch for the ribbons of a frame: they keep their capacity, so drawing a line allocates
// nothing once the longest line has been seen.
struct RibbonScratch {
    std::vector<Vec3> points, offsets;
    std::vector<Color> colors;
};
} // namespace

void LineRenderer::AppendRibbon(QuadBatch& world, std::span<const Vec3> input, const LineStyle& style,
                                const Camera& camera) {
    thread_local RibbonScratch scratch;
    std::vector<Vec3>& pts = scratch.points;
    pts.assign(input.begin(), input.end());
    // Repeating the first point closes the loop; two points stay a single segment.
    if (style.loop && pts.size() > 2) {
        pts.push_back(pts.front());
    }
    size_t n = pts.size();
    if (n < 2) {
        return;
    }
    float total = Polyline::Length(pts);
    std::vector<Vec3>& offsets = scratch.offsets;
    std::vector<Color>& colors = scratch.colors;
    offsets.resize(n);
    colors.resize(n);
    float walked = 0;
    Vec3 lastSide{1, 0, 0};
    for (size_t i = 0; i < n; ++i) {
        if (i > 0) {
            walked += Vec3::Distance(pts[i - 1], pts[i]);
        }
        // Points at distances 0, 1 and 4 get t = 0, 0.25 and 1; a line of no length keeps the
        // start style throughout.
        float t = total > EPSILON ? walked / total : 0.0f;
        // In a closed triangle (n = 4), points 0 and 3 coincide and both use pts[2] and pts[1], so
        // the seam shares one tangent.
        Vec3 prev = pts[i > 0 ? i - 1 : (style.loop ? n - 2 : 0)];
        Vec3 next = pts[i + 1 < n ? i + 1 : (style.loop ? 1 : n - 1)];
        Vec3 tangent = (next - prev).Normalized();
        Vec3 facing = style.alignment == LineAlignment::Flat
                          ? style.flatNormal
                          : (camera.orthographic ? -camera.Forward() : camera.position - pts[i]);
        Vec3 side = Vec3::Cross(tangent, facing).Normalized();
        // The cross product vanishes when the line runs along the facing vector or neighbours
        // coincide; reusing the previous side keeps the ribbon's width there.
        if (side.SqrLength() < EPSILON) {
            side = lastSide;
        }
        lastSide = side;
        offsets[i] = side * (Lerp(style.startWidth, style.endWidth, t) * 0.5f);
        colors[i] = Color::Lerp(style.startColor, style.endColor, t);
    }
    world.AddRibbon(pts, offsets, colors);
}

} // namespace engine
