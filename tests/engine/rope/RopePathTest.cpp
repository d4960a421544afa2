/*
 * Checks the curve functions on short polylines whose results can be worked out by hand. Both
 * smoothing methods must keep the first and last point, because a rope's path has to meet its
 * attachments, and sampling goes by distance along the line rather than by point index.
 */
#include "engine/rope/RopePath.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace engine;

namespace {
const std::vector<Vec3> ZIGZAG = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}, {4, 0, 2}};
}

TEST(RopePath, SmoothingKeepsTheEnds) {
    for (int n : {1, 2, 3, 6}) {
        std::vector<Vec3> cr = RopePath::CatmullRom(ZIGZAG, n);
        std::vector<Vec3> ch = RopePath::Chaikin(ZIGZAG, n);
        EXPECT_EQ(cr.front(), ZIGZAG.front());
        EXPECT_EQ(cr.back(), ZIGZAG.back());
        EXPECT_EQ(ch.front(), ZIGZAG.front());
        EXPECT_EQ(ch.back(), ZIGZAG.back());
        // Each of the four segments gives n points and the last point is added once: n = 6 makes
        // 25, and n = 1 gives five, as many as went in.
        EXPECT_EQ(cr.size(), 4u * static_cast<size_t>(n) + 1);
    }
    // Corner cutting shortens the zigzag; the spline through its points does not.
    EXPECT_LT(RopePath::Length(RopePath::Chaikin(ZIGZAG, 3)), RopePath::Length(ZIGZAG));
    EXPECT_GE(RopePath::Length(RopePath::CatmullRom(ZIGZAG, 8)), RopePath::Length(ZIGZAG));
}

TEST(RopePath, EvenStraightPointsStayOnTheirLine) {
    const std::vector<Vec3> line = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    std::vector<Vec3> cr = RopePath::CatmullRom(line, 4);
    for (size_t i = 0; i < cr.size(); ++i) {
        // Three segments of four steps give 13 points spaced 0.25 apart, the end segments
        // included, where the spline lacks a neighbour on one side.
        EXPECT_NEAR(cr[i].x, static_cast<float>(i) * 0.25f, 1e-5f);
        EXPECT_FLOAT_EQ(cr[i].y, 0);
    }
}

TEST(RopePath, SampleAtFractionWalksByLength) {
    const std::vector<Vec3> bend = {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}};
    struct Case {
        float fraction;
        Vec3 at;
    };
    // The bend is 3 + 1 = 4 long. Fraction 0.5 is 2 along the first leg; 0.875 is 3.5, so half a
    // unit up the second. Values outside 0 to 1 are limited to the ends, and NaN gives the start.
    const Case cases[] = {{0, {0, 0, 0}},
                          {0.5f, {2, 0, 0}},
                          {0.875f, {3, 0.5f, 0}},
                          {1, {3, 1, 0}},
                          {-2, {0, 0, 0}},
                          {7, {3, 1, 0}},
                          {std::numeric_limits<float>::quiet_NaN(), {0, 0, 0}}};
    for (const Case& c : cases) {
        Vec3 p = RopePath::SampleAtFraction(bend, c.fraction);
        EXPECT_NEAR(Vec3::Distance(p, c.at), 0, 1e-5f) << c.fraction;
    }
    EXPECT_EQ(RopePath::SampleAtFraction({}, 0.5f), Vec3::Zero());
    const std::vector<Vec3> single = {{2, 2, 2}};
    EXPECT_EQ(RopePath::SampleAtFraction(single, 0.5f), Vec3(2, 2, 2));
    // Coincident points are stepped over.
    const std::vector<Vec3> doubled = {{0, 0, 0}, {0, 0, 0}, {2, 0, 0}};
    // The total is 2, so a quarter is 0.5. The first segment has no length, and dividing by it
    // would give NaN.
    EXPECT_NEAR(RopePath::SampleAtFraction(doubled, 0.25f).x, 0.5f, 1e-6f);
}
