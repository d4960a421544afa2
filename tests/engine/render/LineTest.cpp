/*
 * Follows lines from bare points to quads. Polyline cuts and smooths point lists, LineRenderer
 * turns points into a ribbon of one quad per segment, and PathRenderer draws a path up to a
 * fraction of its length, as dots or as a solid line. Expected values come from simple shapes
 * whose lengths can be worked out by hand, and the quads are read back from a QuadBatch.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/PathRenderer.h"
#include "engine/render/Polyline.h"
#include "engine/render/QuadBatch.h"

using namespace engine;

TEST(Polyline, TruncateCutsByArcLength) {
    std::vector<Vec3> l = {{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}; // length 4
    std::vector<Vec3> out;
    struct Case {
        float fraction;
        size_t points;
        Vec3 end;
    } cases[] = {{0, 2, {0, 0, 0}},    {0.125f, 2, {0.5f, 0, 0}}, {0.25f, 2, {1, 0, 0}},
                 {0.5f, 3, {1, 1, 0}}, {1, 3, {1, 3, 0}},         {7, 3, {1, 3, 0}}};
    for (const Case& c : cases) {
        // Half of length 4 is 2 units: 1 along x, then 1 up, giving (1, 1, 0) as a third point. A
        // quarter ends exactly on the corner and must not add it twice. Fraction 0 still yields
        // two points, both at the start, and 7 is held to 1.
        Polyline::Truncate(l, c.fraction, out);
        ASSERT_EQ(out.size(), c.points) << c.fraction;
        EXPECT_NEAR(Vec3::Distance(out.back(), c.end), 0, 1e-5f) << c.fraction;
        EXPECT_NEAR(Polyline::Length(out), 4 * Clamp01(c.fraction), 1e-5f);
    }
    // A NaN fraction must still give a two-point line, the same count as for fraction 0.
    Polyline::Truncate(l, std::nanf(""), out);
    EXPECT_EQ(out.size(), 2u);
    // The output still holds two points from the call before, so this also shows that an empty
    // input clears it.
    Polyline::Truncate({}, 0.5f, out);
    EXPECT_TRUE(out.empty());
}

TEST(Polyline, CatmullRomPassesThroughEveryControlPoint) {
    std::vector<Vec3> c = {{0, 0, 0}, {2, 1, 0}, {4, 0, 0}, {5, 3, 0}};
    std::vector<Vec3> out;
    Polyline::CatmullRom(c, 8, out);
    // Three spans of 8 steps give 24 points plus the closing one, so control point i sits at index
    // i * 8.
    ASSERT_EQ(out.size(), 3u * 8 + 1);
    for (size_t i = 0; i < c.size(); ++i) {
        EXPECT_NEAR(Vec3::Distance(out[i * 8], c[i]), 0, 1e-5f);
    }
}

TEST(LineRenderer, RibbonFacesTheCameraAndTapers) {
    Camera cam;
    cam.position = {0, 10, -10};
    cam.rotation = Quat::LookRotation(Vec3{0, -1, 1});
    LineRenderer line;
    line.style.startWidth = 0.4f;
    line.style.endWidth = 0.2f;
    std::vector<Vec3> pts = {{-2, 0, 0}, {0, 0, 0}, {2, 0, 0}};
    line.SetPositions(pts);
    line.SetPosition(7, {9, 9, 9}); // out of range: ignored
    QuadBatch b;
    line.AppendTo(b, cam);
    ASSERT_EQ(b.QuadCount(), 2u);
    const auto& v = b.Vertices();
    // Quad corners: start -/+ offset at indices 0 and 3, end at 1 and 2.
    Vec3 startSide = v[3].position - v[0].position;
    // The second quad starts at vertex 4, which puts its end corners at 4 + 1 and 4 + 2.
    Vec3 endSide = v[6].position - v[5].position;
    EXPECT_NEAR(startSide.Length(), 0.4f, 1e-4f);
    EXPECT_NEAR(endSide.Length(), 0.2f, 1e-4f);
    EXPECT_NEAR(Vec3::Dot(startSide.Normalized(), Vec3{1, 0, 0}), 0, 1e-4f); // across the line
    // Being at right angles to the direction towards the camera as well is what turns the ribbon's
    // flat side to the viewer.
    EXPECT_NEAR(Vec3::Dot(startSide.Normalized(), (cam.position - pts[0]).Normalized()), 0, 1e-4f);

    line.style.alignment = LineAlignment::Flat;
    QuadBatch flat;
    line.AppendTo(flat, cam);
    Vec3 side = flat.Vertices()[3].position - flat.Vertices()[0].position;
    EXPECT_NEAR(side.y, 0, 1e-5f); // lies on the ground
}

TEST(PathRenderer, DrawsUpToItsFraction) {
    PathRenderer path;
    path.smooth = false;
    path.SetControlPoints({{0, 0, 0}, {100, 0, 0}});
    path.SetFraction(0.3f);
    EXPECT_NEAR(path.Head().x, 30, 1e-4f);
    path.SetFraction(-1);
    EXPECT_EQ(path.Fraction(), 0);
    path.SetFraction(1);
    path.dotSpacing = 10;
    path.dotSize = 4;
    QuadBatch ui;
    path.AppendUi(ui);
    EXPECT_EQ(ui.QuadCount(), 11u); // a dot every 10 units, both ends included
    // Zero spacing switches from dots to a solid line, where two points make one segment and so
    // one quad.
    path.dotSpacing = 0;
    path.style.startWidth = 6;
    QuadBatch solid;
    path.AppendUi(solid);
    EXPECT_EQ(solid.QuadCount(), 1u);

    path.smooth = true;
    path.SetControlPoints({{0, 0, 0}, {50, 50, 0}, {100, 0, 0}});
    // The two straight pieces measure 50 * sqrt(2) each, about 141.4 together. A curve through the
    // same three points cannot be shorter; the 1 is slack for sampling.
    EXPECT_GT(path.Length(), 2 * std::sqrt(2.0f) * 50 - 1); // a curve through the middle point
    EXPECT_GT(path.DrawnPoints().size(), 3u);
}
