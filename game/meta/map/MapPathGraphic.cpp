/*
 * Turns the live control points into evenly spaced dots along straight segments and draws each as
 * a circle, cut off at a fraction of the total length.
 */
#include "game/meta/map/MapPathGraphic.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/QuadBatch.h"

#include <cmath>

WC_REGISTER_COMPONENT(MapPathGraphic);

void MapPathGraphic::Fields(engine::FieldSet& f) {
    GraphicFields(f);
    f.Field("m_controlPoints", m_controlPoints);
    f.Field("m_fraction", m_fraction);
    f.Field("m_dotSpacing", m_dotSpacing);
    f.Field("m_dotSize", m_dotSize);
}

std::vector<engine::Vec2> MapPathGraphic::DotPositions() const {
    std::vector<engine::Vec2> points;
    for (const auto& h : m_controlPoints) {
        if (engine::GameObject* go = h.Get()) {
            const engine::Vec3 p = go->GetTransform()->GetLocalPosition();
            points.push_back({p.x, p.y});
        }
    }
    std::vector<engine::Vec2> dots;
    // One point makes no path, and a spacing of zero or less would never let the walk below
    // advance.
    if (points.size() < 2 || m_dotSpacing <= 0) {
        return dots;
    }
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        total += (points[i] - points[i - 1]).Length();
    }
    const float drawn = total * engine::Clamp01(m_fraction);
    // Dots at fixed spacing from the start, so the path grows rather than stretches.
    float travelled = 0;
    // Distance along the whole path, carried across corners. Points (0,0), (100,0), (100,50) with
    // spacing 40 give dots at 0, 40, 80 and 120; the last lies 20 into the second segment, at
    // (100,20).
    float next = 0;
    for (size_t i = 1; i < points.size() && next <= drawn; ++i) {
        const engine::Vec2 a = points[i - 1];
        const engine::Vec2 b = points[i];
        const float length = (b - a).Length();
        while (next <= drawn && next <= travelled + length) {
            // Coinciding points give a zero length, which must not be divided by.
            const float t = length > 0 ? (next - travelled) / length : 0;
            dots.push_back(a + (b - a) * t);
            next += m_dotSpacing;
        }
        travelled += length;
    }
    return dots;
}

void MapPathGraphic::Draw(engine::QuadBatch& batch, const engine::RectF&, float alpha,
                          const engine::ui::GraphicDrawContext&) {
    // DotPositions still returns the starting dot at fraction 0, so an empty path is stopped here.
    if (m_fraction <= 0) {
        return;
    }
    const engine::Color colour = DrawColor(m_color, alpha);
    const float half = m_dotSize * 0.5f;
    for (const engine::Vec2& d : DotPositions()) {
        batch.AddIcon(engine::IconShape::Circle, {d.x - half, d.y - half, m_dotSize, m_dotSize}, colour);
    }
}
