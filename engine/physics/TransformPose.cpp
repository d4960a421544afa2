/*
 * Reduces a 3D rotation to one heading angle and turns vectors by such an angle, leaving y alone.
 */
#include "engine/physics/TransformPose.h"

#include <cmath>

namespace engine {

float YawOf(const Quat& rotation) {
    Vec3 f = rotation * Vec3::Forward();
    if (f.x * f.x + f.z * f.z > 1e-8f) {
        return std::atan2(f.x, f.z);
    }
    Vec3 r = rotation * Vec3::Right();
    // At heading yaw the right axis is (cos, 0, -sin), so negating z recovers the same angle.
    return std::atan2(-r.z, r.x);
}

Pose PoseOf(const Transform& transform) {
    return {transform.GetPosition(), YawOf(transform.GetRotation())};
}

Vec3 FromYawFrame(const Vec3& v, float yaw) {
    float c = std::cos(yaw), s = std::sin(yaw);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

Vec3 ToYawFrame(const Vec3& v, float yaw) {
    return FromYawFrame(v, -yaw);
}

} // namespace engine
