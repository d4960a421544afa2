#pragma once
// A line through points, drawn as a ribbon that faces the camera (or lies flat on a plane).
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class QuadBatch;
struct Camera;

enum class LineAlignment : uint8_t { View, Flat };

struct LineStyle {
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    LineAlignment alignment = LineAlignment::View;
    Vec3 flatNormal{0, 1, 0}; // the plane a flat line lies in
    bool loop = false;
};

class LineRenderer {
public:
    LineStyle style;

    void SetPositions(std::span<const Vec3> points) { m_points.assign(points.begin(), points.end()); }
    void SetPositionCount(int count) { m_points.resize(static_cast<size_t>(std::max(0, count))); }
    void SetPosition(int index, const Vec3& p);
    int PositionCount() const { return static_cast<int>(m_points.size()); }
    Vec3 GetPosition(int index) const;
    const std::vector<Vec3>& Positions() const { return m_points; }

    void AppendTo(QuadBatch& world, const Camera& camera) const {
        AppendRibbon(world, m_points, style, camera);
    }
    // Width and colour run from start to end along the arc length.
    static void AppendRibbon(QuadBatch& world, std::span<const Vec3> points, const LineStyle& style,
                             const Camera& camera);

private:
    std::vector<Vec3> m_points;
};

} // namespace engine
