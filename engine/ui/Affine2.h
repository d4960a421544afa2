#pragma once
// A 2-D affine map: p' = (a x + c y + tx, b x + d y + ty). Interface elements compose these from
// their transforms to reach canvas space.
#include <cmath>

#include "engine/core/Math.h"

namespace engine::ui {

struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // This after o.
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    // False (out untouched) when the map squashes the plane to a line.
    bool Inverse(Affine2& out) const {
        float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) {
            return false;
        }
        float id = 1.0f / det;
        out = {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
        return true;
    }
    static Affine2 Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2 Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
};

} // namespace engine::ui
