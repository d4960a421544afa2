/*
 * Checks the easing curves of TQEase as plain functions of progress, mostly through GetEase, which
 * turns a type or a custom function into a callable. Inside 0 to 1 the curves are compared with
 * precomputed values, their end points and their symmetry. Outside that range the tests fix what
 * unclamped tweens depend on: the formulas continue, overflow is held at the largest finite float,
 * and NaN counts as the end.
 */
#include "game/util/tweens/TQEase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

using TQCore::TQEase;
using T = TQEase::Type;

namespace {

// Builds the list from the numeric values 0 to 31, not from names, so a type added beyond 31 is
// skipped by the sweeps until the bound is raised. The identity test uses 32 as an unknown type
// and would have to move with it.
std::vector<T> AllCurves() {
    std::vector<T> out;
    for (int i = 0; i <= 31; ++i) {
        out.push_back(static_cast<T>(i));
    }
    return out;
}

// The In member of each In/Out pair; the Out curve mirrors it: Out(x) = 1 - In(1 - x).
const std::pair<T, T> MIRRORED[] = {
    {T::IN_SINE, T::OUT_SINE},     {T::IN_BACK, T::OUT_BACK},   {T::IN_QUAD, T::OUT_QUAD},
    {T::IN_CUBIC, T::OUT_CUBIC},   {T::IN_QUART, T::OUT_QUART}, {T::IN_QUINT, T::OUT_QUINT},
    {T::IN_EXPO, T::OUT_EXPO},     {T::IN_CIRC, T::OUT_CIRC},   {T::IN_ELASTIC, T::OUT_ELASTIC},
    {T::IN_BOUNCE, T::OUT_BOUNCE},
};

} // namespace

// Expected values evaluated from the closed forms in double precision.
TEST(TQEase, CurvesMatchTheirClosedForms) {
    // Two points lie below 0.5 and three above, so both halves of each in-out curve are exercised.
    // For example, IN_OUT_QUAD gives 2 * 0.2 * 0.2 = 0.08 at 0.2 and 1 - 2 * 0.3 * 0.3 = 0.82 at
    // 0.7. Negative values and values above 1 in the back and elastic rows are intended.
    const float xs[5] = {0.2f, 0.45f, 0.7f, 0.85f, 0.95f};
    struct Row {
        T type;
        float expected[5];
    };
    const Row rows[] = {
        {T::IN_SINE, {0.04894348f, 0.239594f, 0.5460095f, 0.7665546f, 0.9215409f}},
        {T::OUT_SINE, {0.309017f, 0.649448f, 0.8910065f, 0.9723699f, 0.9969173f}},
        {T::IN_OUT_SINE, {0.0954915f, 0.4217828f, 0.7938926f, 0.9455033f, 0.9938442f}},
        {T::IN_BACK, {-0.04645056f, -0.09838847f, 0.09286774f, 0.4297163f, 0.7805912f}},
        {T::OUT_BACK, {0.7058022f, 1.065253f, 1.0802f, 1.029168f, 1.003916f}},
        {T::IN_OUT_BACK, {-0.09255566f, 0.2594062f, 1.078833f, 1.06824f, 1.011177f}},
        {T::IN_QUAD, {0.04f, 0.2025f, 0.49f, 0.7225f, 0.9025f}},
        {T::OUT_QUAD, {0.36f, 0.6975f, 0.91f, 0.9775f, 0.9975f}},
        {T::IN_OUT_QUAD, {0.08f, 0.405f, 0.82f, 0.955f, 0.995f}},
        {T::IN_CUBIC, {0.008f, 0.091125f, 0.343f, 0.614125f, 0.857375f}},
        {T::OUT_CUBIC, {0.488f, 0.833625f, 0.973f, 0.996625f, 0.999875f}},
        {T::IN_OUT_CUBIC, {0.032f, 0.3645f, 0.892f, 0.9865f, 0.9995f}},
        {T::IN_QUART, {0.0016f, 0.04100625f, 0.2401f, 0.5220062f, 0.8145062f}},
        {T::OUT_QUART, {0.5904f, 0.9084937f, 0.9919f, 0.9994937f, 0.9999938f}},
        {T::IN_OUT_QUART, {0.0128f, 0.32805f, 0.9352f, 0.99595f, 0.99995f}},
        {T::IN_QUINT, {0.00032f, 0.01845281f, 0.16807f, 0.4437053f, 0.7737809f}},
        {T::OUT_QUINT, {0.67232f, 0.9496716f, 0.99757f, 0.9999241f, 0.9999997f}},
        {T::IN_OUT_QUINT, {0.00512f, 0.295245f, 0.96112f, 0.998785f, 0.999995f}},
        {T::IN_EXPO, {0.00390625f, 0.02209709f, 0.125f, 0.3535534f, 0.7071068f}},
        {T::OUT_EXPO, {0.75f, 0.9558058f, 0.9921875f, 0.9972379f, 0.9986189f}},
        {T::IN_OUT_EXPO, {0.0078125f, 0.25f, 0.96875f, 0.9960938f, 0.9990234f}},
        {T::IN_CIRC, {0.0202041f, 0.1069714f, 0.2858572f, 0.4732173f, 0.6877501f}},
        {T::OUT_CIRC, {0.6f, 0.8351647f, 0.9539392f, 0.988686f, 0.9987492f}},
        {T::IN_OUT_CIRC, {0.04174243f, 0.2820551f, 0.9f, 0.9769696f, 0.9974937f}},
        {T::IN_ELASTIC, {-0.001953125f, 0.01104854f, 0.125f, -0.3535534f, 0.3535534f}},
        {T::OUT_ELASTIC, {1.125f, 1.044194f, 1.003906f, 0.9986189f, 0.9993095f}},
        {T::IN_OUT_ELASTIC, {-0.00390625f, 0.04341204f, 0.9760611f, 1.003671f, 0.9990234f}},
        {T::IN_BOUNCE, {0.06f, 0.2498438f, 0.319375f, 0.8298437f, 0.9810937f}},
        {T::OUT_BOUNCE, {0.3025f, 0.8189062f, 0.930625f, 0.9451562f, 0.9845312f}},
        {T::IN_OUT_BOUNCE, {0.11375f, 0.4621875f, 0.955f, 0.9653125f, 0.9940625f}},
    };
    for (const Row& row : rows) {
        TQEase::EaseFunction f = TQEase::GetEase(row.type);
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(f(xs[i]), row.expected[i], 2e-5f)
                << "type " << static_cast<int>(row.type) << " x " << xs[i];
        }
    }
}

