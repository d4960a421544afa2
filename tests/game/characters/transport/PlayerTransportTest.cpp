/*
 * Puts the player on rides through reward events, lets time pass and checks its speed, its models
 * and when it is back on foot. Seconds only advances time, while Watch also records the animator
 * states in m_played, so checks on played states cover just the watched stretches. The waits are
 * sums measured against the ride's time in the settings, so changing one shifts the checks after
 * it.
 */
#include "game/vehicles/drops/DropsFixture.h"

#include "engine/physics/Rigidbody.h"
#include "game/characters/ConfigParams.h"
#include "game/characters/animation/CharacterAnimatorPlayer.h"
#include "game/characters/player/PlayerDrilling.h"
#include "game/characters/transport/PlayerTransport.h"
#include "game/util/animation/AnimatorHelper.h"

#include <set>

using namespace dropstest;
using Movement = GameEnums::CharacterMovementType;
using Block = Player::MoveBlock;

namespace {

class PlayerTransportTest : public DropsFixture {
protected:
    void SetUp() override {
        DropsFixture::SetUp();
        m_player = SpawnPlayer({0, 0, 0});
        m_transport = PlayerTransport::For(m_player);
        ASSERT_NE(m_transport, nullptr);
    }
    engine::GameObject* Model(const char* name) const {
        engine::Transform* t = m_player->GetTransform()->Find(std::string("Model/") + name);
        return t ? t->GetGameObject() : nullptr;
    }
    // Steps, noting every state the player's animator helper plays on its base layer.
    void Watch(float seconds) {
        auto* helper = m_player->GetCharacterAnimator()->GetAnimatorHelper();
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Step();
            // Getting on or off can be over before the wait ends, so the name is read after every
            // frame. The set keeps growing until a test clears it.
            m_played.insert(helper->GetCurrentStateName(0));
        }
    }
    float RunSpeed() {
        engine::Input::SetInjectedSteering({0, 1});
        Seconds(0.3f);
        // Measured while the steering is still on. Each call uses up 0.4 s of a running ride and
        // needs a player that is free to move.
        const float speed = m_player->GetRigidbody()->GetVelocity().Length();
        engine::Input::SetInjectedSteering({});
        Seconds(0.1f);
        return speed;
    }
    static float RideSeconds(bool segway) {
        const auto& r = Settings().gushwellSettings.mysteryBoxSettings.mysteryBoxRewardSettings;
        // The hoverboard's time comes from the skateboard setting; 30000 ms gives 30.
        return static_cast<float>((segway ? r.segwayTimeMS : r.skateboardTimeMS) / 1000);
    }

    Player* m_player = nullptr;
    PlayerTransport* m_transport = nullptr;
    std::set<std::string> m_played;
};

// On the hoverboard the player stands still while getting on and off, rides on its model faster than
// it walks, and is back on foot when the time is up.
TEST_F(PlayerTransportTest, ARideCarriesThePlayerFasterForItsTime) {
    const float walking = RunSpeed();
    EXPECT_NEAR(walking, ConfigParams::Instance().movementSpeed, 0.05f);

    GameplayEvents::SendMysteryBoxRewardObtainedEvent(MB::HOVERBOARD);
    EXPECT_TRUE(m_player->IsBlocked(Block::TRANSPORT));
    EXPECT_FALSE(m_transport->HasFinishedEquipAnimation());
    EXPECT_TRUE(Model("Hoverboard")->IsActiveSelf()) << "the board is there as the player steps on";
    Watch(0.7f);
    EXPECT_TRUE(m_played.count("HoverboardOn"));
    EXPECT_TRUE(m_player->CanMove());
    EXPECT_EQ(m_player->GetCharacterMovementType(), Movement::HOVERBOARD);
    EXPECT_GT(RunSpeed(), walking * 1.3f);

    // Getting on (0.7 s), RunSpeed (0.4 s) and this wait end 0.9 s short of the ride's time. The
    // 2.8 s watched next end 1.9 s past it, which leaves room for getting off.
    Seconds(RideSeconds(false) - 2);
    EXPECT_EQ(m_player->GetCharacterMovementType(), Movement::HOVERBOARD);
    Watch(2.8f);
    EXPECT_TRUE(m_played.count("HoverboardOff"));
    EXPECT_EQ(m_player->GetCharacterMovementType(), Movement::FOOT);
    EXPECT_FALSE(Model("Hoverboard")->IsActiveSelf());
    EXPECT_TRUE(m_player->CanMove());
    EXPECT_NEAR(RunSpeed(), walking, 0.05f);
}

