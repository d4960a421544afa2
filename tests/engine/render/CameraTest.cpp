/*
 * Checks the plain Camera value without any game objects: points go to the screen and back, screen
 * positions become rays, and the view-projection matrix becomes a culling frustum. The tests start
 * from one shared pose aimed at the ground point (1, 0, 2), which is why that point is expected at
 * pixel (270, 480) and as the hit of the central ray. The last test covers the window side, where
 * a fixed aspect ratio is fitted into windows of other shapes.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Window.h"

using namespace engine;

namespace {

// The camera and its target share x = 1, so the view direction is (0, -12, 11) with no sideways
// part. That keeps the camera's right along world +X, which the left and right checks below rely
// on.
Camera GameCamera() {
    Camera c;
    c.position = {1, 12, -9};
    c.rotation = Quat::LookRotation(Vec3{1, 0, 2} - c.position);
    c.fieldOfView = 45;
    c.screenSize = {540, 960};
    return c;
}

void ExpectNear(const Vec3& a, const Vec3& b, float tol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

} // namespace

TEST(Camera, WorldScreenRoundTrips) {
    Camera persp = GameCamera();
    Camera ortho = GameCamera();
    ortho.orthographic = true;
    ortho.orthographicSize = 8;
    Camera boxed = GameCamera();
    boxed.viewport = {0.1f, 0.2f, 0.8f, 0.6f};
    const Vec3 points[] = {{0, 0, 0}, {3, 0, 5}, {-4, 2, 1}, {1, 0, 2}, {6, 5, 9}};
    for (const Camera* cam : {&persp, &ortho, &boxed}) {
        for (const Vec3& p : points) {
            Vec3 s = cam->WorldToScreenPoint(p);
            EXPECT_GT(s.z, 0);
            ExpectNear(cam->ScreenToWorldPoint(s), p, 1e-3f);
            Ray ray = cam->ScreenPointToRay({s.x, s.y});
            Vec3 toP = (p - ray.origin).Normalized();
            EXPECT_GT(Vec3::Dot(toP, ray.direction), 0.99999f);
        }
    }
}

TEST(Camera, LooksAlongForwardWithXOnTheRight) {
    Camera c = GameCamera();
    Vec3 target{1, 0, 2};
    Vec3 centre = c.WorldToScreenPoint(target);
    EXPECT_NEAR(centre.x, 270, 0.01f);
    EXPECT_NEAR(centre.y, 480, 0.01f);
    // Depth equals the straight distance only because the target lies on the view axis: the square
    // root of 12 * 12 + 11 * 11, about 16.28. Off the axis it would be smaller than the distance.
    EXPECT_NEAR(centre.z, Vec3::Distance(c.position, target), 1e-3f);
    // +X right and farther +Z higher up the screen, as the player expects from the joystick.
    EXPECT_GT(c.WorldToScreenPoint(target + Vec3{1, 0, 0}).x, centre.x);
    EXPECT_GT(c.WorldToScreenPoint(target + Vec3{0, 0, 1}).y, centre.y);
    // A point behind the camera is reported by a negative z, so a caller must check z before using
    // x and y.
    EXPECT_LT(c.WorldToScreenPoint(c.position - c.Forward()).z, 0); // behind
    // The viewport maps into its own part of the screen.
    c.viewport = {0.5f, 0, 0.5f, 1};
    // The viewport covers pixels 270 to 540, whose middle is 405. The viewport coordinate below
    // stays 0.5 because it is relative to that rect, not to the screen.
    EXPECT_NEAR(c.WorldToScreenPoint(target).x, 405, 0.01f);
    EXPECT_NEAR(c.WorldToViewportPoint(target).x, 0.5f, 1e-4f);
}

TEST(Camera, ScreenPointToRayMeetsTheGround) {
    Camera c = GameCamera();
    Vec3 hit;
    ASSERT_TRUE(IntersectGround(c.ScreenPointToRay({270, 480}), hit));
    ExpectNear(hit, {1, 0, 2}, 1e-3f);
    // The last argument is the height of the plane. Left out, as in the call above, it means y =
    // 0.
    ASSERT_TRUE(IntersectGround(c.ScreenPointToRay({270, 480}), hit, 1.0f));
    EXPECT_FLOAT_EQ(hit.y, 1.0f);
    EXPECT_FALSE(IntersectGround({{0, 5, 0}, {1, 0, 0}}, hit));   // parallel
    EXPECT_FALSE(IntersectGround({{0, 5, 0}, {0, 1, 0}}, hit));   // pointing away
    EXPECT_FALSE(IntersectGround({{0, -1, 0}, {0, -1, 0}}, hit)); // below, going down
}

TEST(Camera, FrustumKeepsWhatTheCameraSees) {
    Camera c = GameCamera();
    Frustum f = Frustum::FromMatrix(c.ViewProjection());
    EXPECT_TRUE(f.IntersectsSphere({1, 0, 2}, 0.1f));
    EXPECT_FALSE(f.IntersectsSphere(c.position - c.Forward() * 5, 1.0f));
    EXPECT_FALSE(f.IntersectsSphere({60, 0, 2}, 1.0f));
    // The centre is outside the view, but 59 units away lies the visible point (1, 0, 2), well
    // within the radius of 70. Testing the centre alone would wrongly cull such a sphere.
    EXPECT_TRUE(f.IntersectsSphere({60, 0, 2}, 70.0f));
}

TEST(Window, LetterboxKeepsTheGameAspect) {
    struct Case {
        int w, h;
        RectF expected;
    } cases[] = {
        {540, 960, {0, 0, 540, 960}},      // exact
        {1920, 1080, {656, 0, 608, 1080}}, // landscape: bars left and right
        {540, 1200, {0, 120, 540, 960}},   // tall: bars above and below
        {0, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // For 1920 x 1080 the height limits: 1080 * 9 / 16 = 607.5, rounded to 608, leaving (1920
        // - 608) / 2 = 656 on the left. For 540 x 1200 the width limits: 540 * 16 / 9 = 960,
        // leaving 120 below. A window without area gives an empty rect.
        EXPECT_EQ(LetterboxRect(c.w, c.h, 9.0f / 16.0f), c.expected) << c.w << "x" << c.h;
    }
}
