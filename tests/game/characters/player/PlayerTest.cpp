/*
 * Drives a spawned player frame by frame and checks whether it may move, how input becomes
 * velocity, what the bag hands over and which animator states play. Input arrives either as
 * pointer events, which the joystick turns into a direction, or as injected steering that stays in
 * force until it is replaced. Simulated time passes through Step, 60 frames to a second, so the
 * frame counts are really durations. Several tests read a baseline first and compare with it
 * later, which makes the order of their steps matter.
 */
#include "game/resources/CarryFixture.h"
#include "game/resources/ResourceTestSupport.h"

#include "engine/anim/AnimationHash.h"
#include "engine/anim/AnimatorComponent.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/ConfigParams.h"
#include "game/characters/animation/CharacterAnimatorPlayer.h"
#include "game/characters/bag/CharacterBag.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInput.h"
#include "game/characters/player/VirtualJoystick.h"
#include "game/core/events/GameplayEvents.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/settings/GameSettings.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/purchasing/TextBubbleAnimator.h"
#include "game/resources/storage/StorageAreaInput.h"
#include "game/util/animation/AnimatorHelper.h"

using namespace carrytest;
using engine::Input;
using engine::Vec2;
using engine::Vec3;
using Block = Player::MoveBlock;

namespace {

class PlayerTest : public CarryFixture {
protected:
    void SetUp() override {
        CarryFixture::SetUp();
        // Input is static, so a finger or steering from the test before would carry over. The 540
        // px width is the base for the joystick's drag fractions.
        Input::Reset();
        Input::SetScreenSize({540, 960});
    }
    void TearDown() override {
        Input::Reset();
        CarryFixture::TearDown();
    }
    // Each frame begins a new input frame, as the input system does.
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The step comes first so that a pointer event sent just before the call still belongs
            // to the current input frame when the player reads it.
            Step();
            Input::BeginFrame();
        }
    }
};

TEST_F(PlayerTest, EveryBlockReasonHoldsUntilItsOwnSourceLetsGo) {
    Player* player = SpawnReturningPlayer();
    ASSERT_TRUE(player->CanMove());

    // Two focuses overlapping: the block lasts until the later one is over.
    GameplayEvents::SendFocusCameraTargetEvent(nullptr, 0.25f, 0.25f);
    // Each focus lasts 0.25 + 0.25 s, or 30 frames. The first runs from frame 0 to 30 and the
    // second from 15 to 45, so frame 35 lies between the two ends and frame 50 after both.
    Step(15);
    GameplayEvents::SendFocusCameraTargetEvent(nullptr, 0.25f, 0.25f);
    Step(20);
    EXPECT_FALSE(player->CanMove()) << "the first focus has ended, the second has not";
    Step(15);
    EXPECT_TRUE(player->CanMove());

    // The level-up pop-up closes while a ride is being put on: the ride still holds the player.
    GameplayEvents::SendEnableLevelPopUpEvent(true);
    player->SetCanMove(false, Block::TRANSPORT);
    // Two reasons are held at once, and closing the pop-up drops only its own. A single shared
    // flag would set the player free in the middle of mounting.
    GameplayEvents::SendEnableLevelPopUpEvent(false);
    EXPECT_FALSE(player->CanMove());
    EXPECT_TRUE(player->IsBlocked(Block::TRANSPORT));
    player->SetCanMove(true, Block::TRANSPORT);
    EXPECT_TRUE(player->CanMove());

    // Letting go of a reason that was never held does not bank a release for later.
    player->SetCanMove(true, Block::DRILLING);
    player->SetCanMove(false, Block::DRILLING);
    // If releases were counted, the early one would leave -1, this block would bring it to 0 and
    // the player could walk while drilling.
    EXPECT_FALSE(player->CanMove());
}

