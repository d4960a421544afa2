/*
 * Turns control points into a drawable path and caches it in two stages: the full line, smoothed
 * or straight, and the part of it up to the fraction. The setters just mark the cache stale, and
 * readers go through Rebuild, so several changes in a row cost one rebuild at the next read. Both
 * append methods draw dots when dotSpacing is above zero and a solid line otherwise.
 */
#include "engine/render/PathRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Polyline.h"
#include "engine/render/QuadBatch.h"

namespace engine {

void PathRenderer::SetControlPoints(std::vector<Vec3> points) {
    m_controls = std::move(points);
    m_dirty = true;
}

void PathRenderer::SetFraction(float fraction) {
    // NaN and infinity become 0, which collapses the drawn part to the start point. An unchanged
    // value leaves the cache valid.
    float f = std::isfinite(fraction) ? Clamp01(fraction) : 0.0f;
    if (f != m_fraction) {
        m_fraction = f;
        m_dirty = true;
    }
}

void PathRenderer::Rebuild() const {
    if (!m_dirty) {
        return;
    }
    if (smooth) {
        Polyline::CatmullRom(m_controls, samplesPerSegment, m_full);
    } else {
        m_full = m_controls;
    }
    Polyline::Truncate(m_full, m_fraction, m_drawn);
    m_dirty = false;
}

float PathRenderer::Length() const {
    Rebuild();
    return Polyline::Length(m_full);
}

const std::vector<Vec3>& PathRenderer::DrawnPoints() const {
    Rebuild();
    return m_drawn;
}

Vec3 PathRenderer::Head() const {
    Rebuild();
    return m_drawn.empty() ? Vec3{} : m_drawn.back();
}

void PathRenderer::DotPositions(std::vector<Vec3>& out) const {
    out.clear();
    const std::vector<Vec3>& pts = DrawnPoints();
    if (pts.empty() || dotSpacing <= 0) {
        return;
    }
    out.push_back(pts[0]);
    float carried = 0;
    for (size_t i = 1; i < pts.size(); ++i) {
        Vec3 a = pts[i - 1], b = pts[i];
        float seg = Vec3::Distance(a, b);
        // carried is the distance already walked since the last dot, so spacing runs on across
        // corners. With spacing 0.4 and segments 1 long, the first has dots at 0.4 and 0.8 and
        // carries 0.2, so the next starts at 0.2.
        float d = dotSpacing - carried;
        while (d <= seg) {
            out.push_back(Vec3::Lerp(a, b, seg > EPSILON ? d / seg : 0.0f));
            d += dotSpacing;
        }
        carried = seg - (d - dotSpacing);
        if (out.size() > 10000) {
            return;
        }
    }
}

void PathRenderer::AppendWorld(QuadBatch& world, const Camera& camera) const {
    if (dotSpacing > 0) {
        std::vector<Vec3> dots;
        DotPositions(dots);
        Vec3 r = camera.Right() * (dotSize * 0.5f), u = camera.Up() * (dotSize * 0.5f);
        QuadVertex v{};
        v.mode = static_cast<uint8_t>(QuadMode::Icon);
        v.shape = static_cast<uint8_t>(IconShape::Circle);
        v.color = PackColor(style.startColor);
        v.fillAmount = 1;
        // AddQuad takes the vertex as given, so the size must be filled in here.
        v.sizeX = v.sizeY = dotSize;
        for (const Vec3& c : dots) {
            const Vec3 corners[4] = {c - r - u, c + r - u, c + r + u, c - r + u};
            world.AddQuad(corners, v);
        }
        return;
    }
    LineRenderer::AppendRibbon(world, DrawnPoints(), style, camera);
}

void PathRenderer::AppendUi(QuadBatch& ui) const {
    if (dotSpacing > 0) {
        std::vector<Vec3> dots;
        DotPositions(dots);
        for (const Vec3& c : dots) {
            ui.AddIcon(IconShape::Circle, {c.x - dotSize * 0.5f, c.y - dotSize * 0.5f, dotSize, dotSize},
                       style.startColor);
        }
        return;
    }
    const std::vector<Vec3>& pts = DrawnPoints();
    std::vector<Vec2> flat;
    flat.reserve(pts.size());
    for (const Vec3& p : pts) {
        flat.push_back({p.x, p.y});
    }
    ui.AddPolyline(flat, style.startWidth, style.startColor);
}

} // namespace engine
