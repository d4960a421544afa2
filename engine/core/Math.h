/*
 * Supplies the value types and scalar helpers for geometry, with the longer rotation and matrix
 * routines only declared here. Vectors feed the quaternion builders, quaternions turn vectors or
 * go into Mat4::TRS, and matrices carry points and directions. Products of quaternions and of
 * matrices apply the right-hand operand first. Normalising something too short gives a fixed
 * value, zero for vectors and identity for quaternions, instead of dividing by zero. The types are
 * plain values with no shared state, so calls need no particular order.
 */
#pragma once
// Small vector, quaternion and matrix types shared by every module.
// Y is up; the ground is the x-z plane; a transform's forward is +Z.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

constexpr float PI = 3.14159265358979323846f;
constexpr float DEG2RAD = PI / 180.0f;
constexpr float RAD2DEG = 180.0f / PI;
// Compared with lengths and with squared lengths alike; against a squared length it corresponds to
// a length of 0.001.
constexpr float EPSILON = 1e-6f;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Compares components exactly, so results of arithmetic that differ by rounding count as
    // unequal.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    constexpr float SqrLength() const { return x * x + y * y; }
    // A vector no longer than EPSILON becomes zero, so callers can test the result to detect a
    // missing direction.
    Vec2 Normalized() const {
        float l = Length();
        return l > EPSILON ? Vec2{x / l, y / l} : Vec2{};
    }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
};
inline constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(const Vec3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vec3& operator-=(const Vec3& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vec3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    // As in Vec2, too short a vector gives zero; Quat::LookRotation relies on this to recognise an
    // unusable forward.
    Vec3 Normalized() const {
        float l = Length();
        return l > EPSILON ? Vec3{x / l, y / l, z / l} : Vec3{};
    }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
    static constexpr float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters: X cross Y is +Z, while Y cross X is -Z.
    static constexpr Vec3 Cross(const Vec3& a, const Vec3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vec3& a, const Vec3& b) { return (a - b).Length(); }
    static constexpr Vec3 Scale(const Vec3& a, const Vec3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // t is not clamped, so values outside 0..1 run past the end points.
    static constexpr Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
    // Does not overshoot: from the origin towards (10,0,0) with a step of 3 gives (3,0,0), and
    // once the gap is no larger than the step the result is exactly to.
    static Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep) {
        Vec3 d = to - from;
        float l = d.Length();
        // The second test also keeps the division below away from a zero length.
        if (l <= maxStep || l < EPSILON) {
            return to;
        }
        return from + d * (maxStep / l);
    }
    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }
};
inline constexpr Vec3 operator*(float s, const Vec3& v) {
    return v * s;
}

// w tells points from directions: 1 lets a matrix's translation act, 0 cancels it.
struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vec4() = default;
    constexpr Vec4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vec4(const Vec3& v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}
    constexpr Vec3 Xyz() const { return {x, y, z}; }
    constexpr bool operator==(const Vec4&) const = default;
};

// Linear RGBA in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    // Scales alpha along with the colour and does not clamp; follow with WithAlpha to keep a
    // chosen opacity.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1.0f) {
        // For 0xFF8000 the channels are 255, 128 and 0, giving 1, 0.502 and 0. Bits above the
        // lowest 24 are masked away.
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// A rotation with the vector part in x, y, z and the scalar part in w; the default is identity.
// The rotation operators and Conjugate as an inverse hold only for unit length.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // Tells q from -q although both are the same rotation; Angle treats them as equal.
    constexpr bool operator==(const Quat&) const = default;
    static constexpr Quat Identity() { return {}; }

    // The product rotates by q first and then by this one, which is why Euler lists its factors
    // from last to first.
    constexpr Quat operator*(const Quat& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // Gives the same result as q * v * conjugate(q) with two cross products. For a yaw of 90
    // degrees, (0, 0.707, 0, 0.707), and v = (0,0,1), t is (1.414,0,0), the w term adds (1,0,0)
    // and the last term (0,0,-1), leaving (1,0,0).
    Vec3 operator*(const Vec3& v) const {
        Vec3 u{x, y, z};
        Vec3 t = Vec3::Cross(u, v) * 2.0f;
        return v + t * w + Vec3::Cross(u, t);
    }
    constexpr Quat Conjugate() const { return {-x, -y, -z, w}; }
    // Dividing the conjugate by the squared length makes this right for quaternions of other than
    // unit length too; one close to zero gives identity.
    Quat Inverse() const {
        float n = x * x + y * y + z * z + w * w;
        if (n < EPSILON) {
            return {};
        }
        return {-x / n, -y / n, -z / n, w / n};
    }
    Quat Normalized() const {
        float n = std::sqrt(x * x + y * y + z * z + w * w);
        // The finite test also catches NaN, which would pass the comparison, so a corrupted
        // rotation turns into identity.
        if (n < EPSILON || !std::isfinite(n)) {
            return {};
        }
        return {x / n, y / n, z / n, w / n};
    }
    static constexpr float Dot(const Quat& a, const Quat& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    // Uses half the angle because the rotation operator applies the quaternion twice. 90 degrees
    // about Y gives sine and cosine of 45 degrees, so (0, 0.707, 0, 0.707).
    static Quat AngleAxis(float degrees, const Vec3& axis) {
        Vec3 n = axis.Normalized();
        float h = degrees * DEG2RAD * 0.5f;
        float s = std::sin(h);
        return {n.x * s, n.y * s, n.z * s, std::cos(h)};
    }
    // Degrees; applied z, then x, then y (yaw last), so yaw turns +Z towards +X.
    static Quat Euler(float xDeg, float yDeg, float zDeg) {
        return AngleAxis(yDeg, {0, 1, 0}) * AngleAxis(xDeg, {1, 0, 0}) * AngleAxis(zDeg, {0, 0, 1});
    }
    static Quat Euler(const Vec3& e) { return Euler(e.x, e.y, e.z); }
    Vec3 EulerAngles() const {
        // Inverse of Euler(): R = Ry * Rx * Rz.
        float sinX = 2.0f * (w * x - y * z);
        // Rounding can push the value slightly past 1, where asin would return NaN.
        sinX = std::clamp(sinX, -1.0f, 1.0f);
        float ex = std::asin(sinX);
        float ey, ez;
        // Within about 0.8 degrees of straight up or down, yaw and roll turn about the same axis
        // and cannot be told apart. The other branch sets roll to 0 and puts the whole turn into
        // yaw.
        if (std::fabs(sinX) < 0.9999f) {
            ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
            ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
        } else {
            ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
            ez = 0;
        }
        // Negative angles move up by a full turn, so a pitch of -30 reads back as 330.
        auto wrap = [](float d) { return d < 0 ? d + 360.0f : d; };
        return {wrap(ex * RAD2DEG), wrap(ey * RAD2DEG), wrap(ez * RAD2DEG)};
    }
    // Rotation whose +Z points along forward, keeping +Y as close to up as possible.
    static Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3::Up());
    static Quat FromToRotation(const Vec3& from, const Vec3& to);
    static Quat Slerp(const Quat& a, const Quat& b, float t);
    // Half the angle comes from the dot product, hence the doubling: identity against a yaw of 90
    // has a dot of 0.707, an acos of 45 degrees and a result of 90. The absolute value keeps the
    // answer within 0..180, and the cap at 1 protects acos from rounding.
    static float Angle(const Quat& a, const Quat& b) {
        float d = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
        return 2.0f * std::acos(d) * RAD2DEG;
    }
    // Turns the step into a Slerp fraction: 30 degrees out of an angle of 90 gives a third of the
    // way. A larger step stops at to.
    static Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
        float angle = Angle(from, to);
        // Also avoids dividing by zero when the rotations already agree.
        if (angle < EPSILON) {
            return to;
        }
        return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
    }
};