// The carry buff: the player grows (once, however many rewards come), waits for its transform,
// carries more for the buff's time, then shrinks back.
TEST_F(PlayerTest, CarryBuffGrowsThePlayerOnceAndEndsOnItsTimer) {
    Player* player = SpawnReturningPlayer();
    const Vec3 normal = player->GetTransform()->GetLocalScale();
    const int base = player->GetBag()->GetMaxBagSize();
    const auto& rewards =
        Corvane::GetGameSettings().gushwellSettings.mysteryBoxSettings.mysteryBoxRewardSettings;

    GameplayEvents::SendMysteryBoxRewardObtainedEvent(GameEnums::MysteryBoxType::CARRY);
    // No step in between: the block has to be there when the event returns, before a frame can
    // move the player.
    EXPECT_TRUE(player->IsBlocked(Block::HULK_BUFF));
    Step(20);
    GameplayEvents::SendMysteryBoxRewardObtainedEvent(GameEnums::MysteryBoxType::CARRY);
    Step(60);
    EXPECT_TRUE(player->CanMove()) << "free once the transform has played";
    EXPECT_EQ(player->GetBag()->GetMaxBagSize(), base + rewards.hulkCarryValue);
    // One growth gives 1.35 times the normal scale; a second on top would give 1.35 * 1.35 =
    // 1.8225.
    EXPECT_NEAR(player->GetTransform()->GetLocalScale().x, normal.x * 1.35f, 1e-3f) << "not multiplied twice";

    // The cast drops any part of a second, so 2500 ms would give 120 frames. The 60 extra frames
    // make up for that and leave time to shrink back.
    Step(static_cast<int>(rewards.hulkTimeMS / 1000) * 60 + 60);
    EXPECT_NEAR(player->GetTransform()->GetLocalScale().x, normal.x, 1e-3f);
    EXPECT_EQ(player->GetBag()->GetMaxBagSize(), base);
    EXPECT_TRUE(player->CanMove());
}

TEST_F(PlayerTest, JoystickIgnoresTinyDragsAndItsCentreFollowsAFarFinger) {
    Player* player = SpawnReturningPlayer();
    auto* joystick = player->GetComponent<TQGameplay::VirtualJoystick>();
    auto* input = player->GetComponent<PlayerInput>();

    Input::PointerDown(0, {100, 100});
    Frame();
    ASSERT_TRUE(joystick->IsPressed());
    Input::PointerMove(0, {110, 100}); // 10 px of 540: inside the dead zone
    Frame();
    EXPECT_FALSE(joystick->IsMoving());
    EXPECT_FLOAT_EQ(input->GetInput().x, 0);

    Input::PointerMove(0, {140, 100});
    Frame();
    EXPECT_TRUE(joystick->IsMoving());
    EXPECT_GT(input->GetInput().x, 0);
    Input::PointerMove(0, {105, 100}); // small again, but the stick is already moving
    Frame();
    // 5 px is less than the 10 px ignored earlier. The dead zone applies only to starting a
    // movement, so a finger passing near the centre does not stop the player.
    EXPECT_GT(input->GetInput().x, 0);

    Input::PointerMove(0, {400, 100});
    Frame();
    // The stick reaches 0.3 of the width, 162 px. The finger is 300 px from where it went down, so
    // the centre is pulled along to 400 - 162 = 238 and the finger sits at the rim.
    EXPECT_NEAR(joystick->GetCentre().x, 400 - 0.3f * 540, 1e-3f);
    EXPECT_FLOAT_EQ(input->GetInput().x, 1.0f) << "a full drag is full speed";

    Input::PointerUp(0, {400, 100});
    Frame();
    EXPECT_FALSE(joystick->IsPressed());
    EXPECT_FLOAT_EQ(input->GetInput().SqrLength(), 0);
}

