#pragma once
// A path through control points (straight or smoothed) drawn up to a fraction of its length, as a
// solid line or a row of dots; in the world or on the UI.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/LineRenderer.h"

namespace engine {

class QuadBatch;
struct Camera;

class PathRenderer {
public:
    LineStyle style;
    bool smooth = true;
    int samplesPerSegment = 10;
    float dotSpacing = 0; // > 0: dots this far apart instead of a solid line
    float dotSize = 0.2f;

    void SetControlPoints(std::vector<Vec3> points);
    const std::vector<Vec3>& ControlPoints() const { return m_controls; }
    void SetFraction(float fraction);
    float Fraction() const { return m_fraction; }
    float Length() const;

    // The drawn part of the path, after smoothing and cutting.
    const std::vector<Vec3>& DrawnPoints() const;
    // The end of the drawn part.
    Vec3 Head() const;

    void AppendWorld(QuadBatch& world, const Camera& camera) const;
    // Uses x and y of the points in the batch's local units; width is style.startWidth.
    void AppendUi(QuadBatch& ui) const;

private:
    void Rebuild() const;
    void DotPositions(std::vector<Vec3>& out) const;

    std::vector<Vec3> m_controls;
    float m_fraction = 1;
    mutable bool m_dirty = true;
    mutable std::vector<Vec3> m_full;
    mutable std::vector<Vec3> m_drawn;
};

} // namespace engine
