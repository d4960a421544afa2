#include "game/core/FlowFixture.h"

#include "engine/anim/AnimationSystem.h"

#include "game/characters/bag/CharacterBag.h"
#include "game/characters/transport/PlayerTransport.h"
#include "game/machines/MachineBase.h"
#include "game/persistence/settings/GameSettings.h"

#include <algorithm>

namespace {

using Movement = GameEnums::CharacterMovementType;
using MB = GameEnums::MysteryBoxType;

class TimedRewardsTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        // Clips play: the buff's transform and the ride's get-on end on their animations.
        m_world->AddSystem(&m_animation);
    }
    void TearDown() override {
        m_world->RemoveSystem(&m_animation);
        FlowFixture::TearDown();
    }
    Player* StagePlayer() const { return m_world->FindObjectOfType<Player>(); }
    float MachineBoost() const {
        std::vector<MachineBase*> machines;
        m_world->FindObjectsOfType(machines, true);
        float boost = 0;
        for (const MachineBase* m : machines) {
            boost += m->GetTemporaryProcessingSpeedReduction();
        }
        return boost;
    }
    engine::AnimationSystem m_animation;
};

// A ride, the machines' boost and the carry buff won on a stage end with it: their timers are
// dropped when it completes, so none of them ends (or gets undone) afterwards, and the next stage
// starts on foot, unboosted, with the usual bag.
TEST_F(TimedRewardsTest, RewardsWonOnAStageEndWithIt) {
    StartMain(1, 0);
    ASSERT_TRUE(RunUntilPlaying());
    Player* player = StagePlayer();
    ASSERT_NE(player, nullptr);
    // Boxes come well after the intro walk.
    ASSERT_TRUE(RunUntil([player] { return player->CanMove(); }));
    const int bag = player->GetBag()->GetMaxBagSize();
    // As boxes give them: one at a time.
    for (MB reward : {MB::CARRY, MB::PRODUCTION, MB::SEGWAY}) {
        GameplayEvents::SendMysteryBoxRewardObtainedEvent(reward);
        Frames(60);
    }
    ASSERT_EQ(player->GetCharacterMovementType(), Movement::SEGWAY);
    ASSERT_GT(player->GetBag()->GetMaxBagSize(), bag);
    ASSERT_GT(MachineBoost(), 0.0f);

    Game().StageComplete();
    ASSERT_EQ(Count("StageComplete"), 1u);
    const auto& rewards =
        Corvane::GetGameSettings().gushwellSettings.mysteryBoxSettings.mysteryBoxRewardSettings;
    const std::int64_t longest =
        std::max({rewards.segwayTimeMS, rewards.stationBoostTimeMS, rewards.hulkTimeMS});
    engine::Handle<Player> alive(player);
    Frames(static_cast<int>(longest / 1000 + 5) * 60);
    ASSERT_TRUE(alive) << "the stage-complete screen waits for its button";
    EXPECT_EQ(player->GetCharacterMovementType(), Movement::SEGWAY) << "no getting off after the stage";
    EXPECT_GT(player->GetBag()->GetMaxBagSize(), bag) << "the buff's end never ran";
    EXPECT_GT(MachineBoost(), 0.0f) << "nor the boost's";

    Game().Restart();
    ASSERT_TRUE(RunUntil([this] { return Loaded("Snow_Stage2") && !Loaded("Snow_Stage1"); }));
    ASSERT_TRUE(RunUntilPlaying());
    Player* next = StagePlayer();
    ASSERT_NE(next, nullptr);
    Frames(60);
    EXPECT_EQ(next->GetCharacterMovementType(), Movement::FOOT);
    EXPECT_EQ(next->GetBag()->GetMaxBagSize(), bag);
    EXPECT_EQ(MachineBoost(), 0.0f);
    EXPECT_TRUE(next->CanMove());
}

} // namespace
