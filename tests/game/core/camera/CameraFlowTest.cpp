// The camera controller in the running game: it sits in the game manager's slot, hands its interface
// camera over, opens each stage on the shot the saved progress and the tutorial call for, and films
// drilling with the drill shot.
#include "game/core/FlowFixture.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/components/CameraComponent.h"
#include "game/core/ITutorialProgress.h"
#include "game/core/camera/CameraController.h"
#include "game/core/camera/StageCameraShots.h"
#include "game/core/camera/VirtualCamera.h"
#include "game/machines/extensions/OilPipeExtension.h"
#include "game/persistence/store/SaveKeys.h"

namespace {

// A stage tutorial that always wants to show something. It keeps the tutorial slot, in place of
// the tutorial of the stage being loaded.
class FocusingTutorial : public engine::Component, public ITutorialProgress {
    WC_TYPE_NAME(FocusingTutorial)
public:
    bool AreAllStepsComplete() const override { return false; }
    bool IsFocusing() const override { return true; }
    void Update() override { GameManager::Instance()->RegisterFTUEController(this); }
};

bool Filming(engine::World& world, const char* shot) {
    std::vector<VirtualCamera*> shots;
    world.FindObjectsOfType(shots);
    const VirtualCamera* best = nullptr;
    for (const VirtualCamera* s : shots) {
        if (!best || s->GetPriority() > best->GetPriority()) {
            best = s;
        }
    }
    return best && best->GetGameObject()->GetName() == shot;
}

class CameraFlowTest : public FlowFixture {
protected:
    // Drilling waits for the player's animations.
    void SetUp() override {
        FlowFixture::SetUp();
        m_world->AddSystem(&m_animation);
    }
    bool RunUntilGenerated() {
        return RunUntil([] { return GameManager::Exist() && GameManager::Instance()->IsLevelGenerated(); });
    }
    engine::AnimationSystem m_animation;
};

TEST_F(CameraFlowTest, TheControllerIsRegisteredAndHandsItsInterfaceCameraOver) {
    StartMain();
    ASSERT_TRUE(RunUntilGenerated());
    auto* controller = m_world->FindObjectOfType<CameraController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(Game().GetCameraController(), controller);
    EXPECT_EQ(Game().GetCanvasCamera(), engine::CameraComponent::Main());
}

TEST_F(CameraFlowTest, EachStageOpensOnTheShotItsProgressCallsFor) {
    struct Case {
        const char* name;
        int level;
        bool introSeen;
        bool focusingTutorial;
        const char* shot;
    };
    const Case cases[] = {
        {"a level's first visit", 0, false, false, "StartShot"},
        {"its intro already walked", 0, true, false, "FollowShot"},
        {"the first level's tutorial showing something", 0, false, true, "FocusShot"},
        {"a tutorial elsewhere does not take the camera", 1, true, true, "FollowShot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.introSeen) {
            Corvane::SetBool(SaveKeys::BOOL_VALUE, true,
                             std::string(SaveKeys::SUB_INTRO_COMPLETED) + std::to_string(c.level));
        }
        m_playerStartsPlay = false;
        StartMain(c.level, 0);
        if (c.focusingTutorial) {
            engine::GameObject* go = engine::GameObject::Create("Tutorial");
            Game().RegisterFTUEController(go->AddComponent<FocusingTutorial>());
        }
        ASSERT_TRUE(RunUntilGenerated());
        Frames(1);
        EXPECT_TRUE(Filming(*m_world, c.shot));
    }
}

TEST_F(CameraFlowTest, DrillingIsFilmedWithTheDrillShotThenTheFollowShot) {
    StartMain();
    ASSERT_TRUE(RunUntilPlaying());
    ASSERT_TRUE(RunUntil([] { return Count("FinishedIntroEvent") > 0; }));
    Player* player = m_world->FindObjectOfType<Player>();
    ASSERT_TRUE(RunUntil([player] { return player->CanMove(); }));
    Frames(5); // the tutorial's look at the first deposit ends with the follow shot
    std::vector<OilPipeExtension*> pipes;
    m_world->FindObjectsOfType(pipes);
    OilPipeExtension* deposit = nullptr;
    for (OilPipeExtension* pipe : pipes) {
        if (!deposit && pipe->TryInteract(player)) {
            deposit = pipe;
        }
    }
    ASSERT_NE(deposit, nullptr) << "no deposit of the first stage could be drilled";
    Frames(1);
    EXPECT_TRUE(Filming(*m_world, "DrillShot"));
    ASSERT_TRUE(RunUntil([player] { return !player->IsDrilling(); }));
    EXPECT_TRUE(Filming(*m_world, "FollowShot"));
}

// A stage that frames the rig's shots for its own site moves them there while it stands and puts them
// back when it goes.
TEST_F(CameraFlowTest, AStagesOwnFramingMovesTheShotsAndPutsThemBack) {
    using Type = CameraController::VirtualCameraType;
    auto overviewAt = [] {
        for (const CameraController::VirtualCameraData& data : Game().GetCameraController()->GetCameras()) {
            if (data.GetVirtualCameraType() == Type::OVERVIEW && data.GetVirtualCamera().GetCamera()) {
                return data.GetVirtualCamera().GetCamera()->GetTransform()->GetPosition();
            }
        }
        return engine::Vec3(-1000, -1000, -1000);
    };
    // Films from the stage's point while the framing stands; returns where the shot goes without it.
    auto framedThenPutBack = [&](const char* stage) {
        Frames(1);
        StageCameraShots* framing = m_world->FindObjectOfType<StageCameraShots>();
        EXPECT_NE(framing, nullptr) << stage << " frames its own site";
        if (!framing) {
            return engine::Vec3(-1000, -1000, -1000);
        }
        const engine::Transform* point = framing->PointFor(Type::OVERVIEW);
        EXPECT_NE(point, nullptr) << stage;
        const engine::Vec3 framed = point ? point->GetPosition() : engine::Vec3();
        EXPECT_LT(engine::Vec3::Distance(overviewAt(), framed), 1e-3f) << stage;
        engine::Destroy(framing->GetGameObject());
        Frames(1);
        const engine::Vec3 rig = overviewAt();
        EXPECT_GT(engine::Vec3::Distance(framed, rig), 1.0f) << stage << ": a framing that moves nothing";
        return rig;
    };
    StartMain(0, 0);
    ASSERT_TRUE(RunUntilGenerated());
    const engine::Vec3 rig = framedThenPutBack("the first stage");
    ASSERT_GT(rig.y, -1000.0f) << "the main scene has an overview shot";

    TearDown();
    SetUp();
    StartMain(3, 0);
    ASSERT_TRUE(RunUntilGenerated());
    EXPECT_LT(engine::Vec3::Distance(framedThenPutBack("the fourth level's first stage"), rig), 1e-3f)
        << "the shot is back where the rig had it";
}

} // namespace

WC_REGISTER_COMPONENT(FocusingTutorial);
