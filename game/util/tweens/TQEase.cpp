/*
 * Turns tween progress into a blend factor through a set of stateless curves. GetEase picks the
 * function, either from a Type or from a curve supplied by the caller, and the tween then calls it
 * with its progress. The built-in curves pass their input through Hold and their result through
 * Finite, so NaN, infinite or far out-of-range progress still gives a finite number. Results may
 * leave [0, 1] on purpose, as in the back and elastic curves.
 */
#include "game/util/tweens/TQEase.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace TQCore {

namespace {

constexpr float PI = 3.1415927f;
// Sets how far the back curves overshoot: EaseInBack dips to about -0.1 near x = 0.42.
constexpr float C1 = 1.70158f;
// The in-out form halves its result, which would halve the dip as well. The larger factor brings
// it back to about -0.1.
constexpr float C2 = C1 * 1.525f;
// Must stay C1 + 1: EaseInBack(1) is C3 - C1, which has to be 1.
constexpr float C3 = C1 + 1.0f;
// One full swing per 3 units of 10x, that is per 0.3 of progress.
constexpr float C4 = (2.0f * PI) / 3.0f;
// One full swing per 4.5 units of 20x, that is per 0.225 of progress.
constexpr float C5 = (2.0f * PI) / 4.5f;
// This is BOUNCE_DIVISOR squared, which makes the first arc reach 1 exactly where x is 1 /
// BOUNCE_DIVISOR. Change the two together.
constexpr float BOUNCE_FACTOR = 7.5625f;
constexpr float BOUNCE_DIVISOR = 2.75f;

// A NaN progress is taken as the end; every other input goes through the formula as it is.
float Hold(float x) {
    // Without this a NaN would run through the formula and leave Finite as the largest float.
    return std::isnan(x) ? 1.0f : x;
}

// Far outside [0, 1] a curve can overflow a float (the exponential ones beyond about 13, the powers
// near 1e8): such a result is held at the largest finite value of its sign, so tweens stay finite.
float Finite(float v) {
    if (std::isfinite(v)) {
        return v;
    }
    // NaN can still arise from infinite progress, for example infinity minus infinity in
    // EaseInBack. Its sign means nothing, so it goes to the positive limit.
    return std::signbit(v) && !std::isnan(v) ? -std::numeric_limits<float>::max()
                                             : std::numeric_limits<float>::max();
}

// Odd powers keep the sign of x and even ones drop it, which matters for progress below 0. An n of
// 0 or less gives 1.
float Pow(float x, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) {
        r *= x;
    }
    return r;
}

// Beyond the unit circle the root would be of a negative number.
float SafeSqrt(float v) {
    return std::sqrt(std::max(0.0f, v));
}

float InPower(float x, int n) {
    return Pow(Hold(x), n);
}
float OutPower(float x, int n) {
    // The in curve turned about its centre: for x = 0.25 and n = 2 it gives 1 - 0.5625 = 0.4375.
    // With even n it falls again past 1, so x = 1.5 gives 0.75.
    return 1.0f - Pow(1.0f - Hold(x), n);
}
float InOutPower(float x, int n) {
    x = Hold(x);
    if (x < 0.5f) {
        // The factor makes the halves meet at 0.5: for n = 3, 4 * 0.125 = 0.5, and the other
        // branch gives 1 - 1 / 2.
        return Pow(2.0f, n - 1) * Pow(x, n);
    }
    return 1.0f - Pow(2.0f - 2.0f * x, n) / 2.0f;
}

} // namespace

