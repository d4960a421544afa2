// The camera rig lives in the main scene while every stage brings its own player: the shots that film
// the worker must take each new player, whether it walks its intro or starts where it left off.
#include "game/core/FlowFixture.h"

#include "game/core/camera/VirtualCamera.h"

namespace {

engine::Transform* FollowTargetOf(engine::World& world, const char* shot) {
    engine::GameObject* go = world.Find(shot);
    auto* camera = go ? go->GetComponent<VirtualCamera>() : nullptr;
    return camera ? camera->GetFollowTarget() : nullptr;
}

TEST_F(FlowFixture, FollowShotsFilmEachStagesPlayer) {
    // The first stage walks its intro; the second of the same level starts without one.
    StartMain();
    for (int stage = 0; stage < 2; ++stage) {
        SCOPED_TRACE(stage);
        ASSERT_TRUE(RunUntil([] { return Count("GameStarted") > 0; }));
        ASSERT_TRUE(RunUntil([this] {
            Player* player = m_world->FindObjectOfType<Player>();
            return player && FollowTargetOf(*m_world, "FollowShot") == player->GetTransform();
        })) << "the follow shot does not film the stage's player";
        EXPECT_EQ(FollowTargetOf(*m_world, "DrillShot"), m_world->FindObjectOfType<Player>()->GetTransform());
        if (stage == 0) {
            ASSERT_TRUE(RunUntil([] { return Count("FinishedIntroEvent") > 0; })) << "the intro walk ends";
            GameplayEvents::ResetRaiseCounts();
            Game().StageComplete();
            Frames(2);
            ASSERT_TRUE(DevCommands::PressStageCompleteButton());
        }
    }
}

} // namespace
