/*
 * Measures, smooths and cuts polylines without keeping state. The functions that fill an output
 * list clear it first, and PointAt is simply the last point of a Truncate.
 */
#include "engine/render/Polyline.h"

namespace engine::Polyline {

float Length(std::span<const Vec3> p) {
    float len = 0;
    for (size_t i = 1; i < p.size(); ++i) {
        len += Vec3::Distance(p[i - 1], p[i]);
    }
    return len;
}

void CatmullRom(std::span<const Vec3> c, int samples, std::vector<Vec3>& out) {
    out.clear();
    // Two points or fewer have no bend to smooth, so they are copied unchanged.
    if (c.size() < 3) {
        out.assign(c.begin(), c.end());
        return;
    }
    samples = std::clamp(samples, 1, 64);
    for (size_t i = 0; i + 1 < c.size(); ++i) {
        const Vec3& p0 = c[i == 0 ? 0 : i - 1];
        const Vec3& p1 = c[i];
        const Vec3& p2 = c[i + 1];
        // At either end the missing neighbour is replaced by the end point itself.
        const Vec3& p3 = c[std::min(i + 2, c.size() - 1)];
        // t stops short of 1 because the next segment starts on that point; the final control is
        // added after the loop. Three controls at 10 samples give 21 points.
        for (int s = 0; s < samples; ++s) {
            float t = static_cast<float>(s) / static_cast<float>(samples);
            float t2 = t * t, t3 = t2 * t;
            out.push_back((p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
                           (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
                          0.5f);
        }
    }
    out.push_back(c.back());
}

void Truncate(std::span<const Vec3> p, float fraction, std::vector<Vec3>& out) {
    out.clear();
    if (p.empty()) {
        return;
    }
    fraction = std::isfinite(fraction) ? Clamp01(fraction) : 0.0f;
    float target = Length(p) * fraction;
    out.push_back(p[0]);
    float walked = 0;
    for (size_t i = 1; i < p.size(); ++i) {
        float seg = Vec3::Distance(p[i - 1], p[i]);
        // For points at x = 0, 2 and 4 and fraction 0.75 the target is 3: the first segment is
        // walked whole, then t = 0.5 cuts at x = 3.
        if (walked + seg >= target) {
            float t = seg > EPSILON ? (target - walked) / seg : 0.0f;
            out.push_back(Vec3::Lerp(p[i - 1], p[i], t));
            return;
        }
        walked += seg;
        out.push_back(p[i]);
    }
}

Vec3 PointAt(std::span<const Vec3> p, float fraction) {
    std::vector<Vec3> cut;
    Truncate(p, fraction, cut);
    return cut.empty() ? Vec3{} : cut.back();
}

} // namespace engine::Polyline
