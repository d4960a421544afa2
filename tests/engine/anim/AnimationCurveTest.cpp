#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimationHash.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

using I = CurveInterpolation;

Keyframe Key(float t, float v, I mode, bool autoTangents = true, float in = 0, float out = 0) {
    return {t, v, in, out, mode, autoTangents};
}

struct CurveCase {
    const char* name;
    AnimationCurve curve;
    float time;
    float expected;
};

TEST(AnimationCurve, EvaluatesEachInterpolationMode) {
    const AnimationCurve linear({Key(0, 0, I::Linear), Key(1, 10, I::Linear)});
    const AnimationCurve step({Key(0, 0, I::Constant), Key(1, 10, I::Constant)});
    // Two auto keys get flat tangents: an ease in and out.
    const AnimationCurve smooth({Key(0, 0, I::Smooth), Key(1, 10, I::Smooth)});
    // Tangents equal to the chord's slope make the Hermite segment a straight line.
    const AnimationCurve tangents(
        {Key(0, 0, I::Smooth, false, 10, 10), Key(1, 10, I::Smooth, false, 10, 10)});
    // Each key's mode applies to the segment it starts.
    const AnimationCurve mixed({Key(0, 0, I::Constant), Key(1, 10, I::Linear), Key(2, 20, I::Linear)});
    const CurveCase cases[] = {
        {"linear quarter", linear, 0.25f, 2.5f},
        {"linear before first key", linear, -3.0f, 0.0f},
        {"linear after last key", linear, 7.0f, 10.0f},
        {"step holds", step, 0.999f, 0.0f},
        {"step switches at the key", step, 1.0f, 10.0f},
        {"smooth middle", smooth, 0.5f, 5.0f},
        {"smooth quarter eases in", smooth, 0.25f, 1.5625f},
        {"authored tangents", tangents, 0.25f, 2.5f},
        {"mixed: constant segment", mixed, 0.9f, 0.0f},
        {"mixed: linear segment", mixed, 1.5f, 15.0f},
        {"NaN time reads the first key", linear, std::nanf(""), 0.0f},
    };
    for (const CurveCase& c : cases) {
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-4f) << c.name;
    }
}

TEST(AnimationCurve, AutoTangentsAreFlatAtAnAuthoredOvershoot) {
    // A pop: 0 -> 1.2 -> 1. The peak must stay the peak.
    const AnimationCurve pop({Key(0, 0, I::Smooth), Key(0.5f, 1.2f, I::Smooth), Key(1, 1, I::Smooth)});
    float highest = 0;
    for (int i = 0; i <= 100; ++i) {
        highest = std::max(highest, pop.Evaluate(i / 100.0f));
    }
    EXPECT_NEAR(highest, 1.2f, 1e-5f);
    // An interior key on a slope takes the neighbours' slope (no flat spot on the way up).
    const AnimationCurve ramp({Key(0, 0, I::Smooth), Key(1, 1, I::Smooth), Key(2, 2, I::Smooth)});
    EXPECT_NEAR(ramp.Keys()[1].outTangent, 1.0f, 1e-6f);
}

TEST(AnimationCurve, SortsKeysGivenOutOfOrder) {
    const AnimationCurve c({Key(1, 10, I::Linear), Key(0, 0, I::Linear)});
    EXPECT_NEAR(c.Evaluate(0.5f), 5.0f, 1e-5f);
    EXPECT_FLOAT_EQ(c.EndTime(), 1.0f);
}

TEST(StringToHash, IsFnv1aAndCaseSensitive) {
    // Pinned: hashes are cached in authored data, so they must never change.
    EXPECT_EQ(StringToHash(""), static_cast<int>(2166136261u));
    EXPECT_EQ(StringToHash("a"), static_cast<int>(0xe40c292cu));
    EXPECT_NE(StringToHash("Wheels-loop"), StringToHash("wheels-loop"));
}

} // namespace
} // namespace engine
