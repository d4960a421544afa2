/*
 * Builds rotations and 4x4 matrices for the types declared in the header. The rotation builders
 * normalise their input directions and their results, and answer degenerate input with a fixed
 * choice such as identity. The matrix builders start from Mat4's identity default and write only
 * the cells that differ, except where the projection has to clear them first. Matrices act on
 * column vectors, and the camera matrices look down -Z, unlike transforms, whose forward is +Z.
 */
#include "engine/core/Math.h"

namespace engine {

Quat Quat::LookRotation(const Vec3& forward, const Vec3& up) {
    Vec3 f = forward.Normalized();
    if (f.SqrLength() < EPSILON) {
        return {};
    }
    Vec3 r = Vec3::Cross(up, f);
    if (r.SqrLength() < EPSILON) {
        // Forward is parallel to up: pick any right axis.
        r = Vec3::Cross(std::fabs(f.x) < 0.9f ? Vec3{1, 0, 0} : Vec3{0, 0, 1}, f);
    }
    r = r.Normalized();
    Vec3 u = Vec3::Cross(f, r);
    // Columns r, u, f form the rotation matrix.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quat q;
    // Each branch takes the root for a component that is known to be large, w here and otherwise
    // the one with the largest diagonal entry, so that the division by s never nears zero.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

// The cross product with 1 + d as w already points along the half-angle quaternion, so normalising
// replaces any trigonometry. From +X to +Y, c is (0,0,1) and d is 0, which gives (0, 0, 0.707,
// 0.707), 90 degrees about Z.
Quat Quat::FromToRotation(const Vec3& from, const Vec3& to) {
    Vec3 a = from.Normalized(), b = to.Normalized();
    float d = Vec3::Dot(a, b);
    if (d > 1.0f - EPSILON) {
        return {};
    }
    // For opposite directions the cross product and 1 + d both vanish, so a half turn about any
    // perpendicular axis is used. X serves to find one unless a itself lies along X, when Y does.
    if (d < -1.0f + EPSILON) {
        Vec3 axis = Vec3::Cross({1, 0, 0}, a);
        if (axis.SqrLength() < EPSILON) {
            axis = Vec3::Cross({0, 1, 0}, a);
        }
        return AngleAxis(180.0f, axis);
    }
    Vec3 c = Vec3::Cross(a, b);
    return Quat{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

Quat Quat::Slerp(const Quat& a, const Quat& bIn, float t) {
    t = Clamp01(t);
    Quat b = bIn;
    float d = Dot(a, b);
    // A quaternion and its negative are the same rotation; flipping b makes the blend take the
    // shorter arc.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Nearly equal rotations make sin(th) too small to divide by, and a normalised straight blend
    // is then practically the same.
    if (d > 0.9995f) {
        Quat r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
        return r.Normalized();
    }
    float th = std::acos(std::min(d, 1.0f));
    float s = std::sin(th);
    // With th at 60 degrees and t at 0.5, both weights are sin 30 / sin 60 = 0.577.
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .Normalized();
}

// Scales first, then rotates, then translates. The first three columns are the rotated axes times
// their scale; the rotation formula expects q to have unit length.
Mat4 Mat4::TRS(const Vec3& t, const Quat& q, const Vec3& s) {
    Mat4 r;
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    r.At(0, 0) = (1 - 2 * (yy + zz)) * s.x;
    r.At(1, 0) = (2 * (xy + wz)) * s.x;
    r.At(2, 0) = (2 * (xz - wy)) * s.x;
    r.At(3, 0) = 0;
    r.At(0, 1) = (2 * (xy - wz)) * s.y;
    r.At(1, 1) = (1 - 2 * (xx + zz)) * s.y;
    r.At(2, 1) = (2 * (yz + wx)) * s.y;
    r.At(3, 1) = 0;
    r.At(0, 2) = (2 * (xz + wy)) * s.z;
    r.At(1, 2) = (2 * (yz - wx)) * s.z;
    r.At(2, 2) = (1 - 2 * (xx + yy)) * s.z;
    r.At(3, 2) = 0;
    r.At(0, 3) = t.x;
    r.At(1, 3) = t.y;
    r.At(2, 3) = t.z;
    r.At(3, 3) = 1;
    return r;
}

// Maps depth -n to -1 and -f to 1 after the divide by w. With n = 1 and f = 3 the depth terms are
// -2 and -3: z = -1 gives -1 over w = 1, and z = -3 gives 3 over w = 3.
Mat4 Mat4::Perspective(float fovYDeg, float aspect, float n, float f) {
    Mat4 r;
    float t = 1.0f / std::tan(fovYDeg * DEG2RAD * 0.5f);
    // The identity default has a 1 in the last cell, which would be added to w and spoil the
    // divide.
    for (float& v : r.m) {
        v = 0;
    }
    r.At(0, 0) = t / aspect;
    r.At(1, 1) = t;
    r.At(2, 2) = (f + n) / (n - f);
    r.At(2, 3) = 2 * f * n / (n - f);
    r.At(3, 2) = -1;
    return r;
}

// Maps the box linearly onto -1..1 and keeps w at 1. With l = 0 and rgt = 800, x is scaled by
// 2/800 and shifted by -1, so 0 lands on -1 and 800 on 1.
Mat4 Mat4::Ortho(float l, float rgt, float b, float t, float n, float f) {
    Mat4 r;
    r.At(0, 0) = 2 / (rgt - l);
    r.At(1, 1) = 2 / (t - b);
    r.At(2, 2) = -2 / (f - n);
    r.At(0, 3) = -(rgt + l) / (rgt - l);
    r.At(1, 3) = -(t + b) / (t - b);
    r.At(2, 3) = -(f + n) / (f - n);
    return r;
}

// The rows are the camera's right, up and backward axes, so points ahead of the eye get a negative
// z. The last column is the eye position projected on those axes and negated, which moves the eye
// to the origin.
Mat4 Mat4::LookAt(const Vec3& eye, const Vec3& target, const Vec3& up) {
    Vec3 f = (target - eye).Normalized();
    Vec3 s = Vec3::Cross(f, up).Normalized();
    Vec3 u = Vec3::Cross(s, f);
    Mat4 r;
    r.At(0, 0) = s.x;
    r.At(0, 1) = s.y;
    r.At(0, 2) = s.z;
    r.At(1, 0) = u.x;
    r.At(1, 1) = u.y;
    r.At(1, 2) = u.z;
    r.At(2, 0) = -f.x;
    r.At(2, 1) = -f.y;
    r.At(2, 2) = -f.z;
    r.At(0, 3) = -Vec3::Dot(s, eye);
    r.At(1, 3) = -Vec3::Dot(u, eye);
    r.At(2, 3) = Vec3::Dot(f, eye);
    return r;
}

Mat4 Mat4::Transposed() const {
    Mat4 r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            r.At(i, j) = At(j, i);
        }
    }
    return r;
}

// Computes the matrix of cofactors, already transposed, and divides it by the determinant.
Mat4 Mat4::Inverse() const {
    const float* a = m;
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expands along the first column of the source, reusing the cofactors found above.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Mat4 r;
    // A nearly singular matrix yields identity. A uniform scale of 0.00005 has a determinant of
    // 1.25e-13 and already falls under this limit.
    if (std::fabs(det) < 1e-12f) {
        return r;
    }
    det = 1.0f / det;
    for (int i = 0; i < 16; ++i) {
        r.m[i] = inv[i] * det;
    }
    return r;
}

} // namespace engine
