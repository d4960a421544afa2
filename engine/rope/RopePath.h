#pragma once
// Polyline smoothing and arc-length sampling for drawing a rope as a line.
#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace engine {

class RopePath {
public:
    // Catmull-Rom through every point, `subdivisions` pieces per span; the ends are kept exactly.
    static std::vector<Vec3> CatmullRom(std::span<const Vec3> points, int subdivisions);
    // Corner cutting, `iterations` times; the ends are kept exactly.
    static std::vector<Vec3> Chaikin(std::span<const Vec3> points, int iterations);
    static float Length(std::span<const Vec3> points);
    // The point at `fraction` (0..1, clamped; NaN reads as 0) of the polyline's length.
    // An empty polyline gives the origin.
    static Vec3 SampleAtFraction(std::span<const Vec3> points, float fraction);
};

} // namespace engine
