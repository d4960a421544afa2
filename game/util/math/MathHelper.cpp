/*
 * A set of stateless helpers for ranges, angles, circles, vectors and colours; the one random
 * function draws from a source passed in. The flat versions work in the x-y plane and turn about
 * z, while the circle functions with 3D in their name use x and z. Units differ: functions on a
 * circle take and return radians, whereas AngleBetween, NormalizeAngle, ClampAngle and the
 * quaternion rotations use degrees. Degenerate input such as an empty range or a malformed hex
 * code mostly gets a fixed fallback value instead of a division by zero or an error.
 */
#include "game/util/math/MathHelper.h"

#include "game/util/math/RandomSource.h"

#include <algorithm>
#include <cmath>

namespace TQCore {

using engine::Color;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

constexpr Vec3 Z_AXIS{0, 0, 1};

// Clamp that accepts its bounds in either order (std::clamp is undefined for lo > hi).
float ClampBetween(float v, float a, float b) {
    return std::clamp(v, std::min(a, b), std::max(a, b));
}

// Gives 0 to 180 degrees; acos cannot tell up from down, so the caller adds the sign. A length
// near zero has no direction and gives 0.
float UnsignedAngleFromXAxis(float dx, float dy) {
    float len = std::sqrt(dx * dx + dy * dy);
    if (len < 1e-15f) {
        return 0.0f;
    }
    // Rounding can take the quotient slightly past 1, where acos returns NaN.
    return std::acos(std::clamp(dx / len, -1.0f, 1.0f)) * engine::RAD2DEG;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// NaN and infinities become 0 before lround, whose result for them is not defined. A channel of
// 0.5 gives 127.5, which rounds to 128.
int ToByte(float channel) {
    if (!std::isfinite(channel)) {
        return 0;
    }
    return static_cast<int>(std::lround(engine::Clamp01(channel) * 255.0f));
}

// Hue is counted in whole turns and wraps. With h = 0.5, s = 1 and v = 1, h6 is 3 and f is 0, so
// sector 3 returns {0, 1, 1}, cyan.
Color HsvToRgb(float h, float s, float v) {
    float h6 = (h - std::floor(h)) * 6.0f;
    // A tiny negative hue can round up to a full turn, making h6 exactly 6; the remainder brings
    // it back to sector 0.
    int sector = static_cast<int>(h6) % 6;
    float f = h6 - std::floor(h6);
    float p = v * (1 - s);
    float q = v * (1 - s * f);
    float t = v * (1 - s * (1 - f));
    switch (sector) {
    case 0:
        return {v, t, p};
    case 1:
        return {q, v, p};
    case 2:
        return {p, v, t};
    case 3:
        return {p, q, v};
    case 4:
        return {t, p, v};
    default:
        return {v, p, q};
    }
}

} // namespace

Vec2 MathHelper::Abs(const Vec2& v) {
    return {std::fabs(v.x), std::fabs(v.y)};
}
Vec3 MathHelper::Abs(const Vec3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}
Vec4 MathHelper::Abs(const Vec4& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z), std::fabs(v.w)};
}