// Column-major 4x4, as GL expects.
struct Mat4 {
    // Starts as identity. Columns lie one after another, so the translation in column 3 sits in
    // m[12], m[13] and m[14].
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    float& At(int row, int col) { return m[col * 4 + row]; }
    float At(int row, int col) const { return m[col * 4 + row]; }
    static Mat4 Identity() { return {}; }
    // Applies o first and then this matrix; r is separate storage, so neither operand changes
    // while it is being read.
    Mat4 operator*(const Mat4& o) const {
        Mat4 r;
        for (int c = 0; c < 4; ++c) {
            for (int rr = 0; rr < 4; ++rr) {
                float s = 0;
                for (int k = 0; k < 4; ++k) {
                    s += At(rr, k) * o.At(k, c);
                }
                r.At(rr, c) = s;
            }
        }
        return r;
    }
    Vec4 operator*(const Vec4& v) const {
        return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z + At(0, 3) * v.w,
                At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z + At(1, 3) * v.w,
                At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z + At(2, 3) * v.w,
                At(3, 0) * v.x + At(3, 1) * v.y + At(3, 2) * v.z + At(3, 3) * v.w};
    }
    // Divides by w so that projections work too; a TRS matrix leaves w at 1. When w is almost zero
    // the undivided coordinates are returned.
    Vec3 MultiplyPoint(const Vec3& p) const {
        Vec4 r = (*this) * Vec4(p, 1.0f);
        return std::fabs(r.w) > EPSILON ? Vec3{r.x / r.w, r.y / r.w, r.z / r.w} : r.Xyz();
    }
    // With w at 0 the translation drops out, while rotation and scale still apply.
    Vec3 MultiplyVector(const Vec3& v) const { return ((*this) * Vec4(v, 0.0f)).Xyz(); }
    static Mat4 TRS(const Vec3& t, const Quat& r, const Vec3& s);
    static Mat4 Perspective(float fovYDeg, float aspect, float nearZ, float farZ);
    static Mat4 Ortho(float left, float right, float bottom, float top, float nearZ, float farZ);
    static Mat4 LookAt(const Vec3& eye, const Vec3& target, const Vec3& up);
    Mat4 Inverse() const;
    Mat4 Transposed() const;
};

// NaN fails both comparisons and comes back unchanged.
inline float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
// Position of v between a and b, limited to 0..1: 15 between 10 and 20 gives 0.5, and 25 gives 1.
// Descending ranges work because both differences change sign. Ends that nearly coincide give 0
// instead of a division by zero.
inline float InverseLerp(float a, float b, float v) {
    return std::fabs(b - a) < EPSILON ? 0.0f : Clamp01((v - a) / (b - a));
}
// Steps in either direction without overshooting: from 5 towards 2 by 1 gives 4, and a gap within
// the step returns b exactly.
inline float MoveTowards(float a, float b, float maxStep) {
    return std::fabs(b - a) <= maxStep ? b : a + (b > a ? maxStep : -maxStep);
}
// The tolerance grows with the larger magnitude but never drops below 1e-5, which governs up to a
// magnitude of 10; around 1000 it is 0.001.
inline bool Approximately(float a, float b) {
    return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-5f);
}

} // namespace engine
