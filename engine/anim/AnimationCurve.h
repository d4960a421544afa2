#pragma once
// A keyframed float curve. Each key sets how the segment that starts at it is interpolated.
#include <cstdint>
#include <vector>

namespace engine {

enum class CurveInterpolation : uint8_t {
    Linear,
    Constant, // hold the key's value until the next key
    Smooth,   // cubic Hermite through the keys' tangents
};

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;  // slope (value per second) arriving at the key
    float outTangent = 0; // slope leaving the key
    CurveInterpolation interpolation = CurveInterpolation::Linear;
    // Smooth keys without authored tangents get them from their neighbours.
    bool autoTangents = true;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Sorts the keys by time (stable) and fills in automatic tangents.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Before the first key the first value holds, after the last the last value.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return m_keys; }
    bool Empty() const { return m_keys.empty(); }
    float EndTime() const { return m_keys.empty() ? 0.0f : m_keys.back().time; }

private:
    void ComputeAutoTangents();

    std::vector<Keyframe> m_keys;
};

} // namespace engine