// Values outside the input range carry on along the same line: 15 from 0..10 onto 100..200 gives
// 250.
float MathHelper::MapFloatUnclamped(float value, float inMin, float inMax, float outMin, float outMax) {
    if (inMax == inMin) {
        return outMin;
    }
    return (value - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

// The output range may run downwards: 15 from 0..10 onto 1..0 maps to -0.5 and is clamped to 0.
float MathHelper::MapFloatClamped(float value, float inMin, float inMax, float outMin, float outMax) {
    return ClampBetween(MapFloatUnclamped(value, inMin, inMax, outMin, outMax), outMin, outMax);
}

float MathHelper::Remap(float value, float from1, float to1, float from2, float to2) {
    if (to1 == from1) {
        return from2;
    }
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

float MathHelper::KeyInterpolate(float key, float minKey, float maxKey, float minValue, float maxValue) {
    float t;
    if (maxKey == minKey) {
        // A range of no width acts as a step: maxValue from the key onwards, minValue before it.
        t = key >= minKey ? 1.0f : 0.0f;
    } else {
        t = engine::Clamp01((key - minKey) / (maxKey - minKey));
    }
    return minValue + (maxValue - minValue) * t;
}

int64_t MathHelper::LongPower(int64_t a, int n) {
    // Unsigned, so that overflow wraps instead of being undefined.
    uint64_t base = static_cast<uint64_t>(a);
    uint64_t result = 1;
    // Squares the base for each bit of the exponent and multiplies it in where the bit is set. For
    // 3 to the power 5 (binary 101) the result takes 3, skips 9 and takes 81, giving 243. A zero
    // or negative n skips the loop and gives 1.
    for (unsigned e = n > 0 ? static_cast<unsigned>(n) : 0u; e != 0; e >>= 1) {
        if (e & 1u) {
            result *= base;
        }
        base *= base;
    }
    return static_cast<int64_t>(result);
}

// The direction of the line from vec1 to vec2 against the x axis, not the angle between two
// directions. From (0, 0) to (0, -2) the unsigned angle is 90 and the lower end makes it -90.
float MathHelper::AngleBetween(const Vec2& vec1, const Vec2& vec2) {
    Vec2 d = vec2 - vec1;
    float angle = UnsignedAngleFromXAxis(d.x, d.y);
    return vec2.y < vec1.y ? -angle : angle;
}

float MathHelper::AngleBetween3D(const Vec3& vec1, const Vec3& vec2) {
    Vec3 d = vec2 - vec1;
    float angle = UnsignedAngleFromXAxis(d.x, d.y);
    return vec2.z < vec1.z ? -angle : angle;
}

Vec3 MathHelper::DirectionTo(const Vec3& from, const Vec3& target) {
    return (target - from).Normalized();
}

Vec3 MathHelper::PerpendicularVector2D(const Vec3& vector, bool left) {
    return left ? Vec3{vector.y, -vector.x, 0} : Vec3{-vector.y, vector.x, 0};
}

Vec3 MathHelper::RotateDirectionByAngle(const Vec3& direction, float angle) {
    return Quat::AngleAxis(angle, Z_AXIS) * direction;
}

Quat MathHelper::LookAt2D(const Vec3& from, const Vec3& target) {
    Vec3 d = from - target;
    return Quat::AngleAxis(std::atan2(d.y, d.x) * engine::RAD2DEG - 90.0f, Z_AXIS);
}

float MathHelper::AngleOnCircle(const Vec2& circleCenter, const Vec2& pointOnCircle) {
    return std::atan2(pointOnCircle.y - circleCenter.y, pointOnCircle.x - circleCenter.x);
}

float MathHelper::AngleOnCircle3D(const Vec3& circleCenter, const Vec3& point) {
    return std::atan2(point.z - circleCenter.z, point.x - circleCenter.x);
}

// Returns only the position, so the caller has to advance its own angle between frames. From angle
// 0, a clockwise quarter turn ends at -PI / 2, straight below the centre. The centre's z is not
// carried over.
Vec3 MathHelper::MoveInCircle(const Vec3& circleCenter, float radius, float angleOnCircle,
                              float angularVelocity, float deltaTime, bool clockWise) {
    float a = angleOnCircle + (clockWise ? -1.0f : 1.0f) * angularVelocity * deltaTime;
    return {circleCenter.x + radius * std::cos(a), circleCenter.y + radius * std::sin(a), 0};
}

Vec3 MathHelper::MoveInCircleByAngle3D(const Vec3& circleCenter, float startAngle, float angle) {
    return PointOnCircle3D(circleCenter, startAngle + angle);
}

Vec3 MathHelper::PointOnCircle(const Vec3& circleCenter, float angle) {
    return {circleCenter.x + std::cos(angle), circleCenter.y + std::sin(angle), 0};
}

// The circle has radius 1 and lies at height 0, whatever the centre's y.
Vec3 MathHelper::PointOnCircle3D(const Vec3& circleCenter, float angle) {
    return {circleCenter.x + std::cos(angle), 0, circleCenter.z + std::sin(angle)};
}

// Only the heading of the input is used: the result has length 1 and height 0. A positive angle
// turns from x towards z.
Vec3 MathHelper::RotateByAngle(const Vec3& vector, float angle) {
    float a = AngleOnCircle3D(Vec3::Zero(), vector) + angle;
    return {std::cos(a), 0, std::sin(a)};
}

int MathHelper::GetClosestIndex(const Vec3& referencePoint, std::span<const Vec3> positions,
                                float maxDistance) {
    int best = -1;
    float bestDistance = maxDistance;
    for (size_t i = 0; i < positions.size(); ++i) {
        float d = Vec3::Distance(referencePoint, positions[i]);
        // Strictly less, so a point exactly at maxDistance does not count and the first of several
        // equally near points wins. With no match the index stays -1.
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

Vec3 MathHelper::GetClosest(const Vec3& referencePoint, std::span<const Vec3> points) {
    int i = GetClosestIndex(referencePoint, points);
    if (i < 0) {
        // Negative infinity in all components marks that no point was found; callers must test for
        // it before using the result as a position.
        float inf = -std::numeric_limits<float>::infinity();
        return {inf, inf, inf};
    }
    return points[static_cast<size_t>(i)];
}

// Brings an angle into [0, 360): 725 becomes 5 and -30 becomes 330.
float MathHelper::NormalizeAngle(float eulerAngle) {
    if (!std::isfinite(eulerAngle)) {
        return 0.0f;
    }
    float a = std::fmod(eulerAngle, 360.0f);
    if (a < 0.0f) {
        a += 360.0f;
    }
    // A tiny negative angle plus 360 rounds to 360 itself.
    if (a >= 360.0f) {
        a -= 360.0f;
    }
    return a;
}

// Shifts the limits by whole turns to the copy nearest the angle, so the result stays in the
// angle's own turn. With limits -30 and 30, an angle of 300 gives k = 360 and limits 330 to 390,
// so it returns 330.
float MathHelper::ClampAngle(float angle, float min, float max) {
    float k = 360.0f * std::floor((angle - ((min + max) / 2.0f - 180.0f)) / 360.0f);
    return ClampBetween(angle, k + min, k + max);
}

// Keeps only the turn about z and rounds it to a multiple of anglePrecision, halves upwards. With
// a precision of 45, 60 degrees is 1.33 steps and becomes 45, while 67.5 is 1.5 steps and becomes
// 90.
Quat MathHelper::RoundRotation2D(const Quat& rotation, float anglePrecision) {
    if (!(anglePrecision > 0.0f) || !std::isfinite(anglePrecision)) {
        return rotation;
    }
    // Euler extraction carries float noise, so an exact half is recognised with a small margin.
    constexpr double TIE_MARGIN = 1e-4;
    double steps = static_cast<double>(rotation.EulerAngles().z) / anglePrecision;
    double lower = std::floor(steps);
    double multiple = (steps - lower < 0.5 - TIE_MARGIN) ? lower : lower + 1.0;
    return Quat::AngleAxis(static_cast<float>(multiple * anglePrecision), Z_AXIS);
}

Vec3 MathHelper::LimitMagnitude(const Vec3& v, float maxMagnitude) {
    // A negative maximum counts as 0 and gives the zero vector. Otherwise the direction is kept:
    // (3, 0, 4) limited to 2 is scaled by 0.4.
    float limit = std::max(0.0f, maxMagnitude);
    float len = v.Length();
    if (len > limit) {
        return len > 0.0f ? v * (limit / len) : Vec3::Zero();
    }
    return v;
}

// The ranges avoid greyish and dark colours, and hues above 0.8 are left out. The draw order of
// hue, saturation and value fixes which colour a seed gives.
Color MathHelper::MakeRandomColour(IRandomSource& random) {
    float h = random.Range(0.0f, 0.8f);
    float s = random.Range(0.5f, 0.8f);
    float v = random.Range(0.8f, 1.0f);
    return HsvToRgb(h, s, v);
}

// Takes 3, 4, 6 or 8 hex digits without a leading sign; anything else gives transparent black.
// Alpha is 1 when the code has none.
Color MathHelper::HexToColor(std::string_view hexCode) {
    const Color none{0, 0, 0, 0};
    size_t n = hexCode.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) {
        return none;
    }
    int digits[8];
    for (size_t i = 0; i < n; ++i) {
        digits[i] = HexDigit(hexCode[i]);
        if (digits[i] < 0) {
            return none;
        }
    }
    bool shortForm = n <= 4;
    int channels = shortForm ? static_cast<int>(n) : static_cast<int>(n / 2);
    float values[4] = {0, 0, 0, 1};
    for (int c = 0; c < channels; ++c) {
        // Multiplying by 17 doubles a digit, so 8 becomes 0x88, or 136, and F reaches the full
        // 255.
        int byte = shortForm ? digits[c] * 17 : digits[2 * c] * 16 + digits[2 * c + 1];
        values[c] = static_cast<float>(byte) / 255.0f;
    }
    return {values[0], values[1], values[2], values[3]};
}

// Writes eight digits, alpha last, which HexToColor can read back: {1, 0.5, 0, 1} gives FF8000FF.
std::string MathHelper::ColorToHex(const Color& colour) {
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(8);
    for (float channel : {colour.r, colour.g, colour.b, colour.a}) {
        int byte = ToByte(channel);
        out += DIGITS[byte >> 4];
        out += DIGITS[byte & 15];
    }
    return out;
}

// The comparison is strict, so a difference equal to the tolerance already counts as unequal.
bool MathHelper::AreColoursEqual(const Color& colour1, const Color& colour2, float tolerance) {
    return std::fabs(colour1.r - colour2.r) < tolerance && std::fabs(colour1.g - colour2.g) < tolerance &&
           std::fabs(colour1.b - colour2.b) < tolerance && std::fabs(colour1.a - colour2.a) < tolerance;
}

} // namespace TQCore
