/*
 * Pins the results of MathHelper's angle, mapping, power, direction, circle, nearest-point and
 * colour functions. Many of the tests walk a table of inputs and expected outputs, with wrap
 * points, ties, empty ranges and NaN placed beside ordinary values. Results with more than one
 * valid form are first reduced to a comparable one: a quaternion becomes a z angle, a colour
 * becomes a hue. Random colours are checked twice, once against scripted draws with exact answers
 * and once against a seeded generator where just the ranges can be asserted.
 */
#include "game/util/math/MathHelper.h"
#include "game/util/math/RandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <vector>

using engine::Color;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;
using TQCore::MathHelper;

namespace {

// Compares component by component, so a failure names the axis that is off. The tolerance is
// absolute and suits values near 1; larger coordinates need a wider one passed in.
void ExpectNear(const Vec3& a, const Vec3& b, float tol = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

void ExpectColour(const Color& c, const Color& expected, float tol = 1e-6f) {
    EXPECT_NEAR(c.r, expected.r, tol);
    EXPECT_NEAR(c.g, expected.g, tol);
    EXPECT_NEAR(c.b, expected.b, tol);
    EXPECT_NEAR(c.a, expected.a, tol);
}

float RotationZ(const Quat& q) {
    // Degrees of a pure z rotation, in [0, 360).
    Vec3 x = q * Vec3{1, 0, 0};
    // atan2 gives a signed angle, so -90 degrees has to be folded to 270 before callers can
    // compare it with a table value.
    return MathHelper::NormalizeAngle(std::atan2(x.y, x.x) * engine::RAD2DEG);
}

// Takes the hue back out of an RGB colour as a fraction of a full turn, using the sector of the
// largest channel. For {0.4, 0.8, 0.56} green leads, so (0.56 - 0.4) / 0.4 + 2 = 2.4, and 2.4 / 6
// = 0.4. The colour must not be grey: d would be 0 and the division meaningless.
float Hue(const Color& c) {
    float hi = std::max({c.r, c.g, c.b});
    float d = hi - std::min({c.r, c.g, c.b});
    float h;
    if (hi == c.r) {
        // When red leads and blue exceeds green the quotient is negative; adding 6 before fmod
        // turns -0.5 into 5.5, while 0.5 still comes out as 0.5.
        h = std::fmod((c.g - c.b) / d + 6.0f, 6.0f);
    } else if (hi == c.g) {
        h = (c.b - c.r) / d + 2.0f;
    } else {
        h = (c.r - c.g) / d + 4.0f;
    }
    return h / 6.0f;
}

// Replays fixed draws, so colour conversion can be checked exactly.
class ScriptedRandom : public TQCore::IRandomSource {
public:
    explicit ScriptedRandom(std::deque<float> values) : m_values(std::move(values)) {}
    // Hands out the values in the order given. The script must hold at least as many values as the
    // code under test draws, because front() on an empty deque is undefined.
    float NextFloat() override {
        float v = m_values.front();
        m_values.pop_front();
        return v;
    }

private:
    std::deque<float> m_values;
};

} // namespace

TEST(MathHelper, NormalizeAngleLandsInHalfOpenCircle) {
    struct Case {
        float in, out;
    };
    // The -1e-6f case is the delicate one: adding 360 to it in float rounds to exactly 360, which
    // lies outside the half-open range, so the result has to come back as 0. NaN is also expected
    // to give 0.
    const Case cases[] = {{-30, 330},
                          {720, 0},
                          {0, 0},
                          {359.5f, 359.5f},
                          {-720, 0},
                          {-1e-6f, 0},
                          {1080.25f, 0.25f},
                          {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const Case& c : cases) {
        float r = MathHelper::NormalizeAngle(c.in);
        EXPECT_NEAR(r, c.out, 1e-3f) << c.in;
        EXPECT_GE(r, 0.0f);
        EXPECT_LT(r, 360.0f) << c.in;
    }
}

TEST(MathHelper, ClampAngleWorksWithinTheBandAroundTheAngle) {
    struct Case {
        float angle, min, max, out;
    };
    // The expected values fit a band that is moved by whole turns until it lies nearest the angle,
    // with the result left in that turn. 200 meets the band 340..380 and stops at 340, while 170
    // meets -20..20 and stops at 20. 350 is already inside 340..380 and comes back unchanged, not
    // as -10.
    const Case cases[] = {{350, -20, 20, 350}, {30, -20, 20, 20},   {200, -20, 20, 340},
                          {170, -20, 20, 20},  {-30, -20, 20, -20}, {90, 0, 180, 90}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(MathHelper::ClampAngle(c.angle, c.min, c.max), c.out) << c.angle;
    }
}

TEST(MathHelper, RoundRotation2DRoundsToPrecisionWithTiesUp) {
    struct Case {
        float angle, precision, out;
    };
    // 45 / 90 = 0.5 and 112.5 / 45 = 2.5 are the ties; they go up to 90 and 135. 350 rounds to
    // 360, which is the same rotation as the expected 0.
    const Case cases[] = {{45, 90, 90},  {44, 90, 0},       {46, 90, 90},
                          {100, 45, 90}, {112.5f, 45, 135}, {350, 90, 0}};
    for (const Case& c : cases) {
        Quat r = MathHelper::RoundRotation2D(Quat::AngleAxis(c.angle, {0, 0, 1}), c.precision);
        // Adding 180, normalising and taking 180 off again gives the signed difference the short
        // way round. A result of 359.999 against an expected 0 then counts as -0.001 instead of
        // almost a full turn.
        EXPECT_NEAR(MathHelper::NormalizeAngle(RotationZ(r) - c.out + 180) - 180, 0.0f, 1e-3f) << c.angle;
    }
    Quat q = Quat::AngleAxis(33, {0, 0, 1});
    // A precision of zero or less has no step to round to, so the rotation must come back exactly
    // as it went in.
    EXPECT_EQ(MathHelper::RoundRotation2D(q, 0), q);
    EXPECT_EQ(MathHelper::RoundRotation2D(q, -5), q);
}

TEST(MathHelper, MappingsAndTheirDegenerateRanges) {
    // 5 is half of 0..10 and gives 150. 20 is twice the input range, so the unclamped form runs on
    // to 300 while the clamped one stops at 200.
    EXPECT_FLOAT_EQ(MathHelper::MapFloatUnclamped(5, 0, 10, 100, 200), 150);
    EXPECT_FLOAT_EQ(MathHelper::MapFloatUnclamped(20, 0, 10, 100, 200), 300);
    EXPECT_FLOAT_EQ(MathHelper::MapFloatClamped(20, 0, 10, 100, 200), 200);
    EXPECT_FLOAT_EQ(MathHelper::MapFloatClamped(-5, 0, 10, 100, 200), 100);
    // A falling output range clamps to the same span.
    EXPECT_FLOAT_EQ(MathHelper::MapFloatClamped(0.25f, 0, 1, 1, 0), 0.75f);
    EXPECT_FLOAT_EQ(MathHelper::MapFloatClamped(2, 0, 1, 1, 0), 0);
    EXPECT_FLOAT_EQ(MathHelper::Remap(2, 1, 3, 10, 20), 15);
    EXPECT_FLOAT_EQ(MathHelper::KeyInterpolate(15, 10, 20, 0, 1), 0.5f);
    EXPECT_FLOAT_EQ(MathHelper::KeyInterpolate(25, 10, 20, 0, 1), 1);
    EXPECT_FLOAT_EQ(MathHelper::KeyInterpolate(5, 10, 20, 0, 1), 0);
    // Empty input ranges give finite answers, never 0/0.
    EXPECT_FLOAT_EQ(MathHelper::MapFloatUnclamped(3, 2, 2, 7, 9), 7);
    EXPECT_FLOAT_EQ(MathHelper::MapFloatClamped(2, 2, 2, 7, 9), 7);
    EXPECT_FLOAT_EQ(MathHelper::Remap(2, 2, 2, 7, 9), 7);
    // With both keys equal, interpolation becomes a step: an input at the key gives the second
    // output, one below it gives the first.
    EXPECT_FLOAT_EQ(MathHelper::KeyInterpolate(10, 10, 10, 3, 8), 8);
    EXPECT_FLOAT_EQ(MathHelper::KeyInterpolate(9, 10, 10, 3, 8), 3);
}

TEST(MathHelper, LongPowerWrapsLike64BitMultiplication) {
    struct Case {
        int64_t a;
        int n;
        int64_t out;
    };
    // Exponents of zero and below give 1. Past 63 bits the product is kept modulo 2^64: 2^63
    // becomes the lowest int64_t, 2^64 becomes 0, and 10^19 - 2^64 = -8446744073709551616.
    const Case cases[] = {{2, 10, 1024},
                          {7, 0, 1},
                          {7, -3, 1},
                          {-3, 3, -27},
                          {2, 63, std::numeric_limits<int64_t>::min()},
                          {2, 64, 0},
                          {10, 19, -8446744073709551616LL}};
    for (const Case& c : cases) {
        EXPECT_EQ(MathHelper::LongPower(c.a, c.n), c.out) << c.a << "^" << c.n;
    }
}

TEST(MathHelper, DirectionsAndAngles) {
    // The difference is (0, 3, 4) with length 5, hence 0.6 and 0.8. Coinciding points have no
    // direction and must give zero, not a division by zero length.
    ExpectNear(MathHelper::DirectionTo({1, 1, 1}, {1, 4, 5}), {0, 0.6f, 0.8f});
    ExpectNear(MathHelper::DirectionTo({2, 3, 4}, {2, 3, 4}), Vec3::Zero());
    EXPECT_NEAR(MathHelper::AngleBetween(Vec2{1, 1}, Vec2{2, 2}), 45, 1e-4f);
    EXPECT_NEAR(MathHelper::AngleBetween(Vec2{0, 0}, Vec2{1, -1}), -45, 1e-4f);
    EXPECT_NEAR(MathHelper::AngleBetween(Vec2{0, 0}, Vec2{-1, 0}), 180, 1e-4f);
    EXPECT_FLOAT_EQ(MathHelper::AngleBetween(Vec2{3, 3}, Vec2{3, 3}), 0);
    // The 3-D form measures in x-y but takes its sign from z.
    EXPECT_NEAR(MathHelper::AngleBetween3D({0, 0, 0}, {1, 1, -1}), -45, 1e-4f);
    EXPECT_NEAR(MathHelper::AngleBetween3D({0, 0, 0}, {0, 2, 1}), 90, 1e-4f);
    // (x, y) turns into (y, -x) by default and into (-y, x) with false; z is dropped in both.
    ExpectNear(MathHelper::PerpendicularVector2D({2, 3, 9}), {3, -2, 0});
    ExpectNear(MathHelper::PerpendicularVector2D({2, 3, 9}, false), {-3, 2, 0});
    ExpectNear(MathHelper::RotateDirectionByAngle({1, 0, 0}, 90), {0, 1, 0});
    // LookAt2D turns the sprite's down axis (-y) towards the target.
    for (Vec3 target : {Vec3{5, 0, 0}, Vec3{0, 3, 0}, Vec3{-2, -2, 0}}) {
        ExpectNear(MathHelper::LookAt2D({0, 0, 0}, target) * Vec3{0, -1, 0}, target.Normalized());
    }
    // Length 5 limited to 2.5 halves the vector. A limit above the length leaves it alone, and a
    // negative limit gives zero rather than a flipped vector.
    ExpectNear(MathHelper::LimitMagnitude({3, 4, 0}, 2.5f), {1.5f, 2, 0});
    ExpectNear(MathHelper::LimitMagnitude({3, 4, 0}, 6), {3, 4, 0});
    ExpectNear(MathHelper::LimitMagnitude({3, 4, 0}, -1), Vec3::Zero());
    ExpectNear(MathHelper::Abs(Vec3{-1, 2, -3}), {1, 2, 3});
}

TEST(MathHelper, CircleHelpers) {
    const float halfPi = engine::PI / 2;
    // The circle helpers work in radians, unlike the degree-based tests above. The 3D form
    // measures in the x-z plane, so the heights 9 and 0 in the next check do not matter.
    EXPECT_NEAR(MathHelper::AngleOnCircle(Vec2{1, 1}, Vec2{1, 3}), halfPi, 1e-6f);
    EXPECT_NEAR(MathHelper::AngleOnCircle3D({1, 9, 1}, {0, 0, 1}), engine::PI, 1e-6f);
    // The angle comes to a quarter turn, so the point sits one radius of 2 above the centre at y =
    // 4. The reversing flag puts it below at y = 0, and z comes out as 0 whatever the centre has.
    ExpectNear(MathHelper::MoveInCircle({1, 2, 7}, 2, 0, halfPi, 1), {1, 4, 0});
    ExpectNear(MathHelper::MoveInCircle({1, 2, 7}, 2, 0, halfPi, 1, true), {1, 0, 0});
    ExpectNear(MathHelper::MoveInCircle({1, 2, 7}, 2, halfPi, halfPi, 0), {1, 4, 0});
    ExpectNear(MathHelper::PointOnCircle({1, 2, 3}, engine::PI), {0, 2, 0});
    // With unit radius in x-z, a quarter turn adds 1 to z: 3 + 1 = 4.
    ExpectNear(MathHelper::PointOnCircle3D({1, 2, 3}, halfPi), {1, 0, 4});
    ExpectNear(MathHelper::MoveInCircleByAngle3D({1, 2, 3}, halfPi, halfPi), {0, 0, 3});
    ExpectNear(MathHelper::RotateByAngle({5, 7, 0}, halfPi), {0, 0, 1});
}

TEST(MathHelper, GetClosestTakesTheFirstOfEqualsWithinTheLimit) {
    const std::vector<Vec3> ring = {{5, 0, 0}, {0, 0, 5}, {-6, 0, 0}};
    // The limit is exclusive: two points lie at distance 5 exactly, and neither counts until the
    // limit passes 5. Of those two the lower index wins.
    EXPECT_EQ(MathHelper::GetClosestIndex({0, 0, 0}, ring, 5), -1);
    EXPECT_EQ(MathHelper::GetClosestIndex({0, 0, 0}, ring, 5.01f), 0);
    EXPECT_EQ(MathHelper::GetClosestIndex({0, 0, 0}, ring), 0);
    EXPECT_EQ(MathHelper::GetClosestIndex({-5, 0, 0}, ring), 2);
    EXPECT_EQ(MathHelper::GetClosestIndex({0, 0, 0}, {}), -1);
    ExpectNear(MathHelper::GetClosest({0, 0, 4}, ring), {0, 0, 5});
    // With no candidates the answer is infinite, so a caller can tell it from a real point; the
    // index form reports -1 for the same case.
    Vec3 none = MathHelper::GetClosest({0, 0, 0}, {});
    EXPECT_TRUE(std::isinf(none.x) && none.x < 0 && std::isinf(none.y) && std::isinf(none.z));
}

TEST(MathHelper, HexColoursParseAndPrint) {
    struct Case {
        const char* text;
        Color colour;
    };
    // The short forms double each digit, so the alpha digit 8 becomes 0x88 = 136. Text without
    // alpha is opaque. A wrong length, a leading # or a non-hex letter rejects the whole string.
    const Case cases[] = {
        {"FF0000", {1, 0, 0, 1}},
        {"00ff0080", {0, 1, 0, 128 / 255.0f}},
        {"F00", {1, 0, 0, 1}},
        {"0F08", {0, 1, 0, 136 / 255.0f}},
        {"336699", {0.2f, 0.4f, 0.6f, 1}},
        // Not colours: transparent black.
        {"", {0, 0, 0, 0}},
        {"GG0000", {0, 0, 0, 0}},
        {"FF000", {0, 0, 0, 0}},
        {"#FF0000", {0, 0, 0, 0}},
        {"red", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ExpectColour(MathHelper::HexToColor(c.text), c.colour);
    }
    EXPECT_EQ(MathHelper::ColorToHex({1, 0, 0, 1}), "FF0000FF");
    // 0.5 * 255 = 127.5 rounds up to 128, printed as 80. Alpha is printed even when it is full.
    EXPECT_EQ(MathHelper::ColorToHex({0.2f, 0.4f, 0.6f, 0.5f}), "33669980");
    // Channels outside 0..1 are clamped before printing, and NaN prints as 00.
    EXPECT_EQ(MathHelper::ColorToHex({1.5f, -1, std::numeric_limits<float>::quiet_NaN(), 1}), "FF0000FF");
    EXPECT_EQ(MathHelper::ColorToHex(MathHelper::HexToColor("A1B2C3D4")), "A1B2C3D4");
}

TEST(MathHelper, ColourEqualityIsStrictlyWithinTolerance) {
    // The default tolerance accepts a gap of about 0.01 and refuses 0.03, and alpha counts like
    // the other channels.
    EXPECT_TRUE(MathHelper::AreColoursEqual({0.5f, 0.5f, 0.5f, 1}, {0.51f, 0.49f, 0.5f, 1}));
    EXPECT_FALSE(MathHelper::AreColoursEqual({0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 0.97f}));
    // 0.25 is exact in float, so the gap equals the tolerance and shows that the comparison is
    // strict.
    EXPECT_FALSE(MathHelper::AreColoursEqual({0, 0, 0, 1}, {0.25f, 0, 0, 1}, 0.25f));
}

TEST(MathHelper, RandomColourIsHsvInItsRanges) {
    // Three draws of 0 take the low end of each range: hue 0, saturation 0.5, value 0.8. The
    // smaller channels are then 0.8 * (1 - 0.5) = 0.4.
    ScriptedRandom red({0, 0, 0});
    ExpectColour(MathHelper::MakeRandomColour(red), {0.8f, 0.4f, 0.4f, 1}, 1e-5f);
    // A first draw of 0.5 gives hue 0.4, which is 2.4 sixths round the circle. Green leads at 0.8
    // and blue is 0.4 + 0.4 * 0.4 = 0.56.
    ScriptedRandom green({0.5f, 0, 0});
    ExpectColour(MathHelper::MakeRandomColour(green), {0.4f, 0.8f, 0.56f, 1}, 1e-5f);

    // The fixed seed makes the 500 colours the same on each run, so a failure can be repeated.
    TQCore::SeededRandom random(42);
    for (int i = 0; i < 500; ++i) {
        Color c = MathHelper::MakeRandomColour(random);
        float hi = std::max({c.r, c.g, c.b});
        float lo = std::min({c.r, c.g, c.b});
        EXPECT_GE(hi, 0.8f - 1e-5f);
        EXPECT_LE(hi, 1.0f + 1e-5f);
        float saturation = (hi - lo) / hi;
        EXPECT_GE(saturation, 0.5f - 1e-4f);
        EXPECT_LE(saturation, 0.8f + 1e-4f);
        // Hue needs a gap between the largest and smallest channel; the saturation bound of 0.5
        // checked above is what provides it.
        EXPECT_LE(Hue(c), 0.8f + 1e-4f) << i;
        EXPECT_FLOAT_EQ(c.a, 1);
    }
}