// The exponential curves need their ends handled apart from the formula: 2^(10x - 10) at x = 0 is
// about 0.001, far outside the tolerance here.
TEST(TQEase, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (T type : AllCurves()) {
        TQEase::EaseFunction f = TQEase::GetEase(type);
        EXPECT_NEAR(f(0.0f), 0.0f, 1e-6f) << static_cast<int>(type);
        EXPECT_NEAR(f(1.0f), 1.0f, 1e-6f) << static_cast<int>(type);
    }
}

TEST(TQEase, OutCurvesMirrorInCurvesAndInOutCurvesMeetAtHalf) {
    for (auto [in, out] : MIRRORED) {
        TQEase::EaseFunction fin = TQEase::GetEase(in);
        TQEase::EaseFunction fout = TQEase::GetEase(out);
        for (float x = 0.05f; x < 1.0f; x += 0.05f) {
            EXPECT_NEAR(fout(x), 1.0f - fin(1.0f - x), 2e-5f) << static_cast<int>(in) << " x " << x;
        }
    }
    // An in-out curve consists of two halves joined at 0.5. Both must give 0.5 there, or a tween
    // would jump halfway.
    const T inOut[] = {T::IN_OUT_SINE,  T::IN_OUT_BACK, T::IN_OUT_QUAD, T::IN_OUT_CUBIC,   T::IN_OUT_QUART,
                       T::IN_OUT_QUINT, T::IN_OUT_EXPO, T::IN_OUT_CIRC, T::IN_OUT_ELASTIC, T::IN_OUT_BOUNCE};
    for (T type : inOut) {
        EXPECT_NEAR(TQEase::GetEase(type)(0.5f), 0.5f, 1e-5f) << static_cast<int>(type);
    }
}

TEST(TQEase, BackCurvesOvershoot) {
    // 0.875 is what a plain cubic out curve gives at 0.5, so the back curve has to run ahead of
    // it. The in curve mirrors this: 1 - 1.0877 = -0.0877, below its start.
    EXPECT_GT(TQEase::EaseOutBack(0.5f), 0.875f);
    EXPECT_NEAR(TQEase::EaseOutBack(0.5f), 1.0877f, 1e-4f);
    EXPECT_NEAR(TQEase::EaseInBack(0.5f), -0.0877f, 1e-4f);
}

// Types outside the known range and an empty function fall back to the identity, so GetEase always
// gives these callers something they can call.
TEST(TQEase, NoneUnknownAndEmptyCurveGiveIdentity) {
    const TQEase::EaseFunction identities[] = {
        TQEase::GetEase(T::NONE), TQEase::GetEase(T::LINEAR), TQEase::GetEase(static_cast<T>(32)),
        TQEase::GetEase(static_cast<T>(-1)), TQEase::GetEase(TQEase::EaseFunction{})};
    for (const auto& f : identities) {
        for (float x : {0.0f, 0.3f, 0.77f, 1.0f}) {
            EXPECT_FLOAT_EQ(f(x), x);
        }
    }
    TQEase::EaseFunction curve = TQEase::GetEase([](float t) { return t * 0.5f + 0.25f; });
    EXPECT_FLOAT_EQ(curve(0.5f), 0.5f);
}