TEST_F(PlayerTest, SteeringIsRelativeToTheCamera) {
    engine::GameObject* camera = engine::GameObject::Create("Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent("CameraComponent");
    // Looking down at the site, turned so that up the screen is world +X.
    camera->GetTransform()->SetEulerAngles({50, 90, 0});
    Player* player = SpawnReturningPlayer();

    Input::SetInjectedSteering({0, 1});
    Step(10);
    EXPECT_EQ(player->GetState(), Player::States::MOVEMENT);
    const Vec3 velocity = player->GetRigidbody()->GetVelocity();
    // The 90 degree yaw sends the stick's up to +X. The 50 degree pitch must not cost speed: a
    // forward vector merely flattened would leave cos 50, about 0.64, of it.
    EXPECT_NEAR(velocity.x, ConfigParams::Instance().movementSpeed, 1e-3f);
    EXPECT_NEAR(velocity.z, 0, 1e-3f);
    EXPECT_GT(player->GetTransform()->GetPosition().x, 0.5f);

    Input::SetInjectedSteering({});
    Step(3);
    EXPECT_EQ(player->GetState(), Player::States::IDLE);
    EXPECT_NEAR(player->GetRigidbody()->GetVelocity().SqrLength(), 0, 1e-6f);
}

TEST_F(PlayerTest, StandingInAnInputUnloadsAndWalkingOffStopsIt) {
    MakePool();
    engine::GameObject* go = engine::Instantiate("Prefabs/Storage/StorageInput");
    go->GetTransform()->SetPosition({0, 0, 0});
    auto* input = go->GetComponent<StorageAreaInput>();
    input->Config(MakeMachine("distiller_a"));
    Step();
    input->EnableTrigger();
    Player* player = SpawnReturningPlayer({0, 0, -6});
    CharacterBag* bag = player->GetBag();
    for (int i = 0; i < 6; ++i) {
        ASSERT_FALSE(bag->IsBagFull());
        bag->AddItem(MakeItem(RT::OIL_BARREL));
    }

    // Walk in and stop.
    Input::SetInjectedSteering({0, 1});
    // Ends on the frame the area is entered, or after two seconds, in which case the assertion
    // below reports that the player never got there.
    for (int i = 0; i < 120 && !player->GetInteractionArea(); ++i) {
        Step();
    }
    ASSERT_EQ(player->GetInteractionArea(), static_cast<IPlayerInteractionInterface*>(input));
    Input::SetInjectedSteering({});
    Step(12);
    const int unloaded = input->GetNumStoredResources(RT::OIL_BARREL);
    EXPECT_GE(unloaded, 1);
    EXPECT_TRUE(bag->IsDelivering());

    Input::SetInjectedSteering({1, 0});
    Step(2);
    EXPECT_FALSE(bag->IsDelivering()) << "moving stops the pass";
    // Read after the two frames in which a barrel may still have gone over, so the next half
    // second must leave the number unchanged.
    const int whenMoving = input->GetNumStoredResources(RT::OIL_BARREL);
    Step(30);
    EXPECT_EQ(input->GetNumStoredResources(RT::OIL_BARREL), whenMoving);
    // Cutting the pass short must neither lose nor double a barrel: with 2 in the input, 4 are
    // still in the bag.
    EXPECT_EQ(bag->GetTotalBagCount(RT::OIL_BARREL) + whenMoving, 6);
}

TEST_F(PlayerTest, EveryStateThePlayerAnimatorPlaysIsInItsController) {
    Player* player = SpawnReturningPlayer();
    CharacterAnimatorPlayer* animator = player->GetCharacterAnimator();
    ASSERT_NE(animator, nullptr);
    const engine::Animator& controller = animator->GetComponent<engine::AnimatorComponent>()->GetAnimator();
    using A = CharacterAnimatorPlayer;
    for (const char* state : {A::ANIM_IDLE1_LOOP,
                              A::ANIM_IDLE2_LOOP,
                              A::ANIM_RUN_LOOP,
                              A::ANIM_IDLE_PIPE_LOOP,
                              A::ANIM_RUN_PIPE_LOOP,
                              A::ANIM_SEGWAY_IDLE_LOOP,
                              A::ANIM_SEGWAY_IDLE_PIPE_LOOP,
                              A::ANIM_HOVERBOARD_IDLE_LOOP,
                              A::ANIM_HOVERBOARD_IDLE_PIPE_LOOP,
                              A::ANIM_ROLLERBLADES_IDLE_LOOP,
                              A::ANIM_ROLLERBLADES_RUN_LOOP,
                              A::ANIM_ROLLERBLADES_IDLE_PIPE_LOOP,
                              A::ANIM_ROLLERBLADES_RUN_PIPE_LOOP,
                              A::ANIM_SEGWAY_ON,
                              A::ANIM_SEGWAY_OFF,
                              A::ANIM_HOVERBOARD_ON,
                              A::ANIM_HOVERBOARD_OFF,
                              A::ANIM_ROLLERBLADES_ON,
                              A::ANIM_ROLLERBLADES_OFF,
                              A::ANIM_GETONDRILL,
                              A::ANIM_DRILLSPIN,
                              A::ANIM_TRUCKON,
                              A::ANIM_BUFF_TRANSFORM}) {
        // The lookup goes by hash, which says nothing in a failure message, so the name is printed
        // with it.
        EXPECT_TRUE(controller.HasState(0, engine::StringToHash(state))) << state;
    }
    for (const char* state : {A::ANIM_BUFF0_LAYER, A::ANIM_BUFF100_LAYER}) {
        EXPECT_TRUE(controller.HasState(A::BUFF_LAYER, engine::StringToHash(state))) << state;
    }
}

TEST_F(PlayerTest, IdleAndRunFollowWhatTheHandsHoldAndWhatTheFeetStandOn) {
    Player* player = SpawnReturningPlayer();
    CharacterAnimatorPlayer* animator = player->GetCharacterAnimator();
    const engine::Animator& runtime = animator->GetComponent<engine::AnimatorComponent>()->GetAnimator();
    using H = GameEnums::CharacterHoldingType;
    using M = GameEnums::CharacterMovementType;
    // One request to the animator and the state it must lead to. The names are written out rather
    // than taken from the animator's constants, so a changed constant shows up here.
    struct Case {
        bool run;
        H holding;
        M movement;
        const char* state;
    };
    const Case cases[] = {
        {true, H::NOTHING, M::FOOT, "Run-loop"},
        {true, H::EXTENSION, M::FOOT, "RunPipe-loop"},
        {false, H::EXTENSION, M::FOOT, "IdlePipe-loop"},
        {true, H::NOTHING, M::SEGWAY, "SegwayIdle-loop"}, // standing rides keep their idle pose
        {true, H::EXTENSION, M::HOVERBOARD, "HoverboardIdlePipe-loop"},
        {false, H::NOTHING, M::ROLLERBLADES, "RollerbladesIdle-loop"},
        {true, H::EXTENSION, M::ROLLERBLADES, "RollerbladesRunPipe-loop"},
    };
    for (const Case& c : cases) {
        if (c.run) {
            animator->PlayRun(c.holding, c.movement);
        } else {
            animator->PlayIdle(c.holding, c.movement);
        }
        const int wanted = engine::StringToHash(c.state);
        // No step has run since the call, so the new state may still be blending in. It is then
        // the next state while the old one is current, and either place counts.
        const bool playing = runtime.GetCurrentStateInfo(0).shortNameHash == wanted ||
                             runtime.GetNextStateInfo(0).shortNameHash == wanted;
        EXPECT_TRUE(playing) << c.state;
        Step(30);
    }
}

} // namespace

