// The camera component: conversions through the object's world pose and the current screen, and
// which camera counts as the main one.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/components/CameraComponent.h"

using namespace engine;

namespace {

void ExpectNear(const Vec3& a, const Vec3& b, float tol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

class CameraComponentTest : public ::testing::Test {
protected:
    // The screen size is static and shared by all cameras, so it is set before each test and put
    // back afterwards; otherwise the large screen used below could leak into another test.
    void SetUp() override { CameraComponent::SetScreenSize({540, 960}); }
    void TearDown() override { CameraComponent::SetScreenSize({540, 960}); }
    World m_world;
};

} // namespace

// Sends world points to the screen and to the viewport and back again, for several screens,
// viewports and both projections. A round trip alone could hide an error made the same way in both
// directions, so the ray and the viewport centre are checked as well.
TEST_F(CameraComponentTest, WorldScreenRoundTripsThroughTheObjectsWorldPose) {
    // The camera sits under a moved and turned rig, so only the world pose gives the right answer.
    GameObject* rig = GameObject::Create("Rig");
    rig->GetTransform()->SetPosition({3, 2, -4});
    rig->GetTransform()->SetRotation(Quat::Euler(0, 30, 0));
    GameObject* go = GameObject::Create("Camera", rig->GetTransform());
    go->GetTransform()->SetLocalPosition({0, 14, -9});
    go->GetTransform()->SetLocalRotation(Quat::Euler(55, 0, 0));
    auto* cam = go->AddComponent<CameraComponent>();
    cam->SetFieldOfView(40);

    struct Case {
        const char* name;
        Vec2 screen;
        RectF viewport;
        bool orthographic;
    };
    const Case cases[] = {
        {"portrait", {540, 960}, {0, 0, 1, 1}, false},
        {"large screen", {1080, 1920}, {0, 0, 1, 1}, false},
        {"boxed viewport", {540, 960}, {0.1f, 0.25f, 0.8f, 0.5f}, false},
        {"orthographic", {540, 960}, {0, 0, 1, 1}, true},
    };
    const Vec3 points[] = {{3, 0, 2}, {6, 0, 9}, {-1, 1.5f, 4}, {2, 0, -1}};
    for (const Case& c : cases) {
        // Names the case in a failure message, since the same checks run for all of them.
        SCOPED_TRACE(c.name);
        CameraComponent::SetScreenSize(c.screen);
        cam->SetViewport(c.viewport);
        cam->SetOrthographic(c.orthographic);
        for (const Vec3& p : points) {
            Vec3 s = cam->WorldToScreenPoint(p);
            // A point must lie in front of the camera for the way back to mean anything, so the
            // test stops here if one does not.
            ASSERT_GT(s.z, 0) << "point behind the camera";
            ExpectNear(cam->ScreenToWorldPoint(s), p, 2e-3f);
            Vec3 v = cam->WorldToViewportPoint(p);
            ExpectNear(cam->ViewportToWorldPoint(v), p, 2e-3f);
            ExpectNear(cam->ScreenToViewportPoint(s), v, 1e-4f);
            // A tap on the point's pixel casts a ray through it.
            Ray ray = cam->ScreenPointToRay({s.x, s.y});
            // Both vectors have unit length, so the dot product is the cosine of the angle between
            // them; 0.99999 allows about a quarter of a degree.
            EXPECT_GT(Vec3::Dot((p - ray.origin).Normalized(), ray.direction), 0.99999f);
        }
        // The centre of the viewport is the centre of the view rect in pixels.
        Vec3 ahead = go->GetTransform()->GetPosition() + go->GetTransform()->Forward() * 10.0f;
        Vec3 s = cam->WorldToScreenPoint(ahead);
        // For the boxed viewport this gives x = (0.1 + 0.4) * 540 = 270 and y = (0.25 + 0.25) *
        // 960 = 480.
        EXPECT_NEAR(s.x, (c.viewport.x + c.viewport.w * 0.5f) * c.screen.x, 0.05f);
        EXPECT_NEAR(s.y, (c.viewport.y + c.viewport.h * 0.5f) * c.screen.y, 0.05f);
        // The z of a screen point is the distance in world units along the view direction, here
        // the 10 units stepped forward, and not a depth scaled to 0..1.
        EXPECT_NEAR(s.z, 10.0f, 1e-3f);
    }
}

TEST_F(CameraComponentTest, FollowsItsTransformAndKeepsTheLensSane) {
    GameObject* go = GameObject::Create("Camera");
    auto* cam = go->AddComponent<CameraComponent>();
    Vec3 target{0, 0, 5};
    go->GetTransform()->SetPosition({0, 10, -5});
    go->GetTransform()->LookAt(target);
    // The camera looks straight at the target, so it appears in the middle of the 540 pixel wide
    // screen.
    EXPECT_NEAR(cam->WorldToScreenPoint(target).x, 270, 0.05f);
    go->GetTransform()->Translate({2, 0, 0}); // the point now sits left of centre
    EXPECT_LT(cam->WorldToScreenPoint(target).x, 269);

    // Out-of-range lens values are corrected and not stored as given: an angle of 180 degrees or
    // more has no usable perspective projection, and equal or swapped clip planes would break the
    // depth range.
    cam->SetFieldOfView(500);
    EXPECT_LT(cam->GetFieldOfView(), 180);
    cam->SetClipPlanes(5, 1); // far before near
    EXPECT_GT(cam->GetFarClip(), cam->GetNearClip());
    cam->SetViewport({0.5f, 0.5f, 0, 0}); // no area: whole screen
    EXPECT_EQ(cam->GetViewport(), (RectF{0, 0, 1, 1}));
    // Starting at 0.5 with width 1 it would reach 1.5, so the width is cut to 0.5; the height
    // already fits.
    cam->SetViewport({0.5f, 0, 1, 1}); // cut to the screen
    EXPECT_EQ(cam->GetViewport(), (RectF{0.5f, 0, 0.5f, 1}));
}

TEST_F(CameraComponentTest, MainCameraIsTheTaggedOneElseTheFirstEnabled) {
    EXPECT_EQ(CameraComponent::Main(), nullptr);
    auto* first = GameObject::Create("First")->AddComponent<CameraComponent>();
    auto* tagged = GameObject::Create("Tagged")->AddComponent<CameraComponent>();
    // Neither camera has the tag yet, so the one created first is chosen.
    EXPECT_EQ(CameraComponent::Main(), first);
    tagged->GetGameObject()->SetTag(CameraComponent::MAIN_CAMERA_TAG);
    EXPECT_EQ(CameraComponent::Main(), tagged);
    // A disabled camera is passed over even with the tag, and the choice falls back to the
    // untagged one.
    tagged->SetEnabled(false);
    EXPECT_EQ(CameraComponent::Main(), first);
    // Switching off the whole object rules its camera out too; the tagged one is still disabled,
    // so none is left.
    first->GetGameObject()->SetActive(false);
    EXPECT_EQ(CameraComponent::Main(), nullptr);
    tagged->SetEnabled(true);
    EXPECT_EQ(CameraComponent::Main(), tagged);
    Destroy(tagged->GetGameObject());
    // The check comes after a full frame, which gives the destruction time to take effect. The
    // first camera's object is still inactive, so no main camera remains.
    m_world.Frame(1.0 / 60);
    EXPECT_EQ(CameraComponent::Main(), nullptr);
}
