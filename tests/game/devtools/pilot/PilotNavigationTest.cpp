// How the pilot walks: the joystick offset it sends moves the worker the way it means through any
// camera, routes go around what stands in the way, and the navigator gets there and stops.
#include "game/devtools/pilot/PilotNavigator.h"
#include "game/devtools/pilot/PilotPath.h"
#include "game/devtools/pilot/PilotWatchdog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshGround.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/components/CameraComponent.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vec2;
using engine::Vec3;

// The player's own reading of a joystick offset: camera right and forward, flattened.
Vec3 WorldMove(Vec2 joystick) {
    // The main camera is dereferenced without a null check, so a test has to call AddCamera before
    // it calls this.
    const engine::Transform* camera = engine::CameraComponent::Main()->GetTransform();
    Vec3 right = camera->Right();
    Vec3 forward = camera->Forward();
    // Dropping y and normalizing keeps the pitch out of the speed. At pitch 56 the flattened
    // forward is only about 0.56 long, so without the normalizing a full push forward would move
    // 0.56 instead of 1.
    right.y = 0;
    forward.y = 0;
    return right.Normalized() * joystick.x + forward.Normalized() * joystick.y;
}

class PilotNavigationTest : public ::testing::Test {
protected:
    void AddCamera(Vec3 euler) {
        engine::GameObject* go = engine::GameObject::Create("Camera");
        go->SetTag(engine::CameraComponent::MAIN_CAMERA_TAG);
        go->GetTransform()->SetEulerAngles(euler);
        go->AddComponent<engine::CameraComponent>();
    }
    // A 20 x 20 floor with a wall across the middle, open at its ends (x beyond +-6).
    void AddSiteWithWall() {
        engine::GameObject* nav = engine::GameObject::Create("Navigation");
        nav->AddComponent<engine::NavMeshSurface>();
        engine::GameObject* floor = engine::GameObject::Create("Floor");
        floor->AddComponent<engine::NavMeshGround>()->SetSize({20, 0.1f, 20});
        engine::GameObject* wall = engine::GameObject::Create("Wall");
        // Centred at height 1 and 2 tall, the wall stands on y = 0. It covers x from -6 to 6 and z
        // from -0.5 to 0.5, and the floor reaches 10 each way, which leaves a gap 4 wide at either
        // end.
        wall->GetTransform()->SetPosition({0, 1, 0});
        wall->AddComponent<engine::BoxCollider>()->SetSize({12, 2, 1});
    }
    engine::World m_world;
};

TEST_F(PilotNavigationTest, JoystickWalksTheMeantWayThroughAnyCamera) {
    const Vec3 cameras[] = {{56, 0, 0}, {56, 90, 0}, {40, 200, 0}, {70, -35, 0}};
    // Each direction has length 1 (0.36 + 0.64 for the third), which is why the joystick length is
    // expected to be 1 as well.
    const Vec3 directions[] = {{1, 0, 0}, {0, 0, 1}, {-0.6f, 0, 0.8f}, {0.7071f, 0, -0.7071f}};
    for (const Vec3& euler : cameras) {
        // A world for each pass keeps the cameras apart, so the main camera is the one just added
        // and not one from an earlier angle.
        engine::World world;
        AddCamera(euler);
        for (const Vec3& d : directions) {
            const Vec2 joystick = PilotNavigator::ToJoystick(d);
            const Vec3 moved = WorldMove(joystick);
            EXPECT_NEAR(moved.x, d.x, 1e-4f) << "camera yaw " << euler.y;
            EXPECT_NEAR(moved.z, d.z, 1e-4f) << "camera yaw " << euler.y;
            EXPECT_NEAR(joystick.Length(), 1.0f, 1e-4f);
        }
    }
}

TEST_F(PilotNavigationTest, RouteGoesAroundAWall) {
    AddSiteWithWall();
    PilotNavMeshSource source;
    const engine::NavMesh* mesh = source.Get();
    ASSERT_NE(mesh, nullptr);
    std::vector<Vec3> corners;
    ASSERT_TRUE(PilotPath::Find(*mesh, {0, 0, -5}, {0, 0, 5}, corners));
    // One bend and the goal make two corners at least; the direct line along x = 0 runs through
    // the wall between z = -0.5 and 0.5.
    ASSERT_GE(corners.size(), 2u) << "a straight line would cross the wall";
    EXPECT_NEAR(corners.back().x, 0, 0.3f);
    EXPECT_NEAR(corners.back().z, 5, 0.3f);
    for (const Vec3& c : corners) {
        // A corner is clear of the wall when it lies outside in x or in z. Only the corners are
        // tested here; the walk in the next test covers the stretches between them.
        EXPECT_TRUE(std::fabs(c.x) > 6.0f || std::fabs(c.z) > 0.5f) << c.x << "," << c.z << " is in the wall";
    }
    // A goal off the floor ends on the floor's nearest point.
    ASSERT_TRUE(PilotPath::Find(*mesh, {0, 0, -5}, {0, 0, -13}, corners));
    // The floor ends at z = -10. The range from -10.1 to -9 lets the walkable mesh stop a little
    // short of that edge.
    EXPECT_LT(corners.back().z, -9.0f);
    EXPECT_GT(corners.back().z, -10.1f);
}

