// The camera's small companions: letterboxing to the target aspect, facing away from the camera,
// canvas positions of world, viewport and screen points, an element kept over a world object, and
// the library's framing formulas.
#include "game/core/camera/CameraAutoFit.h"
#include "game/core/camera/CameraUtils.h"
#include "game/core/camera/CanvasPositioningExtensions.h"
#include "game/core/camera/FaceCamera.h"
#include "game/core/camera/UIFollowWorldSpaceObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/components/CameraComponent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vec2;
using engine::Vec3;
using TQGameplay::CameraAutoFit;
namespace CameraUtils = TQGameplay::CameraUtils;

// Compares axis by axis with an absolute tolerance, so a failure names the component that is off.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Sets the screen to 1080 by 1920 before each test and puts back 540 by 960 afterwards. The size
// is static on CameraComponent, so a value left behind would reach whichever test runs next in the
// process.
class CameraCompanionsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::CameraComponent::SetScreenSize(SCREEN); }
    void TearDown() override { engine::CameraComponent::SetScreenSize({540, 960}); }

    // A camera at the origin looking along +z, tagged main.
    engine::CameraComponent* MainCamera() {
        engine::GameObject* go = engine::GameObject::Create("Main Camera");
        go->SetTag(engine::CameraComponent::MAIN_CAMERA_TAG);
        return go->AddComponent<engine::CameraComponent>();
    }
    engine::ui::Canvas* ScreenCanvas() {
        engine::GameObject* go = engine::GameObject::Create("Canvas");
        go->AddComponent<engine::ui::RectTransform>();
        auto* canvas = go->AddComponent<engine::ui::Canvas>();
        // Refreshed by hand so that the canvas knows its size before any frame has run; the
        // position test below never steps one.
        canvas->Refresh(SCREEN, engine::Camera{});
        return canvas;
    }

    static constexpr Vec2 SCREEN{1080, 1920};
    engine::World m_world;
};