TQEase::EaseFunction TQEase::GetEase(Type type) {
    switch (type) {
    case Type::IN_SINE:
        return EaseInSine;
    case Type::OUT_SINE:
        return EaseOutSine;
    case Type::IN_OUT_SINE:
        return EaseInOutSine;
    case Type::IN_BACK:
        return EaseInBack;
    case Type::OUT_BACK:
        return EaseOutBack;
    case Type::IN_OUT_BACK:
        return EaseInOutBack;
    case Type::IN_QUAD:
        return EaseInQuad;
    case Type::OUT_QUAD:
        return EaseOutQuad;
    case Type::IN_OUT_QUAD:
        return EaseInOutQuad;
    case Type::IN_CUBIC:
        return EaseInCubic;
    case Type::OUT_CUBIC:
        return EaseOutCubic;
    case Type::IN_OUT_CUBIC:
        return EaseInOutCubic;
    case Type::IN_QUART:
        return EaseInQuart;
    case Type::OUT_QUART:
        return EaseOutQuart;
    case Type::IN_OUT_QUART:
        return EaseInOutQuart;
    case Type::IN_QUINT:
        return EaseInQuint;
    case Type::OUT_QUINT:
        return EaseOutQuint;
    case Type::IN_OUT_QUINT:
        return EaseInOutQuint;
    case Type::IN_EXPO:
        return EaseInExpo;
    case Type::OUT_EXPO:
        return EaseOutExpo;
    case Type::IN_OUT_EXPO:
        return EaseInOutExpo;
    case Type::IN_CIRC:
        return EaseInCirc;
    case Type::OUT_CIRC:
        return EaseOutCirc;
    case Type::IN_OUT_CIRC:
        return EaseInOutCirc;
    case Type::IN_ELASTIC:
        return EaseInElastic;
    case Type::OUT_ELASTIC:
        return EaseOutElastic;
    case Type::IN_OUT_ELASTIC:
        return EaseInOutElastic;
    case Type::IN_BOUNCE:
        return EaseInBounce;
    case Type::OUT_BOUNCE:
        return EaseOutBounce;
    case Type::IN_OUT_BOUNCE:
        return EaseInOutBounce;
    default:
        // LINEAR has no case of its own and lands here, as does a Type value without a case.
        return Linear;
    }
}

TQEase::EaseFunction TQEase::GetEase(EaseFunction curve) {
    if (!curve) {
        return Linear;
    }
    // A caller's curve is returned unwrapped, so Hold and Finite do not apply to it.
    return curve;
}

float TQEase::Linear(float x) {
    return Finite(Hold(x));
}

float TQEase::EaseInSine(float x) {
    return Finite(1.0f - std::cos(Hold(x) * PI / 2.0f));
}
float TQEase::EaseOutSine(float x) {
    return Finite(std::sin(Hold(x) * PI / 2.0f));
}
float TQEase::EaseInOutSine(float x) {
    return Finite(-(std::cos(PI * Hold(x)) - 1.0f) / 2.0f);
}

float TQEase::EaseInBack(float x) {
    x = Hold(x);
    return Finite(C3 * x * x * x - C1 * x * x);
}

float TQEase::EaseOutBack(float x) {
    // u runs from -1 to 0. At x = 0.5 the result is about 1.088, past the end before settling back
    // to 1.
    float u = Hold(x) - 1.0f;
    return Finite(1.0f + C3 * u * u * u + C1 * u * u);
}

float TQEase::EaseInOutBack(float x) {
    x = Hold(x);
    if (x < 0.5f) {
        float u = 2.0f * x;
        return Finite(u * u * ((C2 + 1.0f) * u - C2) / 2.0f);
    }
    float u = 2.0f * x - 2.0f;
    return Finite((u * u * ((C2 + 1.0f) * u + C2) + 2.0f) / 2.0f);
}

float TQEase::EaseInQuad(float x) {
    return Finite(InPower(x, 2));
}
float TQEase::EaseOutQuad(float x) {
    return Finite(OutPower(x, 2));
}
float TQEase::EaseInOutQuad(float x) {
    return Finite(InOutPower(x, 2));
}
float TQEase::EaseInCubic(float x) {
    return Finite(InPower(x, 3));
}
float TQEase::EaseOutCubic(float x) {
    return Finite(OutPower(x, 3));
}
float TQEase::EaseInOutCubic(float x) {
    return Finite(InOutPower(x, 3));
}
float TQEase::EaseInQuart(float x) {
    return Finite(InPower(x, 4));
}
float TQEase::EaseOutQuart(float x) {
    return Finite(OutPower(x, 4));
}
float TQEase::EaseInOutQuart(float x) {
    return Finite(InOutPower(x, 4));
}
float TQEase::EaseInQuint(float x) {
    return Finite(InPower(x, 5));
}
float TQEase::EaseOutQuint(float x) {
    return Finite(OutPower(x, 5));
}
float TQEase::EaseInOutQuint(float x) {
    return Finite(InOutPower(x, 5));
}

float TQEase::EaseInExpo(float x) {
    x = Hold(x);
    // The formula gives 2^-10, about 0.001, at 0, so the start is pinned to exactly 0. EaseOutExpo
    // pins its end for the same reason.
    return Finite(x == 0.0f ? 0.0f : std::exp2(10.0f * x - 10.0f));
}

