/*
 * Eases a float, vector or angle towards its target with a damped spring, one step per call. The
 * holders all end up in the vector SmoothDampStep, the float and angle ones through its
 * single-axis form. The velocity a step leaves behind is the input of the next, so each motion
 * needs a holder of its own.
 */
#include "game/util/math/SmoothDamp.h"

#include <cmath>

namespace TQCore {

using engine::Vec3;

namespace {

constexpr float MIN_SMOOTH_TIME = 0.0001f;

float ValidSmoothTime(float smoothTime) {
    return std::isfinite(smoothTime) ? std::max(MIN_SMOOTH_TIME, smoothTime) : MIN_SMOOTH_TIME;
}

float FiniteOr(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}

// Decay factor of the spring over one frame (a close fit to exp(-x)).
float Decay(float omega, float deltaTime) {
    float x = omega * deltaTime;
    return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}

// Signed shorter way round, within (-180, 180]: from 350 to 10 fmod gives -340, which becomes 20;
// from 10 to 350 it gives 340, which becomes -20.
float DeltaAngle(float current, float target) {
    float d = std::fmod(target - current, 360.0f);
    if (d < 0.0f) {
        d += 360.0f;
    }
    return d > 180.0f ? d - 360.0f : d;
}

bool CanStep(float deltaTime) {
    return std::isfinite(deltaTime) && deltaTime > 0.0f;
}

} // namespace

Vec3 SmoothDampStep(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime,
                    float deltaTime) {
    if (!CanStep(deltaTime) || !target.IsFinite()) {
        return current;
    }
    float omega = 2.0f / ValidSmoothTime(smoothTime);
    float decay = Decay(omega, deltaTime);
    Vec3 change = current - target;
    // Needs the velocity from before this frame, so it comes ahead of the next line. Going from 0
    // to 10 at rest with omega 4 and 0.25 s, change and temp are both -10, decay is about 0.368
    // and the output about 2.63.
    Vec3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vec3 output = target + (change + temp) * decay;
    // A positive dot product means the output lies past the target as seen from the start, so the
    // step ends on the target at rest.
    if (Vec3::Dot(target - current, output - target) > 0.0f) {
        output = target;
        velocity = Vec3::Zero();
    }
    return output;
}

// The scalar spring is the vector one on a single axis.
float SmoothDampStep(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    Vec3 v{velocity, 0, 0};
    float out = SmoothDampStep(Vec3{current, 0, 0}, Vec3{target, 0, 0}, v, smoothTime, deltaTime).x;
    velocity = v.x;
    return out;
}

SmoothDampFloat::SmoothDampFloat(float start, float smoothTime)
    : m_current(FiniteOr(start, 0.0f)), m_smoothTime(ValidSmoothTime(smoothTime)) {}

float SmoothDampFloat::SmoothDamp(float target, float deltaTime) {
    m_current = SmoothDampStep(m_current, target, m_speed, m_smoothTime, deltaTime);
    return m_current;
}

void SmoothDampFloat::SetSmoothTime(float smoothTime) {
    m_smoothTime = ValidSmoothTime(smoothTime);
}

SmoothDampVector3::SmoothDampVector3(const Vec3& start, float smoothTime)
    : m_current(start.IsFinite() ? start : Vec3::Zero()), m_smoothTime(ValidSmoothTime(smoothTime)) {}

Vec3 SmoothDampVector3::SmoothDamp(const Vec3& target, float deltaTime) {
    m_current = SmoothDampStep(m_current, target, m_speed, m_smoothTime, deltaTime);
    return m_current;
}

void SmoothDampVector3::SetSmoothTime(float smoothTime) {
    m_smoothTime = ValidSmoothTime(smoothTime);
}

SmoothDampAngle::SmoothDampAngle(float start, float smoothTime)
    : m_current(FiniteOr(start, 0.0f)), m_smoothTime(ValidSmoothTime(smoothTime)) {}

float SmoothDampAngle::SmoothDamp(float target, float deltaTime) {
    if (!std::isfinite(target)) {
        return m_current;
    }
    // The goal is set relative to the current value: at 350 with target 10 it becomes 370, so the
    // spring meets no jump at 360.
    m_current = SmoothDampStep(m_current, m_current + DeltaAngle(m_current, target), m_speed, m_smoothTime,
                               deltaTime);
    return m_current;
}

} // namespace TQCore
