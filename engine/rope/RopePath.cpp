/*
 * Stateless polyline helpers: two smoothers that build a new point list, and two functions that
 * measure along one. Catmull-Rom passes through the input points, while Chaikin replaces the inner
 * ones. Both clamp their count, which bounds the output size.
 */
#include "engine/rope/RopePath.h"

namespace engine {

namespace {

// Enough for any rope we draw; keeps a bad argument from allocating without bound.
constexpr int MAX_SUBDIVISIONS = 64;
// A round turns n points into 2n, so eight rounds give 256 times the input.
constexpr int MAX_CHAIKIN_ITERATIONS = 8;

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the tangents. For evenly spaced values
// 0, 1, 2, 3, t = 0.5 gives 1.5.
Vec3 CatmullRomPoint(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t) {
    float t2 = t * t;
    float t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

} // namespace

std::vector<Vec3> RopePath::CatmullRom(std::span<const Vec3> points, int subdivisions) {
    size_t n = points.size();
    int pieces = std::clamp(subdivisions, 1, MAX_SUBDIVISIONS);
    if (n < 3 || pieces == 1) {
        return {points.begin(), points.end()};
    }
    std::vector<Vec3> out;
    // Four points with four pieces make 3 * 4 + 1 = 13. The early return above keeps n - 1 from
    // wrapping.
    out.reserve((n - 1) * static_cast<size_t>(pieces) + 1);
    for (size_t i = 0; i + 1 < n; ++i) {
        // Mirrored phantom points give the ends a tangent along their first span.
        Vec3 p0 = i == 0 ? points[0] * 2.0f - points[1] : points[i - 1];
        Vec3 p3 = i + 2 < n ? points[i + 2] : points[n - 1] * 2.0f - points[n - 2];
        out.push_back(points[i]);
        // Starts at 1 because the span's first point was pushed unchanged; its last is pushed by
        // the next span or after the loop.
        for (int k = 1; k < pieces; ++k) {
            out.push_back(CatmullRomPoint(p0, points[i], points[i + 1], p3, static_cast<float>(k) / pieces));
        }
    }
    out.push_back(points[n - 1]);
    return out;
}

std::vector<Vec3> RopePath::Chaikin(std::span<const Vec3> points, int iterations) {
    std::vector<Vec3> current(points.begin(), points.end());
    int rounds = std::clamp(iterations, 0, MAX_CHAIKIN_ITERATIONS);
    for (int r = 0; r < rounds && current.size() >= 3; ++r) {
        std::vector<Vec3> next;
        next.reserve(current.size() * 2);
        next.push_back(current.front());
        for (size_t i = 0; i + 1 < current.size(); ++i) {
            const Vec3& a = current[i];
            const Vec3& b = current[i + 1];
            // Points at a quarter and three quarters of the span. The corner (0,0), (4,0), (4,4)
            // yields (1,0), (3,0), (4,1), (4,3) between the kept ends.
            next.push_back(a * 0.75f + b * 0.25f);
            next.push_back(a * 0.25f + b * 0.75f);
        }
        next.push_back(current.back());
        current = std::move(next);
    }
    return current;
}

float RopePath::Length(std::span<const Vec3> points) {
    float total = 0.0f;
    for (size_t i = 1; i < points.size(); ++i) {
        total += Vec3::Distance(points[i - 1], points[i]);
    }
    return total;
}

Vec3 RopePath::SampleAtFraction(std::span<const Vec3> points, float fraction) {
    if (points.empty()) {
        return {};
    }
    float f = std::isnan(fraction) ? 0.0f : Clamp01(fraction);
    if (f >= 1.0f) {
        return points.back();
    }
    float wanted = Length(points) * f;
    for (size_t i = 1; i < points.size(); ++i) {
        float span = Vec3::Distance(points[i - 1], points[i]);
        // With spans 1 and 3 and fraction 0.5, wanted is 2; the first span leaves 1, so the result
        // lies a third along the second. Zero-length spans are skipped to avoid dividing by zero.
        if (wanted <= span && span > 0.0f) {
            return Vec3::Lerp(points[i - 1], points[i], wanted / span);
        }
        wanted -= span;
    }
    // Reached for a single point, coinciding points, or a remainder left by rounding.
    return points.back();
}

} // namespace engine
