/*
 * Checks rotations, matrices and projection against known results and round trips. Together the
 * cases fix the conventions other code relies on: Euler angles in degrees, positive yaw turning
 * forward to the right, and a view looking down negative z with depth running from -1 to 1.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
void ExpectNear(const Vec3& a, const Vec3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}
} // namespace

TEST(Math, YawTurnsForwardTowardsRight) {
    ExpectNear(Quat::Euler(0, 90, 0) * Vec3::Forward(), Vec3::Right());
    // Positive pitch tips forward downwards.
    ExpectNear(Quat::Euler(90, 0, 0) * Vec3::Forward(), {0, -1, 0});
}

TEST(Math, EulerRoundTrips) {
    const Vec3 cases[] = {{10, 20, 30}, {0, 270, 0}, {45, 0, 315}, {350, 100, 5}};
    for (const Vec3& e : cases) {
        Vec3 back = Quat::Euler(e).EulerAngles();
        // Compares rotations, not angles, because the same rotation can come back as another
        // triple: 350 degrees may return as -10.
        float diff = Quat::Angle(Quat::Euler(back), Quat::Euler(e));
        EXPECT_LT(diff, 0.05f) << e.x << "," << e.y << "," << e.z;
    }
}

TEST(Math, LookRotationPointsForwardAlongDirection) {
    // Straight up is the awkward case, being parallel to the usual up vector, which then cannot
    // fix the roll. Some directions are not of unit length, hence the normalized comparison.
    const Vec3 dirs[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {0, 1, 0}, {-3, 0, 0.5f}};
    for (const Vec3& d : dirs) {
        ExpectNear(Quat::LookRotation(d) * Vec3::Forward(), d.Normalized());
    }
}

TEST(Math, MatrixInverseUndoesTrs) {
    // Uneven scale together with rotation means that transposing the rotation part would not be
    // enough for an inverse.
    Mat4 m = Mat4::TRS({1, 2, 3}, Quat::Euler(10, 40, -20), {2, 0.5f, 1.5f});
    Vec3 p{4, -5, 6};
    ExpectNear(m.Inverse().MultiplyPoint(m.MultiplyPoint(p)), p);
}

TEST(Math, PerspectiveMapsNearAndFarToClipEnds) {
    Mat4 p = Mat4::Perspective(60, 1.0f, 1.0f, 100.0f);
    // Reaching -1 and 1 requires MultiplyPoint to divide by w, which grows with distance from the
    // viewer.
    EXPECT_NEAR(p.MultiplyPoint({0, 0, -1}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, -100}).z, 1.0f, 1e-3f);
}
