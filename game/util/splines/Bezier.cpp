/*
 * Evaluates the curves straight from their Bernstein weights, which add up to 1, so a point stays
 * within the hull of its control points.
 */
#include "game/util/splines/Bezier.h"

namespace TQCore::Bezier {

using engine::Vec3;

Vec3 GetPoint(const Vec3& p0, const Vec3& p1, const Vec3& p2, float t) {
    t = engine::Clamp01(t);
    const float u = 1.0f - t;
    return p0 * (u * u) + p1 * (2.0f * u * t) + p2 * (t * t);
}

Vec3 GetFirstDerivative(const Vec3& p0, const Vec3& p1, const Vec3& p2, float t) {
    t = engine::Clamp01(t);
    return (p1 - p0) * (2.0f * (1.0f - t)) + (p2 - p1) * (2.0f * t);
}

Vec3 GetPoint(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t) {
    t = engine::Clamp01(t);
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

// Change per unit of t, not a unit direction: 3 * (p1 - p0) at t = 0, and zero there when p0 and
// p1 coincide.
Vec3 GetFirstDerivative(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t) {
    t = engine::Clamp01(t);
    const float u = 1.0f - t;
    return (p1 - p0) * (3.0f * u * u) + (p2 - p1) * (6.0f * u * t) + (p3 - p2) * (3.0f * t * t);
}

} // namespace TQCore::Bezier
