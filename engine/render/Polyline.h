#pragma once
// Polyline helpers shared by the line and path renderers.
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine::Polyline {

float Length(std::span<const Vec3> points);
// Centripetal-free, uniform Catmull-Rom through every control point; the ends are clamped.
void CatmullRom(std::span<const Vec3> controls, int samplesPerSegment, std::vector<Vec3>& out);
// The first `fraction` (0..1) of the polyline by arc length, ending exactly on the cut point.
void Truncate(std::span<const Vec3> points, float fraction, std::vector<Vec3>& out);
// The point at `fraction` of the arc length.
Vec3 PointAt(std::span<const Vec3> points, float fraction);

} // namespace engine::Polyline