TEST_F(PilotNavigationTest, NavigatorReachesAGoalBehindTheWallAndStops) {
    AddCamera({56, 0, 0});
    AddSiteWithWall();
    PilotNavigator navigator;
    Vec3 position{0, 0, -5};
    const Vec3 goal{1, 0, 5};
    const float speed = 7.0f;
    const float dt = 1.0f / 60;
    bool arrived = false;
    int frame = 0;
    // 600 frames are 10 seconds, or 70 units at this speed. The way round one end of the wall is
    // roughly 15 units, so the limit only stops a navigator that wanders or stalls.
    for (; frame < 600 && !arrived; ++frame) {
        const Vec2 joystick = navigator.Steer(position, goal, 0.3f, dt, arrived);
        // A step is 7 / 60, about 0.12 units. That is far less than the wall's thickness of 1, so
        // a walk through the wall cannot skip the check below, and less than the 0.3 arrival
        // radius.
        position += WorldMove(joystick) * (speed * dt);
        ASSERT_FALSE(std::fabs(position.x) < 6.0f && std::fabs(position.z) < 0.5f)
            << "walked into the wall at frame " << frame;
    }
    ASSERT_TRUE(arrived);
    EXPECT_LT(Vec3::Distance(position, goal), 0.3f);
    // The same navigator is asked again from where it arrived: it must send no push at all, or the
    // worker would drift off the goal.
    const Vec2 still = navigator.Steer(position, goal, 0.3f, dt, arrived);
    EXPECT_EQ(still.Length(), 0.0f);
}

TEST_F(PilotNavigationTest, NavigatorSideStepsWhenPushingWithoutMoving) {
    AddCamera({56, 0, 0});
    PilotNavigator navigator; // no mesh: a straight line
    // The position passed in never changes although the joystick pushes, which is how a blocked
    // worker looks to the navigator.
    const Vec3 stuckAt{0, 0, 0};
    bool arrived = false;
    Vec2 first = navigator.Steer(stuckAt, {0, 0, 10}, 0.3f, 1.0f / 60, arrived);
    bool sidestepped = false;
    for (int i = 0; i < 60 && !sidestepped; ++i) {
        const Vec2 joystick = navigator.Steer(stuckAt, {0, 0, 10}, 0.3f, 1.0f / 60, arrived);
        // The dot product of two unit offsets is 1 when they point the same way and 0 at a right
        // angle. The first push is the reference, so a turn to either side counts.
        sidestepped = std::fabs(joystick.x * first.x + joystick.y * first.y) < 0.1f;
    }
    EXPECT_TRUE(sidestepped) << "kept pushing straight ahead for a second";
}

TEST(PilotWatchdog, GivesUpOnlyAfterTheLimitWithoutChange) {
    PilotWatchdog dog(2.0f);
    EXPECT_FALSE(dog.Observe(1, 0.5f));
    EXPECT_FALSE(dog.Observe(1, 1.0f));
    // The second that comes with the new value is not counted. If it were, the next call would
    // reach 1.0 + 1.9 = 2.9 and give up too early; instead the count runs 0, 1.9, 2.1 and passes
    // the limit on the last call.
    EXPECT_FALSE(dog.Observe(2, 1.0f)) << "a change starts the count again";
    EXPECT_FALSE(dog.Observe(2, 1.9f));
    EXPECT_TRUE(dog.Observe(2, 0.2f));
    EXPECT_NEAR(dog.IdleSeconds(), 2.1f, 1e-5f);
}

TEST(PilotWatchdog, FingerprintFollowsWhatTheStageShows) {
    pilot::StageView view;
    view.worker.present = true;
    const auto base = PilotWatchdog::Fingerprint(view);
    pilot::StageView paid = view;
    // The added area asks for nothing yet, so this step shows that the number of areas counts, and
    // the next one changes only what is asked.
    paid.purchases.push_back({});
    const auto open = PilotWatchdog::Fingerprint(paid);
    EXPECT_NE(open, base);
    paid.purchases[0].remaining[1] = 3;
    EXPECT_NE(PilotWatchdog::Fingerprint(paid), open) << "what an area asks for";
    pilot::StageView drilled = view;
    drilled.deposits.push_back({});
    EXPECT_NE(PilotWatchdog::Fingerprint(drilled), base);
    pilot::StageView fed = view;
    fed.inputs.push_back({});
    const auto withInput = PilotWatchdog::Fingerprint(fed);
    fed.inputs[0].stored = 4;
    EXPECT_NE(PilotWatchdog::Fingerprint(fed), withInput) << "goods fed into a machine";
    pilot::StageView carrying = view;
    // If goods in hand changed the fingerprint, a worker that picks up and never delivers would
    // keep restarting the watchdog's count.
    carrying.worker.carried[1] = 1;
    EXPECT_EQ(PilotWatchdog::Fingerprint(carrying), base) << "fetching without delivering is no progress";
    pilot::StageView moved = view;
    moved.worker.position = {5, 0, 5};
    EXPECT_EQ(PilotWatchdog::Fingerprint(moved), base) << "walking about is no progress";
}

} // namespace
