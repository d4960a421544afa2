#pragma once
// A float curve authored as a flat list of time/value pairs ([t0, v0, t1, v1, …]), smooth through its
// keys; with fewer than two pairs it is the straight line from (0, 0) to (1, 1).
#include "engine/anim/AnimationCurve.h"

#include <vector>

namespace TQCore {

class AuthoredCurve {
public:
    AuthoredCurve() = default;
    explicit AuthoredCurve(const std::vector<float>& pairs) { SetPairs(pairs); }

    void SetPairs(const std::vector<float>& pairs);
    const std::vector<float>& Pairs() const { return m_pairs; }
    float Evaluate(float time) const;

private:
    std::vector<float> m_pairs;
    engine::AnimationCurve m_curve;
};

} // namespace TQCore
