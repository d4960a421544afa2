/*
 * Converts points between world, viewport and screen space for a camera held as plain data, and
 * builds the matrices, rays and culling planes that go with it. On the way out a point passes
 * through projection times view, a divide by clip w and then the pixel rectangle. On the way back
 * the lens formula is inverted directly, without a matrix inverse. Results are computed from the
 * current fields on each call, so a field may change at any moment between calls.
 */
#include "engine/render/Camera.h"

namespace engine {

float Camera::Aspect() const {
    float w = screenSize.x * viewport.w, h = screenSize.y * viewport.h;
    // A viewport with almost no width or height answers 1, which keeps the projection finite. The
    // default 540 by 960 surface gives 0.5625.
    return h > EPSILON && w > EPSILON ? w / h : 1.0f;
}

RectF Camera::PixelRect() const {
    return {viewport.x * screenSize.x, viewport.y * screenSize.y, viewport.w * screenSize.x,
            viewport.h * screenSize.y};
}

Mat4 Camera::ViewMatrix() const {
    // Inverse of the camera's rigid transform, then z flipped: forward (+Z) becomes GL's -Z and +X
    // stays on the right of the picture.
    Quat inv = rotation.Normalized().Conjugate();
    Mat4 r = Mat4::TRS({}, inv, {1, 1, 1});
    // The view moves the world by -position first and rotates it afterwards, so the translation
    // column is the rotated offset.
    Vec3 t = inv * (-position);
    r.At(0, 3) = t.x;
    r.At(1, 3) = t.y;
    r.At(2, 3) = t.z;
    for (int c = 0; c < 4; ++c) {
        r.At(2, c) = -r.At(2, c);
    }
    return r;
}

Mat4 Camera::ProjectionMatrix() const {
    float n = std::max(nearClip, 1e-4f);
    float f = std::max(farClip, n + 1e-3f);
    if (orthographic) {
        float h = orthographicSize, w = orthographicSize * Aspect();
        return Mat4::Ortho(-w, w, -h, h, n, f);
    }
    return Mat4::Perspective(std::clamp(fieldOfView, 0.1f, 179.0f), Aspect(), n, f);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    Vec4 clip = ViewProjection() * Vec4(world, 1.0f);
    float depth = Vec3::Dot(world - position, Forward());
    // A point level with the camera has a perspective w near 0, so the divisor is replaced there.
    // Points behind the camera still get an x and y; check that z is positive before using them.
    float w = std::fabs(clip.w) > EPSILON ? clip.w : EPSILON;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, depth};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    Vec3 v = WorldToViewportPoint(world);
    RectF px = PixelRect();
    return {px.x + v.x * px.w, px.y + v.y * px.h, v.z};
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& s) const {
    RectF px = PixelRect();
    return {px.w > EPSILON ? (s.x - px.x) / px.w : 0.0f, px.h > EPSILON ? (s.y - px.y) / px.h : 0.0f, s.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& v) const {
    float nx = v.x * 2.0f - 1.0f, ny = v.y * 2.0f - 1.0f;
    Vec3 local;
    if (orthographic) {
        local = {nx * orthographicSize * Aspect(), ny * orthographicSize, v.z};
    } else {
        // Half the view height at distance 1. With 60 degrees and z = 10, the top edge (v.y = 1)
        // lies 0.577 * 10 = 5.77 units above the axis.
        float t = std::tan(fieldOfView * DEG2RAD * 0.5f);
        local = {nx * t * Aspect() * v.z, ny * t * v.z, v.z};
    }
    return position + rotation.Normalized() * local;
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& s) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(s));
}

Ray Camera::ViewportPointToRay(Vec2 v) const {
    Vec3 nearPoint = ViewportToWorldPoint({v.x, v.y, nearClip});
    if (orthographic) {
        return {nearPoint, Forward().Normalized()};
    }
    // A perspective ray starts on the near plane and points away from the camera position, while
    // orthographic rays all run parallel to forward.
    return {nearPoint, (nearPoint - position).Normalized()};
}

Ray Camera::ScreenPointToRay(Vec2 s) const {
    Vec3 v = ScreenToViewportPoint({s.x, s.y, 0});
    return ViewportPointToRay({v.x, v.y});
}

bool IntersectGround(const Ray& ray, Vec3& hit, float groundY) {
    if (std::fabs(ray.direction.y) < EPSILON) {
        return false;
    }
    float t = (groundY - ray.origin.y) / ray.direction.y;
    if (t < 0 || !std::isfinite(t)) {
        return false;
    }
    // From a height of 10 with direction.y = -0.5 and ground at 0, t is 20. The height is then set
    // exactly, to drop the rounding left by GetPoint.
    hit = ray.GetPoint(t);
    hit.y = groundY;
    return true;
}

Frustum Frustum::FromMatrix(const Mat4& m) {
    Frustum f;
    auto row = [&](int r) { return Vec4{m.At(r, 0), m.At(r, 1), m.At(r, 2), m.At(r, 3)}; };
    Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    auto add = [](const Vec4& a, const Vec4& b, float s) {
        return Vec4{a.x + b.x * s, a.y + b.y * s, a.z + b.z * s, a.w + b.w * s};
    };
    // A point is inside when -w <= x <= w, and likewise for y and z. So row 3 plus row 0 is the
    // left plane and row 3 minus row 0 the right one, followed by bottom, top, near and far.
    f.planes[0] = add(r3, r0, 1);
    f.planes[1] = add(r3, r0, -1);
    f.planes[2] = add(r3, r1, 1);
    f.planes[3] = add(r3, r1, -1);
    f.planes[4] = add(r3, r2, 1);
    f.planes[5] = add(r3, r2, -1);
    for (Vec4& p : f.planes) {
        float len = Vec3{p.x, p.y, p.z}.Length();
        // Unit normals make the plane value a real distance, which IntersectsSphere compares with
        // the radius.
        if (len > EPSILON) {
            p = {p.x / len, p.y / len, p.z / len, p.w / len};
        }
    }
    return f;
}

// Rejects a sphere only when it lies wholly behind one plane, so one just outside a corner may
// still pass.
bool Frustum::IntersectsSphere(const Vec3& c, float radius) const {
    for (const Vec4& p : planes) {
        if (p.x * c.x + p.y * c.y + p.z * c.z + p.w < -radius) {
            return false;
        }
    }
    return true;
}

} // namespace engine