float TQEase::EaseOutExpo(float x) {
    x = Hold(x);
    return Finite(x == 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * x));
}

float TQEase::EaseInOutExpo(float x) {
    x = Hold(x);
    if (x == 0.0f) {
        return Finite(0.0f);
    }
    if (x == 1.0f) {
        return Finite(1.0f);
    }
    if (x < 0.5f) {
        return Finite(std::exp2(20.0f * x - 10.0f) / 2.0f);
    }
    return Finite((2.0f - std::exp2(-20.0f * x + 10.0f)) / 2.0f);
}

float TQEase::EaseInCirc(float x) {
    x = Hold(x);
    // Beyond the circle the root is held at 0: x = 1.2 gives 1 - 0 = 1, so the curve stays flat
    // there.
    return Finite(1.0f - SafeSqrt(1.0f - x * x));
}

float TQEase::EaseOutCirc(float x) {
    float u = Hold(x) - 1.0f;
    return Finite(SafeSqrt(1.0f - u * u));
}

float TQEase::EaseInOutCirc(float x) {
    x = Hold(x);
    if (x < 0.5f) {
        float u = 2.0f * x;
        return Finite((1.0f - SafeSqrt(1.0f - u * u)) / 2.0f);
    }
    float u = 2.0f - 2.0f * x;
    return Finite((SafeSqrt(1.0f - u * u) + 1.0f) / 2.0f);
}

float TQEase::EaseInElastic(float x) {
    x = Hold(x);
    // At 0 the formula leaves a residue of about -0.0005, and rounding can disturb the end, so
    // both ends are returned exactly.
    if (x == 0.0f || x == 1.0f) {
        return Finite(x);
    }
    return Finite(-std::exp2(10.0f * x - 10.0f) * std::sin((10.0f * x - 10.75f) * C4));
}

float TQEase::EaseOutElastic(float x) {
    x = Hold(x);
    if (x == 0.0f || x == 1.0f) {
        return Finite(x);
    }
    return Finite(std::exp2(-10.0f * x) * std::sin((10.0f * x - 0.75f) * C4) + 1.0f);
}

float TQEase::EaseInOutElastic(float x) {
    x = Hold(x);
    if (x == 0.0f || x == 1.0f) {
        return Finite(x);
    }
    if (x < 0.5f) {
        // Near x = 0.5 the exponential is 1 and the sine is -1, so both halves arrive at 0.5.
        return Finite(-(std::exp2(20.0f * x - 10.0f) * std::sin((20.0f * x - 11.125f) * C5)) / 2.0f);
    }
    return Finite(std::exp2(-20.0f * x + 10.0f) * std::sin((20.0f * x - 11.125f) * C5) / 2.0f + 1.0f);
}

float TQEase::EaseInBounce(float x) {
    return Finite(1.0f - EaseOutBounce(1.0f - Hold(x)));
}

float TQEase::EaseOutBounce(float x) {
    x = Hold(x);
    if (x < 1.0f / BOUNCE_DIVISOR) {
        return Finite(BOUNCE_FACTOR * x * x);
    }
    if (x < 2.0f / BOUNCE_DIVISOR) {
        // u is measured from the middle of the arc, where the curve is lowest at 0.75. At both
        // ends of the arc the square adds 0.25, so it joins its neighbours at 1.
        float u = x - 1.5f / BOUNCE_DIVISOR;
        return Finite(BOUNCE_FACTOR * u * u + 0.75f);
    }
    // This threshold is compared in double precision, so a float just above 0.9090909 takes the last arc.
    if (static_cast<double>(x) < 2.5 / 2.75) {
        float u = x - 2.25f / BOUNCE_DIVISOR;
        return Finite(BOUNCE_FACTOR * u * u + 0.9375f);
    }
    float u = x - 2.625f / BOUNCE_DIVISOR;
    return Finite(BOUNCE_FACTOR * u * u + 0.984375f);
}

float TQEase::EaseInOutBounce(float x) {
    x = Hold(x);
    if (x < 0.5f) {
        // Each half runs a whole bounce at double speed. For x = 0.25, EaseOutBounce(0.5) is
        // 0.765625, and the result is about 0.117.
        return Finite((1.0f - EaseOutBounce(1.0f - 2.0f * x)) / 2.0f);
    }
    return Finite((1.0f + EaseOutBounce(2.0f * x - 1.0f)) / 2.0f);
}

} // namespace TQCore