namespace {

// Walking into one item more than the bag holds: the bag bubble flashes its warning and hides again.
TEST_F(PlayerTest, AFullBagFlashesItsWarning) {
    Player* player = SpawnReturningPlayer({20, 0, 20});
    CharacterBag* bag = player->GetBag();
    auto* warning = player->GetGameObject()->GetComponentInChildren<TextBubbleAnimator>(true);
    ASSERT_NE(warning, nullptr) << "the player carries its bag bubble";
    auto* helper = warning->GetComponent<TQCore::AnimatorHelper>();
    // Leaves exactly one slot free: a bag for 10 gets i = 0 to 8, nine barrels.
    for (int i = 0; i + 1 < bag->GetMaxBagSize(); ++i) {
        ASSERT_FALSE(bag->IsBagFull());
        bag->AddItem(MakeItem(RT::OIL_BARREL));
    }
    Step(10);
    // A nearly full bag must be quiet; otherwise the later check could pass on a warning that was
    // already showing.
    EXPECT_NE(helper->GetCurrentStateName(), TextBubbleAnimator::ANIM_WARNING);
    MakeItem(RT::OIL_BARREL, {20, 0.45f, 20})->SetInteractable(true); // the last one, under its feet
    Step(10);
    ASSERT_TRUE(bag->IsBagFull());
    // The warning comes with the barrel that takes the last slot, not with one that is turned
    // away.
    EXPECT_EQ(helper->GetCurrentStateName(), TextBubbleAnimator::ANIM_WARNING);
    Step(240);
    EXPECT_EQ(helper->GetCurrentStateName(), TextBubbleAnimator::ANIM_HIDDEN);
}

} // namespace