// Unclamped tweens feed values past the ends; nothing may come back NaN or infinite.
TEST(TQEase, EveryCurveIsFiniteForAnyInput) {
    const float inf = std::numeric_limits<float>::infinity();
    // Values just past the ends matter as much as the huge ones: at 1 + 1e-6 the circle formula
    // would take the root of a negative number. At 1e30 even squaring overflows a float.
    const float inputs[] = {-inf, -1e30f, -10.0f, -2.0f, -0.5f, -1e-7f, 1.0f + 1e-6f, 1.2f,
                            1.5f, 2.5f,   11.0f,  14.0f, 1e6f,  1e30f,  inf};
    for (T type : AllCurves()) {
        TQEase::EaseFunction f = TQEase::GetEase(type);
        for (float x : inputs) {
            EXPECT_TRUE(std::isfinite(f(x))) << "type " << static_cast<int>(type) << " x " << x;
        }
    }
}

// Past the domain the term under the root is held at 0. For EaseInCirc(1.2) it would be 1 - 1.44 =
// -0.44; with 0 instead, the result is 1 - 0 = 1. The in-out curve halves its range, so both of
// its sides settle at 0.5.
TEST(TQEase, CircleCurvesPastTheirDomainStayOnTheCircleEdge) {
    EXPECT_FLOAT_EQ(TQEase::EaseInCirc(1.2f), 1.0f);
    EXPECT_FLOAT_EQ(TQEase::EaseInCirc(-1.5f), 1.0f);
    EXPECT_FLOAT_EQ(TQEase::EaseOutCirc(-0.5f), 0.0f);
    EXPECT_FLOAT_EQ(TQEase::EaseOutCirc(2.5f), 0.0f);
    EXPECT_FLOAT_EQ(TQEase::EaseInOutCirc(-0.75f), 0.5f);
    EXPECT_FLOAT_EQ(TQEase::EaseInOutCirc(1.75f), 0.5f);
}

// A progress of 0 / 0 thus lands on the end value instead of spreading NaN into a target.
TEST(TQEase, NanProgressCountsAsTheEnd) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (T type : AllCurves()) {
        TQEase::EaseFunction f = TQEase::GetEase(type);
        EXPECT_FLOAT_EQ(f(nan), f(1.0f)) << static_cast<int>(type);
    }
}

TEST(TQEase, OutsideTheUnitRangeTheFormulasStillApply) {
    EXPECT_FLOAT_EQ(TQEase::EaseInQuad(2.0f), 4.0f);
    EXPECT_FLOAT_EQ(TQEase::EaseOutQuad(-1.0f), -3.0f);
    EXPECT_FLOAT_EQ(TQEase::EaseInCubic(-2.0f), -8.0f);
    EXPECT_FLOAT_EQ(TQEase::Linear(1.5f), 1.5f);
    EXPECT_FLOAT_EQ(TQEase::Linear(100.0f), 100.0f) << "far out, still the formula";
    EXPECT_FLOAT_EQ(TQEase::EaseInQuad(-50.0f), 2500.0f);
    // The exact end values must not turn into a limit for everything beyond them: returning 1 for
    // any x above 1 would break this, as the formula gives 2^10 = 1024 at 2.
    EXPECT_FLOAT_EQ(TQEase::EaseInExpo(2.0f), 1024.0f);
    EXPECT_FLOAT_EQ(TQEase::EaseInExpo(12.0f), std::exp2(110.0f));
    // Only what overflows is held, at the largest finite float of its sign.
    const float most = std::numeric_limits<float>::max();
    // At 20 the formula asks for 2^190, more than a float can hold, while 2^110 above still fits.
    // The out curve at -20 is 1 - 2^200, hence the negative limit.
    EXPECT_EQ(TQEase::EaseInExpo(20.0f), most);
    EXPECT_EQ(TQEase::EaseOutExpo(-20.0f), -most);
    EXPECT_EQ(TQEase::EaseInQuint(1e9f), most);
    for (T type : AllCurves()) {
        const TQEase::EaseFunction f = TQEase::GetEase(type);
        for (float x : {-1e30f, -40.0f, 40.0f, 1e30f}) {
            EXPECT_TRUE(std::isfinite(f(x))) << static_cast<int>(type) << " at " << x;
        }
    }
}
