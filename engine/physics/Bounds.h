/*
 * Keeps a box as its two corners and works out tests, closest point and growth one axis at a time.
 * Callers have to keep min no greater than max on each axis, since the tests and clamps rely on
 * it.
 */
#pragma once
// Axis-aligned box in world space.
#include "engine/core/Math.h"

namespace engine {

struct Bounds {
    Vec3 min;
    Vec3 max;

    // Extents are half sizes: center 5 with extents 2 spans 3 to 7 on that axis.
    static Bounds FromCenterExtents(const Vec3& center, const Vec3& extents) {
        return {center - extents, center + extents};
    }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Extents() const { return (max - min) * 0.5f; }
    Vec3 Size() const { return max - min; }
    bool Contains(const Vec3& p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
    bool Intersects(const Bounds& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
               min.z <= o.max.z && max.z >= o.min.z;
    }
    Vec3 ClosestPoint(const Vec3& p) const {
        return {std::clamp(p.x, min.x, max.x), std::clamp(p.y, min.y, max.y), std::clamp(p.z, min.z, max.z)};
    }
    void Encapsulate(const Vec3& p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    // Two corners are enough, as the rest of b lies between them.
    void Encapsulate(const Bounds& b) {
        Encapsulate(b.min);
        Encapsulate(b.max);
    }
};

} // namespace engine