// A segway won on a hoverboard takes over at once, with the segway's own time.
TEST_F(PlayerTransportTest, ASegwayWonOnAHoverboardTakesOverWithItsOwnTime) {
    GameplayEvents::SendMysteryBoxRewardObtainedEvent(MB::HOVERBOARD);
    // Leaves 3 s on the hoverboard's timer, which would cut the segway short if the switch did not
    // end it.
    Seconds(RideSeconds(false) - 3);
    GameplayEvents::SendMysteryBoxRewardObtainedEvent(MB::SEGWAY);
    Watch(1);
    EXPECT_TRUE(m_played.count("SegwayOn"));
    EXPECT_FALSE(m_played.count("HoverboardOff")) << "no getting off in between";
    EXPECT_EQ(m_player->GetCharacterMovementType(), Movement::SEGWAY);
    EXPECT_TRUE(Model("Segway")->IsActiveSelf());
    EXPECT_FALSE(Model("Hoverboard")->IsActiveSelf());
    // With the watched second this ends 1 s before the segway's time is up; the next wait ends 1 s
    // after.
    Seconds(RideSeconds(true) - 2);
    EXPECT_EQ(m_player->GetCharacterMovementType(), Movement::SEGWAY)
        << "the hoverboard's timer died with it";
    Seconds(2);
    EXPECT_EQ(m_player->GetCharacterMovementType(), Movement::FOOT);
}

// A ride whose time runs out under the level-up pop-up comes off when the pop-up closes.
TEST_F(PlayerTransportTest, ARideThatRunsOutUnderALevelUpPopUpComesOffAsItCloses) {
    GameplayEvents::SendMysteryBoxRewardObtainedEvent(MB::SEGWAY);
    Seconds(1);
    GameplayEvents::SendEnableLevelPopUpEvent(true);
    Seconds(RideSeconds(true) + 1);
    EXPECT_EQ(m_player->GetCharacterMovementType(), Movement::SEGWAY);
    // Shows that the time really is over and only the open pop-up keeps the segway on.
    EXPECT_FALSE(m_transport->IsTimerRunning());
    GameplayEvents::SendEnableLevelPopUpEvent(false);
    Watch(1);
    EXPECT_TRUE(m_played.count("SegwayOff"));
    EXPECT_EQ(m_player->GetCharacterMovementType(), Movement::FOOT);
    EXPECT_TRUE(m_player->CanMove());
}

// After the drill's spin the ride comes back while its time runs; a ride whose time ran out during
// the drilling leaves the player simply on foot.
TEST_F(PlayerTransportTest, DrillingDuringARideGivesItBackOnlyWhileItsTimeRuns) {
    engine::GameObject* deposit = engine::GameObject::Create("Deposit");
    deposit->GetTransform()->SetPosition({0, 0, 2});
    for (bool timeLeft : {true, false}) {
        SCOPED_TRACE(timeLeft ? "time left" : "time out");
        // With 1000 ms about 0.3 s are left after getting on, so the time runs out during the
        // drilling; 30000 ms outlasts it.
        UseSettings(
            timeLeft
                ? R"({"gushwellSettings": {"mysteryBoxSettings": {"mysteryBoxRewardSettings": {"skateboardTimeMS": 30000}}}})"
                : R"({"gushwellSettings": {"mysteryBoxSettings": {"mysteryBoxRewardSettings": {"skateboardTimeMS": 1000}}}})");
        GameplayEvents::SendMysteryBoxRewardObtainedEvent(MB::HOVERBOARD);
        Seconds(0.7f);
        ASSERT_TRUE(m_player->CanMove());
        // From here on a HoverboardOn can only be the ride put back on after the drill, and
        // nothing from the first pass counts in the second.
        m_played.clear();
        ASSERT_TRUE(PlayerDrilling::For(m_player)->StartDrilling(deposit->GetTransform(), {}, {}));
        for (int i = 0; i < 6 * 60 && m_player->IsDrilling(); ++i) {
            // One frame per turn keeps the recording going and ends it on the frame the drill
            // stops, after 6 s at most.
            Watch(1.0f / 60);
        }
        ASSERT_FALSE(m_player->IsDrilling());
        Watch(1);
        EXPECT_TRUE(m_player->CanMove());
        EXPECT_FALSE(m_played.count("HoverboardOff"));
        if (timeLeft) {
            EXPECT_TRUE(m_played.count("HoverboardOn"));
            EXPECT_EQ(m_player->GetCharacterMovementType(), Movement::HOVERBOARD);
            // The 30 s timer could still be running in the next pass, so it is stopped before the
            // ride is taken off by hand.
            m_transport->StopTimerRoutine();
            m_transport->RemoveTransport(Movement::HOVERBOARD, nullptr);
            Seconds(1);
        } else {
            EXPECT_EQ(m_player->GetCharacterMovementType(), Movement::FOOT);
            EXPECT_FALSE(Model("Hoverboard")->IsActiveSelf());
        }
        MoveTo(m_player, {0, 0, 0});
        Step(2);
    }
}

} // namespace
