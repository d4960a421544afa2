/*
 * Steps the float, vector and angle smoothers through frames of a sixtieth of a second and checks
 * the path as well as the end point. Each smoother keeps its current value between calls, so a
 * test feeds it a target and a time step repeatedly and compares one result with the last. The gap
 * must not grow from frame to frame, and bad steps or targets must leave the stored value as it
 * was.
 */
#include "game/util/math/SmoothDamp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::Vec3;
using TQCore::SmoothDampAngle;
using TQCore::SmoothDampFloat;
using TQCore::SmoothDampVector3;

namespace {
constexpr float FRAME = 1.0f / 60.0f;
}

TEST(SmoothDamp, FloatApproachesWithoutPassingTheTarget) {
    // One target on each side of the start, since a guard against passing the target has to work
    // for both signs.
    for (float target : {10.0f, -4.0f}) {
        SmoothDampFloat s(0, 0.3f);
        float previousGap = std::fabs(target);
        // 180 frames are 3 s, ten smooth times of 0.3 s, which is ample to come within 0.01.
        for (int i = 0; i < 180; ++i) {
            float v = s.SmoothDamp(target, FRAME);
            float gap = std::fabs(target - v);
            EXPECT_LE(gap, previousGap) << i;
            EXPECT_TRUE(target > 0 ? v <= target : v >= target) << i;
            previousGap = gap;
        }
        EXPECT_NEAR(s.CurrentValue(), target, 1e-2f);
    }
}

TEST(SmoothDamp, ShorterSmoothTimeArrivesSooner) {
    SmoothDampFloat slow(0, 1.0f);
    SmoothDampFloat fast(0, 1.0f);
    // Both start with a smooth time of 1 s, so the difference at the end comes from this setter.
    // The 30 frames last 0.5 s: five smooth times for the fast one, half of one for the slow.
    fast.SetSmoothTime(0.1f);
    for (int i = 0; i < 30; ++i) {
        slow.SmoothDamp(1, FRAME);
        fast.SmoothDamp(1, FRAME);
    }
    EXPECT_GT(fast.CurrentValue(), 0.95f);
    EXPECT_LT(slow.CurrentValue(), 0.5f);
}

// A paused frame at rest on the target used to divide 0 by 0 into the velocity.
TEST(SmoothDamp, FramesOfNoTimeAndBadTargetsChangeNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    SmoothDampFloat s(2, 0.2f);
    EXPECT_FLOAT_EQ(s.SmoothDamp(2, 0), 2);
    EXPECT_FLOAT_EQ(s.SmoothDamp(5, 0), 2);
    EXPECT_FLOAT_EQ(s.SmoothDamp(5, -FRAME), 2);
    EXPECT_FLOAT_EQ(s.SmoothDamp(5, nan), 2);
    EXPECT_FLOAT_EQ(s.SmoothDamp(nan, FRAME), 2);
    // An ordinary frame after the rejected ones must still move. A NaN that had slipped into the
    // stored velocity would show up here.
    float moved = s.SmoothDamp(5, FRAME);
    EXPECT_GT(moved, 2);
    EXPECT_LT(moved, 5);

    SmoothDampVector3 v({1, 1, 1}, 0.2f);
    v.SmoothDamp({1, 1, 1}, 0);
    // One NaN component rejects the whole target: y and z must not start towards 0 either.
    v.SmoothDamp({nan, 0, 0}, FRAME);
    EXPECT_EQ(v.CurrentValue(), Vec3(1, 1, 1));
    SmoothDampAngle a(10, 0.2f);
    EXPECT_FLOAT_EQ(a.SmoothDamp(10, 0), 10);
    EXPECT_FLOAT_EQ(a.SmoothDamp(nan, FRAME), 10);
}

TEST(SmoothDamp, VectorClosesInOnTheTargetAlongTheWay) {
    const Vec3 target{3, -2, 6};
    SmoothDampVector3 s({0, 0, 0}, 0.25f);
    float previous = target.Length();
    for (int i = 0; i < 120; ++i) {
        Vec3 v = s.SmoothDamp(target, FRAME);
        float gap = Vec3::Distance(v, target);
        EXPECT_LE(gap, previous + 1e-6f) << i;
        previous = gap;
        // Stays on the straight line from the start.
        EXPECT_NEAR(Vec3::Cross(v, target).Length(), 0, 1e-3f);
    }
    EXPECT_LT(previous, 1e-2f);
}

TEST(SmoothDamp, AngleTakesTheShortWayRound) {
    // From 350 to 10 the short way is +20, so the value climbs to 370 and is not wrapped. From 10
    // to 350 it is -20, ending at -10. Wrapping inside the smoother would break the rising check
    // in the loop.
    SmoothDampAngle up(350, 0.2f);
    SmoothDampAngle down(10, 0.2f);
    float previousUp = 350;
    for (int i = 0; i < 120; ++i) {
        float u = up.SmoothDamp(10, FRAME);
        EXPECT_GE(u, previousUp);
        previousUp = u;
        down.SmoothDamp(350, FRAME);
    }
    EXPECT_NEAR(up.CurrentValue(), 370, 0.05f);
    EXPECT_NEAR(down.CurrentValue(), -10, 0.05f);
}
