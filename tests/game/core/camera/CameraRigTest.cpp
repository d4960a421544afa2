// The virtual-camera rig: which shot the brain films, how it blends between shots, and how a
// shot follows its target.
#include "game/core/camera/VirtualCamera.h"
#include "game/core/camera/VirtualCameraBrain.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/components/CameraComponent.h"

#include <gtest/gtest.h>

namespace {

using engine::Quat;
using engine::Vec3;

// Each test starts with one camera object that carries the brain and adds its own shots. A blend
// lasts 1 s and a frame 0.1 s, so the frame that switches shots plus ten more complete a blend.
class CameraRigTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* go = engine::GameObject::Create("Main Camera");
        m_camera = go->AddComponent<engine::CameraComponent>();
        m_brain = go->AddComponent<CameraBrain>();
        m_brain->SetBlend(1.0f, TQCore::TQEase::Type::LINEAR);
    }
    VirtualCamera* AddShot(const char* name, const Vec3& position, int priority, float fov = 60) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->GetTransform()->SetPosition(position);
        // Aimed at the origin so that shots at different places also differ in rotation, which the
        // blend test compares.
        go->GetTransform()->LookAt({0, 0, 0});
        auto* shot = go->AddComponent<VirtualCamera>();
        shot->SetPriority(priority);
        shot->SetFieldOfView(fov);
        return shot;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            m_world.Frame(0.1);
        }
    }
    Vec3 CameraPosition() const { return m_camera->GetTransform()->GetPosition(); }

    engine::World m_world;
    engine::CameraComponent* m_camera = nullptr;
    CameraBrain* m_brain = nullptr;
};

// Compares axis by axis; callers loosen the tolerance where damping only approaches its goal.
void ExpectNear(const Vec3& a, const Vec3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

} // namespace

TEST_F(CameraRigTest, FilmsTheHighestPriorityWithTiesToTheLatestEnabled) {
    Step(); // no shot at all: the camera stays put
    EXPECT_EQ(m_brain->GetLiveCamera(), nullptr);
    ExpectNear(CameraPosition(), {0, 0, 0});

    VirtualCamera* low = AddShot("Low", {0, 10, -10}, 5);
    VirtualCamera* high = AddShot("High", {0, 20, -5}, 9);
    Step();
    EXPECT_EQ(m_brain->GetLiveCamera(), high);
    EXPECT_FALSE(m_brain->IsBlending()) << "the first shot is a cut";
    ExpectNear(CameraPosition(), {0, 20, -5});

    VirtualCamera* tie = AddShot("Tie", {5, 10, 0}, 9);
    // PickShot is asked directly, without a frame, so these checks cover the choice alone and no
    // blend gets in the way.
    EXPECT_EQ(CameraBrain::PickShot(), tie);
    tie->SetEnabled(false);
    EXPECT_EQ(CameraBrain::PickShot(), high);
    high->GetGameObject()->SetActive(false);
    EXPECT_EQ(CameraBrain::PickShot(), low);
    // Both return at priority 9, tie first and high second, so high is now the latest enabled
    // although it was created earlier.
    tie->SetEnabled(true);
    high->GetGameObject()->SetActive(true);
    EXPECT_EQ(CameraBrain::PickShot(), high) << "re-enabling counts as the latest";
    // Priority outranks recency: 50 beats both 9s without low being enabled again.
    low->SetPriority(50);
    EXPECT_EQ(CameraBrain::PickShot(), low);
}