TEST(CameraAutoFitTest, BandsAboveAndBelowOnANarrowScreenAndAtTheSidesOnAWideOne) {
    struct Case {
        Vec2 screen;
        engine::RectF viewport;
    };
    // The target aspect is near 0.56097. A 1080x2400 screen has an aspect of 0.45, so the height
    // is cut to 0.45 / 0.56097 = 0.80216 and the remaining 0.19784 is split into two bands of
    // 0.09892. A square screen is too wide instead: the width becomes 0.56097 and each side band
    // 0.21951. A zero-sized screen must give the full viewport rather than a division by zero.
    const Case cases[] = {
        {{561.0f, 1000.0f}, {0, 0, 1, 1}},          // about the target itself
        {{1080, 2400}, {0, 0.09892f, 1, 0.80216f}}, // taller: bands above and below
        {{1000, 1000}, {0.21951f, 0, 0.56097f, 1}}, // wider: bands left and right
        {{0, 0}, {0, 0, 1, 1}},                     // no surface yet
    };
    for (const Case& c : cases) {
        const engine::RectF v = CameraAutoFit::FittedViewport(c.screen);
        EXPECT_NEAR(v.x, c.viewport.x, 1e-3f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(v.y, c.viewport.y, 1e-3f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(v.w, c.viewport.w, 1e-3f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(v.h, c.viewport.h, 1e-3f) << c.screen.x << "x" << c.screen.y;
    }
    const float exact = CameraAutoFit::TARGET_ASPECT * 1000.0f;
    // Exact equality on purpose: a screen of the target ratio must not lose a sliver to rounding.
    EXPECT_EQ(CameraAutoFit::FittedViewport({exact, 1000.0f}).w, 1.0f) << "the exact ratio fills the screen";
}

TEST_F(CameraCompanionsTest, AutoFitSetsItsCamerasViewportWhenItFirstRuns) {
    engine::CameraComponent* camera = MainCamera();
    camera->GetGameObject()->AddComponent<CameraAutoFit>();
    m_world.Frame(1.0 / 60);
    EXPECT_NEAR(camera->GetViewport().w, CameraAutoFit::FittedViewport(SCREEN).w, 1e-6f);
    // 1080 / 1920 is 0.5625, slightly wider than the target, so the fitted width is about 0.997.
    // Being below 1 shows that the component really replaced the full viewport.
    EXPECT_LT(camera->GetViewport().w, 1.0f);
}

TEST_F(CameraCompanionsTest, FaceCameraPointsAwayFromTheCameraAndStaysUpright) {
    engine::CameraComponent* camera = MainCamera();
    camera->GetTransform()->SetPosition({3, 10, -4});
    engine::GameObject* sign = engine::GameObject::Create("Sign");
    sign->GetTransform()->SetPosition({3, 0, 0});
    sign->AddComponent<FaceCamera>();
    m_world.Frame(1.0 / 60);
    // From the camera to the sign is (0, -10, 4). Dropping the height leaves +z; keeping it would
    // tilt the sign towards the ground.
    ExpectNear(sign->GetTransform()->Forward(), {0, 0, 1});

    // Straight above: no horizontal direction, so the turn stays as it was.
    engine::Quat unchanged;
    EXPECT_FALSE(FaceCamera::FacingAwayFrom({3, 10, 0}, {3, 0, 0}, unchanged));
    camera->GetTransform()->SetPosition({3, 10, 0});
    m_world.Frame(1.0 / 60);
    ExpectNear(sign->GetTransform()->Forward(), {0, 0, 1});
}

TEST_F(CameraCompanionsTest, CanvasPositionsAreCentredInCanvasUnits) {
    const engine::ui::Canvas* canvas = ScreenCanvas();
    // Canvas positions are measured from the centre: (0.75 - 0.5) * 1080 = 270 and (0.25 - 0.5) *
    // 1920 = -480, with the depth of 3 dropped. The screen point (810, 480) below is the same
    // place in pixels, so it must give the same result.
    ExpectNear(CanvasPositioningExtensions::ViewportToCanvasPosition(*canvas, {0.75f, 0.25f, 3}),
               {270, -480, 0});
    ExpectNear(CanvasPositioningExtensions::ScreenToCanvasPosition(*canvas, {810, 480}), {270, -480, 0});
    // Has to come before MainCamera(), since it checks the fallback used when there is no camera
    // to project with.
    EXPECT_EQ(CanvasPositioningExtensions::WorldToCanvasPosition(*canvas, {0, 0, 5}).x, 0.0f) << "no camera";
    MainCamera();
    ExpectNear(CanvasPositioningExtensions::WorldToCanvasPosition(*canvas, {0, 0, 5}), {0, 0, 0});
}

TEST_F(CameraCompanionsTest, AnElementFollowsItsTargetOnlyWhileAskedAndStaysWhenTheTargetGoes) {
    MainCamera();
    engine::ui::Canvas* canvas = ScreenCanvas();
    engine::GameObject* target = engine::GameObject::Create("Crate");
    target->GetTransform()->SetPosition({0, 0, 10});
    // Builds labels that differ only in the follow flag, so any later difference between the two
    // comes from that flag.
    auto make = [&](bool follow) {
        engine::GameObject* go = engine::GameObject::Create("Label");
        go->GetTransform()->SetParent(canvas->GetTransform(), false);
        auto* rect = go->AddComponent<engine::ui::RectTransform>();
        auto* label = go->AddComponent<UIFollowWorldSpaceObject>();
        label->SetCanvas(canvas);
        label->SetTarget(target->GetTransform());
        label->SetOffset({0, 40});
        label->SetFollow(follow);
        return rect;
    };
    engine::ui::RectTransform* following = make(true);
    engine::ui::RectTransform* placedOnce = make(false);
    m_world.Frame(1.0 / 60);
    // The crate is straight ahead of the camera, which projects to the canvas centre, so only the
    // offset of 40 remains. The label that does not follow must still have been placed this one
    // time.
    EXPECT_NEAR(following->GetAnchoredPosition().y, 40, 1e-3f);
    EXPECT_NEAR(placedOnce->GetAnchoredPosition().y, 40, 1e-3f);

    target->GetTransform()->SetPosition({2, 0, 10});
    m_world.Frame(1.0 / 60);
    // Kept so that the position after the target is destroyed can be compared exactly: the label
    // must neither jump back nor drift.
    const float movedX = following->GetAnchoredPosition().x;
    EXPECT_GT(movedX, 10.0f);
    EXPECT_EQ(placedOnce->GetAnchoredPosition().x, 0.0f);

    engine::Destroy(target);
    // Two frames, so that at least one full update of the labels runs with the target already
    // gone.
    m_world.Frame(1.0 / 60);
    m_world.Frame(1.0 / 60);
    EXPECT_EQ(following->GetAnchoredPosition().x, movedX);
}

TEST_F(CameraCompanionsTest, FramingFormulas) {
    // Judged by height over width: 1920 / 1080 is about 1.78, 1800 / 1000 is 1.8 and 2400 / 1080
    // is about 2.22. Only the last counts as large, and 1.8 itself does not.
    EXPECT_FALSE(CameraUtils::PlayingOnLargeDevice()) << "16:9 is the standard";
    engine::CameraComponent::SetScreenSize({1000, 1800});
    EXPECT_FALSE(CameraUtils::PlayingOnLargeDevice()) << "exactly the standard is not larger";
    engine::CameraComponent::SetScreenSize({1080, 2400});
    EXPECT_TRUE(CameraUtils::PlayingOnLargeDevice());

    // 2 units tall through 60 degrees: 1 / tan 30.
    EXPECT_NEAR(CameraUtils::FramingDistance(60, 1, 0, {2, 2, 0}), 1.7320508f, 1e-4f);
    // Wider than tall on a narrow lens: the horizontal fit wins.
    EXPECT_NEAR(CameraUtils::FramingDistance(60, 0.5f, 1, {4, 2, 0}),
                3.0f / std::tan(60 * 0.5f * 0.5f * 0.017453292f), 1e-3f);

    engine::CameraComponent* camera = MainCamera();
    // A square screen makes the aspect 1, so both calls below should back off by the same
    // 1.7320508 as the first formula.
    engine::CameraComponent::SetScreenSize({1000, 1000});
    camera->SetFieldOfView(60);
    engine::GameObject* a = engine::GameObject::Create("A");
    a->GetTransform()->SetPosition({-1, -1, 10});
    engine::GameObject* b = engine::GameObject::Create("B");
    b->GetTransform()->SetPosition({1, 1, 10});
    // The two points span 2 by 2 units at z = 10, and the camera moves back along z from the given
    // centre.
    CameraUtils::PositionCamera(
        *camera, std::vector<engine::Transform*>{a->GetTransform(), b->GetTransform()}, {0, 0, 10}, 0);
    ExpectNear(camera->GetTransform()->GetPosition(), {0, 0, 10 - 1.7320508f});
    // The bounds run from (4, 0, 20) to (6, 2, 20), the same 2 by 2 face in another place, so only
    // the centre changes and not the distance.
    CameraUtils::PositionCamera(*camera, std::vector<engine::Bounds>{{{4, 0, 20}, {6, 2, 20}}}, {5, 1, 20},
                                0);
    ExpectNear(camera->GetTransform()->GetPosition(), {5, 1, 20 - 1.7320508f});
}

} // namespace
