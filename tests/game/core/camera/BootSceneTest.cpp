// The boot scene as the game runs it headless: every authored component builds without a complaint,
// the render system fills each frame on the null renderer, and the site is in the camera's view.
#include "game/core/camera/CameraController.h"
#include "game/core/camera/VirtualCameraBrain.h"
#include "game/core/events/GameplayEvents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/components/CameraComponent.h"
#include "engine/render/components/ParticleSystemComponent.h"
#include "engine/render/components/RenderSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs a World against the real assets with a render system on a null renderer, and gathers log
// lines in m_log so that the test can fail on them.
class BootSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::Clear();
        engine::Resources::SetRoot(WC_ASSETS_DIR);
        engine::SetLogSink([this](const std::string& l) { m_log.push_back(l); });
        m_world.AddSystem(&m_system);
    }
    void TearDown() override {
        // The sink's lambda captures this fixture, so it has to be replaced before the fixture is
        // destroyed.
        engine::SetLogSink({});
        engine::Resources::Clear();
    }
    std::vector<std::string> m_log;
    engine::World m_world;
    // The order of these three members matters: the renderer is constructed from the resources and
    // the system from the renderer, and members are initialised in declaration order.
    engine::RenderResources m_resources;
    // This 540 by 960 size is what the screen positions at the end of the test are compared with.
    engine::NullRenderer m_renderer{m_resources, {540, 960}};
    engine::RenderSystem m_system{m_renderer};
};

} // namespace

TEST_F(BootSceneTest, RunsHeadlessWithTheWholeSiteInView) {
    using Type = CameraController::VirtualCameraType;
    std::vector<std::pair<bool, Type>> reports;
    auto started = GameplayEvents::CameraTypeDelegate::Bind(&reports, [&](Type t) {
        reports.push_back({true, t});
    });
    // Bound to a different address from the started delegate, which gives each subscription its
    // own identity although both lambdas write to reports.
    auto finished = GameplayEvents::CameraTypeDelegate::Bind(&m_log, [&](Type t) {
        reports.push_back({false, t});
    });
    // Subscribed before the scene loads so that the reports of the opening shot are not missed.
    GameplayEvents::SubscribeStartedCameraBlendingEvent(started);
    GameplayEvents::SubscribeFinishedCameraBlendingEvent(finished);

    ASSERT_NE(m_world.GetScenes().LoadSceneNow("Boot"), nullptr);
    // Two seconds of frames; the renderer must later have counted exactly 120, one for each.
    for (int i = 0; i < 120; ++i) {
        m_world.Frame(1.0 / 60);
    }
    GameplayEvents::UnsubscribeStartedCameraBlendingEvent(started);
    GameplayEvents::UnsubscribeFinishedCameraBlendingEvent(finished);

    // Any line logged while loading or running fails the test, and each one is quoted so that a
    // single run shows every complaint.
    for (const std::string& line : m_log) {
        ADD_FAILURE() << "logged: " << line;
    }
    EXPECT_EQ(m_renderer.FramesRendered(), 120u);
    const engine::RenderFrame& frame = m_system.LastFrame();
    ASSERT_TRUE(frame.drawScene);
    EXPECT_GT(frame.meshes.Size(), 200u);
    EXPECT_GT(frame.world.QuadCount(), 0u) << "smoke, sparkles, the hose and the guide path";
    EXPECT_TRUE(frame.lighting.shadows);
    for (const engine::MeshDrawItem& item : frame.meshes.Items()) {
        // Fatal checks, so one bad item ends the test at once instead of repeating the failure for
        // hundreds of draw items.
        ASSERT_TRUE(item.mesh.IsValid());
        ASSERT_NE(m_resources.materials.Get(item.material), nullptr);
    }
    std::vector<engine::ParticleSystemComponent*> effects;
    m_world.FindObjectsOfType(effects);
    ASSERT_FALSE(effects.empty());
    for (auto* e : effects) {
        EXPECT_TRUE(e->IsAlive()) << e->GetGameObject()->GetName();
    }

    // The brain films the site shot it opened on, and the controller reported that opening.
    engine::CameraComponent* main = engine::CameraComponent::Main();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->GetComponent<CameraBrain>(), nullptr);
    EXPECT_EQ(main->GetComponent<CameraBrain>()->GetLiveCamera()->GetGameObject()->GetName(), "SiteShot");
    EXPECT_EQ(reports, (std::vector<std::pair<bool, Type>>{{true, Type::START}, {false, Type::START}}));

    // Every machine and the worker stand inside the portrait frame.
    for (const char* name :
         {"PumpJack", "Tank", "Still", "Barrels", "Worker", "Truck", "Windmill", "PurchasePad"}) {
        engine::GameObject* go = m_world.Find(name);
        ASSERT_NE(go, nullptr) << name;
        // The object's origin alone is projected, so this says nothing about its full extent. A
        // positive z is required as well, because a point behind the camera could still give x and
        // y inside the screen.
        engine::Vec3 s = main->WorldToScreenPoint(go->GetTransform()->GetPosition());
        EXPECT_GT(s.z, 0) << name;
        EXPECT_GT(s.x, 0) << name;
        EXPECT_LT(s.x, 540) << name;
        EXPECT_GT(s.y, 0) << name;
        EXPECT_LT(s.y, 960) << name;
    }
}
