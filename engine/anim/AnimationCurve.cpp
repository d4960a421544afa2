/*
 * Sorts the keys once, derives slopes for the keys left automatic, then answers Evaluate with a
 * binary search and one segment's formula. The sort has to come first: tangents read both
 * neighbours of a key, and the search needs rising times.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_keys(std::move(keys)) {
    // Stable, so two keys at one time make a step in authored order: the segment before ends on
    // the first, the one after starts from the second.
    std::stable_sort(m_keys.begin(), m_keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    ComputeAutoTangents();
}

void AnimationCurve::ComputeAutoTangents() {
    const size_t n = m_keys.size();
    for (size_t i = 0; i < n; ++i) {
        Keyframe& k = m_keys[i];
        if (!k.autoTangents) {
            continue;
        }
        float slope = 0;
        if (i > 0 && i + 1 < n) {
            const Keyframe& prev = m_keys[i - 1];
            const Keyframe& next = m_keys[i + 1];
            bool extremum = (k.value >= prev.value && k.value >= next.value) ||
                            (k.value <= prev.value && k.value <= next.value);
            float span = next.time - prev.time;
            // Flat at peaks and troughs so an authored overshoot does not overshoot again.
            if (!extremum && span > 0) {
                // Keys (0, 0), (1, 1), (3, 6) give the middle one (6 - 0) / (3 - 0) = 2. The first
                // and last key lack a neighbour and stay flat.
                slope = (next.value - prev.value) / span;
            }
        }
        k.inTangent = slope;
        k.outTangent = slope;
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) {
        return 0.0f;
    }
    if (!(time > m_keys.front().time)) { // also catches NaN
        return m_keys.front().value;
    }
    if (time >= m_keys.back().time) {
        return m_keys.back().value;
    }
    // Time now lies strictly between the first and last key, so the result is neither begin() nor
    // end().
    auto it = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(it - 1);
    const Keyframe& b = *it;
    const float span = b.time - a.time; // > 0: a.time <= time < b.time
    const float s = (time - a.time) / span;
    switch (a.interpolation) {
    case CurveInterpolation::Constant:
        return a.value;
    case CurveInterpolation::Linear:
        return a.value + (b.value - a.value) * s;
    case CurveInterpolation::Smooth:
        break;
    }
    // `span` turns slopes per second into slopes per segment. At s = 0.5 the weights are 0.5,
    // 0.125, 0.5 and -0.125.
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

} // namespace engine
