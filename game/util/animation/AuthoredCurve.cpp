/*
 * Builds a smooth curve from a flat list of numbers and evaluates it, returning the time itself
 * when there is no curve.
 */
#include "game/util/animation/AuthoredCurve.h"

#include <cstddef>

namespace TQCore {

void AuthoredCurve::SetPairs(const std::vector<float>& pairs) {
    m_pairs = pairs;
    std::vector<engine::Keyframe> keys;
    // Five numbers give two keys; the unpaired last one is ignored.
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        engine::Keyframe k;
        k.time = pairs[i];
        k.value = pairs[i + 1];
        k.interpolation = engine::CurveInterpolation::Smooth;
        keys.push_back(k);
    }
    m_curve = keys.size() >= 2 ? engine::AnimationCurve(std::move(keys)) : engine::AnimationCurve();
}

float AuthoredCurve::Evaluate(float time) const {
    return m_curve.Empty() ? time : m_curve.Evaluate(time);
}

} // namespace TQCore
