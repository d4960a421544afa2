#pragma once
// Holders that keep the state of a critically damped smooth-damp between frames.
#include "engine/core/Math.h"

namespace TQCore {

// One frame of the critically damped spring towards target; velocity is the carried state.
// A frame of no time, or a non-finite target, leaves value and velocity as they are.
float SmoothDampStep(float current, float target, float& velocity, float smoothTime, float deltaTime);
engine::Vec3 SmoothDampStep(const engine::Vec3& current, const engine::Vec3& target, engine::Vec3& velocity,
                            float smoothTime, float deltaTime);

class SmoothDampFloat {
public:
    SmoothDampFloat(float start, float smoothTime);
    float SmoothDamp(float target, float deltaTime);
    float CurrentValue() const { return m_current; }
    void SetSmoothTime(float smoothTime);

private:
    float m_speed = 0.0f;
    float m_current;
    float m_smoothTime;
};

class SmoothDampVector3 {
public:
    SmoothDampVector3(const engine::Vec3& start, float smoothTime);
    engine::Vec3 SmoothDamp(const engine::Vec3& target, float deltaTime);
    engine::Vec3 CurrentValue() const { return m_current; }
    void SetSmoothTime(float smoothTime);

private:
    engine::Vec3 m_speed;
    engine::Vec3 m_current;
    float m_smoothTime;
};

// Degrees; heads for the target the shorter way round, so the value itself is not wrapped.
class SmoothDampAngle {
public:
    SmoothDampAngle(float start, float smoothTime);
    float SmoothDamp(float target, float deltaTime);
    float CurrentValue() const { return m_current; }

private:
    float m_speed = 0.0f;
    float m_current;
    float m_smoothTime;
};

} // namespace TQCore
