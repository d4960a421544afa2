#pragma once
// Stateless vector, angle, circle, mapping and colour helpers shared by gameplay code.
// Angles are degrees unless a name or comment says radians.
#include "engine/core/Math.h"

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>

namespace TQCore {

class IRandomSource;

class MathHelper {
public:
    static engine::Vec2 Abs(const engine::Vec2& v);
    static engine::Vec3 Abs(const engine::Vec3& v);
    static engine::Vec4 Abs(const engine::Vec4& v);

    // An empty input range (inMin == inMax) answers outMin instead of dividing by zero.
    static float MapFloatUnclamped(float value, float inMin, float inMax, float outMin, float outMax);
    // Clamped to the output range whichever way round it is given.
    static float MapFloatClamped(float value, float inMin, float inMax, float outMin, float outMax);
    static float Remap(float value, float from1, float to1, float from2, float to2);
    // minKey == maxKey is a step: maxValue from the key on, minValue below it.
    static float KeyInterpolate(float key, float minKey, float maxKey, float minValue, float maxValue);
    // Wraps on overflow like 64-bit multiplication; n <= 0 gives 1.
    static int64_t LongPower(int64_t a, int n);

    // Unsigned angle from the x axis to vec2 - vec1, negative when vec2 lies below vec1 (y).
    static float AngleBetween(const engine::Vec2& vec1, const engine::Vec2& vec2);
    // As above on (d.x, d.y) of d = vec2 - vec1, negative when vec2.z < vec1.z.
    static float AngleBetween3D(const engine::Vec3& vec1, const engine::Vec3& vec2);
    // Unit direction; zero when the points coincide.
    static engine::Vec3 DirectionTo(const engine::Vec3& from, const engine::Vec3& target);
    static engine::Vec3 PerpendicularVector2D(const engine::Vec3& vector, bool left = true);
    static engine::Vec3 RotateDirectionByAngle(const engine::Vec3& direction, float angle);
    static engine::Quat LookAt2D(const engine::Vec3& from, const engine::Vec3& target);

    // Radians from here on, as the circle helpers are used with angular velocities.
    static float AngleOnCircle(const engine::Vec2& circleCenter, const engine::Vec2& pointOnCircle);
    static float AngleOnCircle3D(const engine::Vec3& circleCenter, const engine::Vec3& point);
    static engine::Vec3 MoveInCircle(const engine::Vec3& circleCenter, float radius, float angleOnCircle,
                                     float angularVelocity, float deltaTime, bool clockWise = false);
    static engine::Vec3 MoveInCircleByAngle3D(const engine::Vec3& circleCenter, float startAngle,
                                              float angle);
    static engine::Vec3 PointOnCircle(const engine::Vec3& circleCenter, float angle);
    static engine::Vec3 PointOnCircle3D(const engine::Vec3& circleCenter, float angle);
    static engine::Vec3 RotateByAngle(const engine::Vec3& vector, float angle);

    // Index of the position nearest to referencePoint and strictly nearer than maxDistance (the first
    // of equals), or -1. Callers holding objects pass their positions in the same order.
    static int GetClosestIndex(const engine::Vec3& referencePoint, std::span<const engine::Vec3> positions,
                               float maxDistance = std::numeric_limits<float>::infinity());
    // The nearest point; negative infinity in every component when there is none.
    static engine::Vec3 GetClosest(const engine::Vec3& referencePoint, std::span<const engine::Vec3> points);

    // Into [0, 360); a non-finite angle gives 0.
    static float NormalizeAngle(float eulerAngle);
    static float ClampAngle(float angle, float min, float max);
    // Ties (within float noise) go to the upper multiple; a precision <= 0 leaves the rotation as it is.
    static engine::Quat RoundRotation2D(const engine::Quat& rotation, float anglePrecision);
    // A negative limit counts as 0.
    static engine::Vec3 LimitMagnitude(const engine::Vec3& v, float maxMagnitude);

    static engine::Color MakeRandomColour(IRandomSource& random);
    // HTML colour syntax after a "#": RGB, RGBA, RRGGBB or RRGGBBAA; transparent black otherwise.
    static engine::Color HexToColor(std::string_view hexCode);
    // Eight upper-case hexadecimal digits: red, green, blue, alpha.
    static std::string ColorToHex(const engine::Color& colour);
    static bool AreColoursEqual(const engine::Color& colour1, const engine::Color& colour2,
                                float tolerance = 0.02f);
};

} // namespace TQCore