TEST_F(CameraRigTest, BlendsEasedFromWhereTheCameraIsToTheNewShot) {
    VirtualCamera* a = AddShot("A", {0, 10, -10}, 10, 40);
    Step();
    EXPECT_EQ(m_brain->GetLiveCamera(), a);
    VirtualCamera* b = AddShot("B", {10, 20, -10}, 20, 60);
    Step(); // the switch: still at A
    EXPECT_TRUE(m_brain->IsBlending());
    ExpectNear(CameraPosition(), {0, 10, -10});
    // Five frames of 0.1 s make 0.5 of the blend: x goes from 0 to 5, y from 10 to 15, and the
    // field of view from 40 to 50.
    Step(5); // half way, linear
    EXPECT_NEAR(m_brain->BlendProgress(), 0.5f, 1e-4f);
    ExpectNear(CameraPosition(), {5, 15, -10});
    EXPECT_NEAR(m_camera->GetFieldOfView(), 50.0f, 1e-3f);
    Step(5);
    EXPECT_FALSE(m_brain->IsBlending());
    ExpectNear(CameraPosition(), {10, 20, -10});
    EXPECT_NEAR(Quat::Angle(m_camera->GetTransform()->GetRotation(), b->GetState().rotation), 0.0f, 0.05f);

    // Back to A, interrupted half way by a third shot: the new blend starts where the camera was.
    m_brain->SetBlend(1.0f, TQCore::TQEase::Type::IN_OUT_SINE);
    // B drops below A's 10, which makes A the pick again without touching A.
    b->SetPriority(0);
    // One frame for the switch and five of progress, so the camera is well between the two shots
    // when C arrives.
    Step(6);
    Vec3 midway = CameraPosition();
    EXPECT_GT(midway.x, 0.5f);
    EXPECT_LT(midway.x, 9.5f);
    AddShot("C", {-10, 10, -10}, 30);
    Step();
    ExpectNear(CameraPosition(), midway);
    // At progress 0.2 the sine ease gives (1 - cos(0.2 pi)) / 2, about 0.095, just under the 0.1
    // limit; a linear blend would be at 0.2 and fail.
    Step(2); // eased: slow at the start
    EXPECT_LT(Vec3::Distance(CameraPosition(), midway), 0.1f * Vec3::Distance(midway, {-10, 10, -10}));
    Step(10);
    ExpectNear(CameraPosition(), {-10, 10, -10});
}

TEST_F(CameraRigTest, ShotsFollowTheirTargetWithOffsetAimAndDamping) {
    engine::GameObject* player = engine::GameObject::Create("Player");
    player->GetTransform()->SetPosition({2, 0, 3});
    VirtualCamera* shot = AddShot("Follow", {0, 0, 0}, 10);
    // AddShot aims at the origin, which is where this shot stands, so its rotation has to be set
    // here.
    shot->GetTransform()->SetRotation(Quat::Euler(50, 0, 0));
    shot->SetFollowTarget(player->GetTransform());
    shot->SetFollowOffset({0, 8, -6});
    Step();
    // The offset is added along world axes, not turned by the shot's 50 degrees: {2, 0, 3} + {0,
    // 8, -6} = {2, 8, -3}.
    ExpectNear(CameraPosition(), {2, 8, -3});
    EXPECT_NEAR(Quat::Angle(m_camera->GetTransform()->GetRotation(), Quat::Euler(50, 0, 0)), 0.0f, 0.05f)
        << "turned as the shot object is";

    shot->SetLookAtTarget(true);
    shot->SetFollowDamping(0.5f);
    player->GetTransform()->SetPosition({6, 0, 3});
    Step();
    Vec3 p = CameraPosition();
    EXPECT_GT(p.x, 2.1f);
    EXPECT_LT(p.x, 5.9f) << "damped: part of the way in one frame";
    // Six seconds against a damping of 0.5 leave time to settle within the looser tolerance.
    Step(60);
    ExpectNear(CameraPosition(), {6, 8, -3}, 1e-3f);
    Vec3 forward = m_camera->GetTransform()->Forward();
    // From the camera at {6, 8, -3} to the player at {6, 0, 3} is {0, -8, 6}, or {0, -0.8, 0.6}
    // once normalized.
    ExpectNear(forward, (Vec3{0, -8, 6}).Normalized(), 1e-3f);

    // The shot still refers to the player's transform here; it must read as null afterwards, not
    // as a stale pointer.
    engine::Destroy(player);
    Step(2);
    EXPECT_EQ(shot->GetFollowTarget(), nullptr);
    // No target left: the shot is its own pose again.
    ExpectNear(CameraPosition(), shot->GetTransform()->GetPosition(), 1e-3f);
}
