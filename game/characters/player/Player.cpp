/*
 * Runs the player through the START, INTRO, IDLE and MOVEMENT states, fed by input, trigger
 * contacts and game events. Awake builds the state machine and subscribes; Start registers the
 * state handlers before it enters START. Frame updates turn the model and try interactions, while
 * fixed updates set the body's velocity. Movement is gated by counters kept per reason, so the
 * game start, a camera focus, a pop-up and the buff can each block it without undoing one another.
 * The current interaction area is stored with a handle on its owner, so a destroyed area reads as
 * none.
 */
#include "game/characters/player/Player.h"

#include "game/characters/player/PlayerDrilling.h"
#include "game/machines/MachineBase.h"
#include "game/machines/extensions/MachineExtensionBase.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/ConfigParams.h"
#include "game/characters/IPlayerInteractionInterface.h"
#include "game/characters/animation/CharacterAnimatorPlayer.h"
#include "game/characters/bag/CharacterBag.h"
#include "game/characters/player/PlayerInput.h"
#include "game/characters/player/PlayerStartHooks.h"
#include "game/characters/player/TQInput.h"
#include "game/characters/transport/PlayerTransport.h"
#include "game/core/TimeController.h"
#include "game/core/data/GameTagsLayers.h"
#include "game/core/events/GameplayEvents.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/settings/GameSettings.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/resources/ParticlePlayback.h"
#include "game/services/Trellis.h"
#include "game/util/tweens/RoutineUtils.h"

#include <cmath>

WC_REGISTER_COMPONENT(Player);

using engine::Vec3;
using GE = GameplayEvents;

namespace {
// The interaction contract on the collider's object or one of its parents.
IPlayerInteractionInterface* FindInteraction(engine::Collider* other) {
    static const int interactableLayer = engine::Layers::NameToLayer(GameTagsLayers::LAYER_INTERACTION);
    if (!other || other->GetGameObject()->GetLayer() != interactableLayer) {
        return nullptr;
    }
    // The layer is tested on the collider's own object only, so the parent that holds the
    // component may be on any layer. The nearest match wins.
    for (engine::Transform* t = other->GetTransform(); t; t = t->GetParent()) {
        for (const auto& c : t->GetGameObject()->GetComponentList()) {
            if (auto* area = dynamic_cast<IPlayerInteractionInterface*>(c.get())) {
                return area;
            }
        }
    }
    return nullptr;
}
} // namespace

Player::Player() = default;
Player::~Player() = default;

void Player::Fields(engine::FieldSet& f) {
    CharacterBase::Fields(f);
    f.Field("m_introInitPoint", m_introInitPoint);
    f.Field("m_introTimer", m_introTimer);
    f.Field("m_despawnParticle", m_despawnParticle);
    f.Field("m_upgradeParticle", m_upgradeParticle);
    f.Field("m_extensionPoint", m_extensionPoint);
    f.Field("m_extensionOil", m_extensionOil);
    f.Field("m_extensionElectric", m_extensionElectric);
    f.Field("m_extensionPump", m_extensionPump);
    f.Field("m_scaleMulti", m_scaleMulti);
}

// The level number is part of the key, so each level remembers its own intro.
std::string Player::IntroSubKey(int level) {
    return std::string(SaveKeys::SUB_INTRO_COMPLETED) + std::to_string(level);
}

void Player::Awake() {
    CharacterBase::Awake();
    m_stateMachine = std::make_unique<TQGameplay::StateMachine>(States::COUNT);
    m_input = GetComponent<PlayerInput>();
    m_transport = GetComponent<PlayerTransport>();
    // Taken before any buff can change the scale; both the growth and the return of the buff are
    // measured from it.
    m_normalScale = GetTransform()->GetLocalScale();
    m_moveBlocks.fill(0);
    // Movement starts blocked. StartGame lifts this when the intro was already seen, otherwise
    // IntroOnExit does.
    m_moveBlocks[static_cast<int>(MoveBlock::GAME_NOT_STARTED)] = 1;
    GE::SubscribeVehicleFullEvent(GE::BasicDelegate::Bind(this, &Player::GameplayEvents_VehicleFullEvent));
    GE::SubscribeFocusCameraTargetEvent(
        GE::TransformFloatDelegate::Bind(this, &Player::GameplayEvents_FocusCameraTargetEvent));
    GE::SubscribeIntroEvent(GE::BasicDelegate::Bind(this, &Player::GameplayEvents_IntroEvent));
    GE::SubscribeLevelUpUpgradePurchasedEvent(
        GE::LevelUpUpgradePurchased::Bind(this, &Player::GameplayEvents_LevelUpUpgradePurchasedEvent));
    GE::SubscribeEnableLevelPopUpEvent(
        GE::BoolDelegate::Bind(this, &Player::GameplayEvents_EnableLevelPopUpEvent));
    GE::SubscribeMysteryBoxRewardObtainedEvent(
        GE::MysteryBoxDelegate::Bind(this, &Player::GameplayEvents_MysteryBoxRewardObtainedEvent));
}

void Player::OnDestroy() {
    GE::UnsubscribeVehicleFullEvent(GE::BasicDelegate::Bind(this, &Player::GameplayEvents_VehicleFullEvent));
    GE::UnsubscribeFocusCameraTargetEvent(
        GE::TransformFloatDelegate::Bind(this, &Player::GameplayEvents_FocusCameraTargetEvent));
    GE::UnsubscribeIntroEvent(GE::BasicDelegate::Bind(this, &Player::GameplayEvents_IntroEvent));
    GE::UnsubscribeLevelUpUpgradePurchasedEvent(
        GE::LevelUpUpgradePurchased::Bind(this, &Player::GameplayEvents_LevelUpUpgradePurchasedEvent));
    GE::UnsubscribeEnableLevelPopUpEvent(
        GE::BoolDelegate::Bind(this, &Player::GameplayEvents_EnableLevelPopUpEvent));
    GE::UnsubscribeMysteryBoxRewardObtainedEvent(
        GE::MysteryBoxDelegate::Bind(this, &Player::GameplayEvents_MysteryBoxRewardObtainedEvent));
}

void Player::Start() {
    RegisterStates();
    m_additionalSpeed = Corvane::GetFloat(SaveKeys::PLAYER_ADDITIONAL_SPEED, 0);
    // A stored bonus that is negative or not a finite number is dropped, since it would go
    // straight into the velocity.
    if (!std::isfinite(m_additionalSpeed) || m_additionalSpeed < 0) {
        m_additionalSpeed = 0;
    }
    m_mainCamera = PlayerStartHooks::FindMainCamera();
    m_stateMachine->SetState(States::START);
}

void Player::RegisterStates() {
    m_stateMachine->RegisterState(
        States::START, [this] { StartOnEnter(); }, [this] { StartOnUpdate(); });
    m_stateMachine->RegisterState(
        States::INTRO, [this] { IntroOnEnter(); }, {}, [this] { IntroOnExit(); });
    m_stateMachine->RegisterState(
        States::IDLE, [this] { IdleOnEnter(); }, [this] { IdleOnUpdate(); });
    m_stateMachine->RegisterState(
        States::MOVEMENT, [this] { MovementOnEnter(); }, [this] { MovementOnUpdate(); }, {},
        [this] { MovementOnFixedUpdate(); });
}

void Player::Update() {
    // Drops the raw pointer once its owner is gone, before any state handler runs.
    if (m_interactionArea && !m_interactionAreaOwner.GetObject()) {
        m_interactionArea = nullptr;
    }
    m_stateMachine->Update(engine::Time::DeltaTime());
}

void Player::FixedUpdate() {
    m_stateMachine->FixedUpdate(engine::Time::DeltaTime());
}

// All reasons must be at zero. If a pop-up closes during a camera focus, the focus count is still
// 1 and the player stays put.
bool Player::CanMove() const {
    for (int count : m_moveBlocks) {
        if (count > 0) {
            return false;
        }
    }
    return true;
}

void Player::SetCanMove(bool canMove, MoveBlock reason) {
    int& count = m_moveBlocks[static_cast<int>(reason)];
    // Blocks of the same reason nest: two camera focuses raise the count to 2, and it takes two
    // releases to clear. A surplus release stops at 0, so it cannot cancel a later block.
    count = canMove ? std::max(0, count - 1) : count + 1;
}

bool Player::IsInputInUse() const {
    const PlayerInput* input = m_input.Get();
    return input && input->IsInUse();
}

void Player::SetKinematic(bool kinematic) {
    if (engine::Rigidbody* body = m_rigidbody.Get()) {
        body->SetKinematic(kinematic);
    }
}

void Player::PlayIdleAnimation() {
    // Replacing "Buff_transform" on its layer would drop the callback that lets the player move again.
    if (m_hulkTransforming) {
        return;
    }
    if (CharacterAnimator* animator = m_characterAnimator.Get()) {
        animator->PlayIdle(m_holdingType, m_movementType);
    }
}

// START

void Player::StartOnEnter() {
    CharacterBase::StartOnEnter();
    m_movementType = GameEnums::CharacterMovementType::FOOT;
    m_introExecuted = Corvane::GetBool(SaveKeys::BOOL_VALUE, false, IntroSubKey(Trellis::CurrentLevel()));
    // With the intro already seen, the player is put at the point where it would end. Otherwise
    // the body becomes kinematic, because the intro moves the transform directly; IntroOnExit
    // reverts that.
    if (m_introExecuted) {
        if (engine::Transform* point = m_introInitPoint.Get()) {
            GetTransform()->SetPosition(point->GetPosition());
        }
    } else {
        SetKinematic(true);
    }
    TogglePipelineHolder();
}

void Player::StartOnUpdate() {
    // A press runs the check only while no connection is confirmed and no earlier check is still
    // waiting for its callback.
    if (!m_hasConnection && !m_forceConnectionPopupShowing && TQCore::TQInput::GetMouseButtonDown(0)) {
        CheckCanStartGame();
    }
}

// Starts the game or waits. On a refusal the callback clears the waiting flag and runs this check
// again, as often as needed. It holds a handle because the player may be destroyed in the
// meantime.
void Player::CheckCanStartGame() {
    engine::Handle<Player> self(this);
    const bool canPlay = Corvane::CheckCanPlay([self] {
        if (Player* player = self.Get()) {
            player->m_forceConnectionPopupShowing = false;
            player->CheckCanStartGame();
        }
    });
    if (canPlay) {
        StartGame();
    } else {
        m_hasConnection = false;
        m_forceConnectionPopupShowing = true;
    }
}

// With the intro seen, control and the start event come at once. Otherwise INTRO runs first, and
// the start event waits until the player has moved for a while.
void Player::StartGame() {
    m_hasConnection = true;
    PlayerStartHooks::StartGame();
    if (m_introExecuted) {
        SetKinematic(false);
        SetCanMove(true, MoveBlock::GAME_NOT_STARTED);
        m_stateMachine->SetState(States::IDLE);
        // Set here so that MovementOnFixedUpdate does not send the start event a second time.
        m_gameOfficiallyStarted = true;
        PlayerStartHooks::FollowPlayer(GetTransform());
        PlayerStartHooks::SendStartGameEvent();
    } else {
        m_stateMachine->SetState(States::INTRO);
    }
}

// INTRO

void Player::IntroOnEnter() {
    m_intoFinished = false;
    // Resets what MovementOnFixedUpdate uses to time the start event after the intro.
    m_gameOfficiallyStarted = false;
    m_gameStartMovementTimer = 0;
    if (CharacterAnimator* animator = m_characterAnimator.Get()) {
        animator->PlayRun(m_holdingType, m_movementType);
    }
    TogglePipelineHolder();
    PlayerStartHooks::FollowPlayer(GetTransform());
    engine::Transform* t = GetTransform();
    // Without an intro point the target is the player's own position, and the move's callback
    // still leads on to IDLE.
    const Vec3 target = m_introInitPoint ? m_introInitPoint->GetPosition() : t->GetPosition();
    engine::Handle<Player> self(this);
    StartRoutine(TQCore::RoutineUtils::MoveTo(t, t->GetPosition(), target, m_introTimer,
                                              TQCore::TQEase::Type::LINEAR, {}, [self] {
                                                  if (Player* player = self.Get()) {
                                                      // Lets MovementOnFixedUpdate begin counting movement
                                                      // time; the state change after it triggers
                                                      // IntroOnExit.
                                                      player->m_intoFinished = true;
                                                      player->m_stateMachine->SetState(States::IDLE);
                                                  }
                                              }));
}

// Undoes the kinematic body from StartOnEnter and the block from Awake. The intro is recorded as
// seen only here, so quitting halfway plays it again next time.
void Player::IntroOnExit() {
    SetKinematic(false);
    SetCanMove(true, MoveBlock::GAME_NOT_STARTED);
    Corvane::SetBool(SaveKeys::BOOL_VALUE, true, IntroSubKey(Trellis::CurrentLevel()));
    GE::SendFinishedIntroEvent();
}

// IDLE

void Player::IdleOnEnter() {
    CharacterBase::IdleOnEnter();
    if (PlayerStartHooks::IsEquipFinished(this)) {
        PlayIdleAnimation();
    }
    // Tries the area at once on coming to a stop; IdleOnUpdate repeats the attempt on later
    // frames.
    if (IPlayerInteractionInterface* area = GetInteractionArea()) {
        area->TryInteract(this);
    }
}

void Player::IdleOnUpdate() {
    // Input goes first: on the frame that starts movement, the area is not tried.
    if (IsInputInUse() && CanMove()) {
        m_stateMachine->SetState(States::MOVEMENT);
    } else if (IPlayerInteractionInterface* area = GetInteractionArea()) {
        area->TryInteract(this);
    }
}

// MOVEMENT

void Player::MovementOnEnter() {
    if (!m_hulkTransforming) {
        CharacterBase::MovementOnEnter();
    }
    TogglePipelineHolder();
    // Setting off inside an area ends the running delivery pass. Areas that allow interaction on
    // the move are tried again from MovementOnUpdate.
    if (GetInteractionArea()) {
        if (CharacterBag* bag = m_bag.Get()) {
            bag->StopDeliver();
        }
    }
}

void Player::MovementOnUpdate() {
    // Losing either the input or the permission to move leads back to IDLE, so a block raised in
    // mid-stride also ends the movement state.
    if (IsInputInUse() && CanMove()) {
        TurnModel();
        IPlayerInteractionInterface* area = GetInteractionArea();
        if (area && area->CanInteractWhenMoving()) {
            area->TryInteract(this);
        }
    } else {
        m_stateMachine->SetState(States::IDLE);
    }
}

void Player::MovementOnFixedUpdate() {
    if (!CanMove()) {
        return;
    }
    ApplyMovement();
    // After an intro, the start event waits until movement time adds up to
    // MIN_MOVE_TIME_BEFORE_GAME_START. Only fixed steps in this state with movement allowed count,
    // and a stop in between does not reset the sum. The flag is set before sending, so the event
    // goes out once per intro.
    if (m_intoFinished && !m_gameOfficiallyStarted) {
        m_gameStartMovementTimer += engine::Time::FixedDeltaTime();
        if (m_gameStartMovementTimer >= MIN_MOVE_TIME_BEFORE_GAME_START) {
            m_gameOfficiallyStarted = true;
            PlayerStartHooks::SendStartGameEvent();
        }
    }
}

// Turns the input into a velocity along the camera's ground directions, so that pushing up moves
// the player away from the camera however it is turned.
void Player::ApplyMovement() {
    engine::Rigidbody* body = m_rigidbody.Get();
    const PlayerInput* inputComponent = m_input.Get();
    if (!body || !inputComponent) {
        return;
    }
    const Vec3 input = inputComponent->GetInput();
    Vec3 right = Vec3::Right();
    Vec3 forward = Vec3::Forward();
    if (engine::Transform* camera = m_mainCamera.Get()) {
        right = camera->Right();
        forward = camera->Forward();
        right.y = 0;
        forward.y = 0;
        // Flattening shortens a tilted vector: a camera pitched down by 60 degrees leaves a
        // forward of length 0.5, which would halve the speed in that direction. Normalizing
        // restores it. A vector with nothing left after flattening cannot be normalized, so the
        // world axis replaces it.
        right = right.SqrLength() > 0 ? right.Normalized() : Vec3::Right();
        forward = forward.SqrLength() > 0 ? forward.Normalized() : Vec3::Forward();
    }
    float speed = ConfigParams::Instance().movementSpeed + m_additionalSpeed;
    // A ride carries the player faster than its feet.
    if (const PlayerTransport* transport = m_transport.Get()) {
        // Multiplies the bonus as well: a base of 5 plus 1 bought, on a ride with factor 1.5,
        // gives 9.
        speed *= transport->GetSpeedMultiplier();
    }
    // The input is not normalized here, so an input of half length gives half the speed.
    const Vec3 velocity = right * (input.x * speed) + forward * (input.z * speed);
    // The plane carries no height; the body stays on the ground by construction.
    body->SetVelocity(Vec3(velocity.x, 0, velocity.z));
}

// Faces the model along the body's actual velocity, not the input, turning by a limited angle each
// frame.
void Player::TurnModel() {
    engine::Transform* model = Model();
    engine::Rigidbody* body = m_rigidbody.Get();
    if (!model || !body) {
        return;
    }
    Vec3 velocity = body->GetVelocity();
    velocity.y = 0;
    // Too small a velocity has no usable direction, so the model keeps its facing. The limit is on
    // the squared length and matches a speed of 0.0001.
    if (velocity.SqrLength() < 1e-8f) {
        return;
    }
    const engine::Quat look = engine::Quat::LookRotation(velocity.Normalized());
    // The speed is in degrees per second, so 360 over a frame of 0.02 seconds allows 7.2 degrees.
    const float maxDegrees = ConfigParams::Instance().rotationSpeed * engine::Time::DeltaTime();
    model->SetRotation(engine::Quat::RotateTowards(model->GetRotation(), look, maxDegrees));
}

// Interaction areas and extensions

IPlayerInteractionInterface* Player::GetInteractionArea() const {
    return m_interactionAreaOwner.GetObject() ? m_interactionArea : nullptr;
}

// Keeps pointer and handle in step. A null area empties both, which is how ClearInteractionArea
// works.
void Player::SetInteractionArea(IPlayerInteractionInterface* area) {
    m_interactionArea = area;
    m_interactionAreaOwner = engine::HandleBase(dynamic_cast<const engine::Object*>(area));
}

void Player::ClearInteractionArea() {
    SetInteractionArea(nullptr);
}

void Player::OnCharacterTriggerEnter(engine::Collider* other) {
    CharacterBase::OnCharacterTriggerEnter(other);
    TryGrabOrPlugExtension(other);
    if (IPlayerInteractionInterface* area = FindInteraction(other)) {
        area->OnPlayerEnter(this);
        SetInteractionArea(area);
    }
}

void Player::OnTriggerStay(engine::Collider* other) {
    CharacterBase::OnTriggerStay(other);
    IPlayerInteractionInterface* area = FindInteraction(other);
    // Standing in an area that is not the current one makes it current. This covers overlapping
    // areas, where leaving one clears the record although the player still stands in the other.
    if (!area || area == GetInteractionArea()) {
        return;
    }
    if (IPlayerInteractionInterface* old = GetInteractionArea()) {
        old->OnPlayerExit();
    }
    area->OnPlayerEnter(this);
    SetInteractionArea(area);
}

void Player::OnTriggerExit(engine::Collider* other) {
    if (!FindInteraction(other)) {
        return;
    }
    // Ends the current area whichever interaction collider was left. If the player is still inside
    // another, OnTriggerStay enters that one again.
    if (IPlayerInteractionInterface* area = GetInteractionArea()) {
        area->OnPlayerExit();
    }
    ClearInteractionArea();
}

CharacterAnimatorPlayer* Player::GetCharacterAnimator() const {
    // Gives null also when the animator is of another kind, a case StartHulkBuff depends on.
    return dynamic_cast<CharacterAnimatorPlayer*>(m_characterAnimator.Get());
}

void Player::TogglePipelineHolder() {
    // Empty hands hide all three holders. The branch further down only shows one and hides none,
    // so it relies on this pass having run before a new extension is taken.
    if (m_holdingType == GameEnums::CharacterHoldingType::NOTHING) {
        for (engine::GameObject* holder :
             {m_extensionOil.Get(), m_extensionElectric.Get(), m_extensionPump.Get()}) {
            if (holder) {
                holder->SetActive(false);
            }
        }
        return;
    }
    engine::GameObject* shown = nullptr;
    switch (m_heldExtensionType) {
    case GameEnums::ExtensionType::OIL_PUMP:
        shown = m_extensionOil.Get();
        break;
    case GameEnums::ExtensionType::WIND_MILL:
        shown = m_extensionElectric.Get();
        break;
    case GameEnums::ExtensionType::CENTRIFUGAL_PUMP:
        shown = m_extensionPump.Get();
        break;
    default:
        break;
    }
    if (shown) {
        shown->SetActive(true);
    }
}

// Events

void Player::GameplayEvents_VehicleFullEvent() {
    if (engine::GameObject* effect = m_despawnParticle.Get()) {
        // Outlives the player; it goes once it has played.
        effect->GetTransform()->SetParent(nullptr, true);
        ParticlePlayback::PlayWithChildren(effect);
        ParticlePlayback::DestroyWhenFinished(effect);
    }
    // The bag stops itself on the same event. Whichever runs second finds no routine and does
    // nothing, so the order of the two subscribers does not matter.
    if (CharacterBag* bag = m_bag.Get()) {
        bag->StopDeliver();
    }
    engine::Destroy(GetGameObject());
}

void Player::GameplayEvents_FocusCameraTargetEvent(engine::Transform* /*trans*/, float delayBeforeMove,
                                                   float delayAfterMove) {
    SetCanMove(false, MoveBlock::CAMERA_FOCUS);
    // The block covers both delays: 1.5 seconds before and 2 after hold the player for 3.5.
    float seconds = delayBeforeMove + delayAfterMove;
    // An unusable duration becomes 0 so that the block raised above is still released.
    if (!std::isfinite(seconds) || seconds < 0) {
        seconds = 0;
    }
    StartRoutine(ReleaseAfter(seconds, MoveBlock::CAMERA_FOCUS));
}

engine::Routine Player::ReleaseAfter(float seconds, MoveBlock reason) {
    co_await engine::WaitSeconds{seconds};
    SetCanMove(true, reason);
}

void Player::GameplayEvents_IntroEvent() {
    // A second way into the start check, beside the press handled in StartOnUpdate.
    CheckCanStartGame();
}

void Player::GameplayEvents_LevelUpUpgradePurchasedEvent(GameEnums::LevelUpPurchaseType purchaseType,
                                                         float value) {
    if (purchaseType != GameEnums::LevelUpPurchaseType::SPEED || !std::isfinite(value)) {
        return;
    }
    // The running total is saved, not the single purchase, and Start reads it back: two purchases
    // of 0.5 store 1.0.
    m_additionalSpeed += value;
    Corvane::SetFloat(SaveKeys::PLAYER_ADDITIONAL_SPEED, m_additionalSpeed);
}

void Player::GameplayEvents_EnableLevelPopUpEvent(bool enable) {
    if (enable) {
        SetCanMove(false, MoveBlock::LEVEL_POPUP);
        return;
    }
    // A ride being put on or off holds its own reason, so this only lifts the pop-up's.
    SetCanMove(true, MoveBlock::LEVEL_POPUP);
    ParticlePlayback::PlayWithChildren(m_upgradeParticle.Get());
}

void Player::GameplayEvents_MysteryBoxRewardObtainedEvent(GameEnums::MysteryBoxType type) {
    if (type == GameEnums::MysteryBoxType::CARRY) {
        StartHulkBuff();
    }
}

void Player::StartHulkBuff() {
    CharacterAnimatorPlayer* animator = GetCharacterAnimator();
    // Checked first: without the buff's animations nothing would ever lift the block.
    if (!animator) {
        return;
    }
    // Each start takes a new number, and its callbacks carry it along. Those of an earlier start
    // no longer match and return without effect.
    const unsigned generation = ++m_hulkGeneration;
    // The block is raised once even if a second reward comes during the transformation. The first
    // callback is then outdated and releases nothing; only the second one does, so a single
    // release matches a single block.
    if (!m_hulkTransforming) {
        SetCanMove(false, MoveBlock::HULK_BUFF);
    }
    m_hulkTransforming = true;
    m_hulkActive = true;
    engine::Transform* t = GetTransform();
    // A second reward during the buff aims at the same size, never multi squared.
    StartRoutine(TQCore::RoutineUtils::ScaleTo(t, t->GetLocalScale(), m_normalScale * m_scaleMulti,
                                               HULK_TRANSFORM_TIME, TQCore::TQEase::Type::OUT_BOUNCE));
    if (CharacterBag* bag = m_bag.Get()) {
        // Shrinks the bag by the inverse so that carried items keep their size under a grown
        // player: a factor of 1.5 gives the bag about 0.667, and the product is 1. A factor of 0
        // has no inverse, so 1 is used.
        const float inverse = m_scaleMulti != 0 ? 1.0f / m_scaleMulti : 1.0f;
        StartRoutine(TQCore::RoutineUtils::ScaleTo(bag->GetTransform(), bag->GetTransform()->GetLocalScale(),
                                                   Vec3::One() * inverse, HULK_TRANSFORM_TIME,
                                                   TQCore::TQEase::Type::OUT_BOUNCE));
    }
    engine::Handle<Player> self(this);
    animator->ToggleBuffMode(true, [self, generation] {
        Player* player = self.Get();
        if (!player || generation != player->m_hulkGeneration) {
            return;
        }
        // Cleared when the transformation ends, which lets PlayIdleAnimation work again. The
        // larger bag and the buff's timer also begin only now, so the transformation does not eat
        // into the buff's time.
        player->m_hulkTransforming = false;
        player->SetCanMove(true, MoveBlock::HULK_BUFF);
        const auto& rewards =
            Corvane::GetGameSettings().gushwellSettings.mysteryBoxSettings.mysteryBoxRewardSettings;
        if (CharacterBag* bag = player->m_bag.Get()) {
            // Sets the extra instead of adding to it, so a repeated reward does not stack
            // capacity.
            bag->SetTempBagSlotSize(rewards.hulkCarryValue);
        }
        auto finished = [self, generation] {
            if (Player* p = self.Get()) {
                p->EndHulkBuff(generation);
            }
        };
        if (TimeController* timer = engine::World::Current().FindObjectOfType<TimeController>()) {
            timer->StartTimer(rewards.hulkTimeMS, finished);
        } else {
            // Without a TimeController a plain delay takes over. It counts in seconds, so 8000
            // milliseconds become 8.
            player->StartRoutine(
                TQCore::RoutineUtils::Delay(static_cast<float>(rewards.hulkTimeMS / 1000), finished));
        }
    });
}

void Player::EndHulkBuff(unsigned generation) {
    // A later reward restarted the buff; its own timer ends it.
    if (generation != m_hulkGeneration || !m_hulkActive) {
        return;
    }
    m_hulkActive = false;
    engine::Transform* t = GetTransform();
    StartRoutine(TQCore::RoutineUtils::ScaleTo(t, t->GetLocalScale(), m_normalScale, HULK_TRANSFORM_TIME));
    if (CharacterBag* bag = m_bag.Get()) {
        StartRoutine(TQCore::RoutineUtils::ScaleTo(bag->GetTransform(), bag->GetTransform()->GetLocalScale(),
                                                   Vec3::One(), HULK_TRANSFORM_TIME));
        // Items in the extra slots stay carried and can still be delivered; the bag takes no new
        // ones while its normal slots are full.
        bag->SetTempBagSlotSize(0);
    }
    if (CharacterAnimatorPlayer* animator = GetCharacterAnimator()) {
        animator->ToggleBuffMode(false, nullptr);
    }
}

// One contact can either pick up an extension with empty hands or plug in the one being held. The
// holding type decides which, so the two cannot both happen in a single call.
void Player::TryGrabOrPlugExtension(engine::Collider* other) {
    engine::GameObject* go = other ? other->GetGameObject() : nullptr;
    if (!go) {
        return;
    }
    static const int PIPELINE = engine::Layers::NameToLayer(GameTagsLayers::LAYER_PIPELINE);
    static const int CONNECTOR = engine::Layers::NameToLayer(GameTagsLayers::LAYER_CONNECTOR);
    if (go->GetLayer() == PIPELINE && m_holdingType == GameEnums::CharacterHoldingType::NOTHING) {
        auto* extension = go->GetComponentInParent<MachineExtensionBase>();
        // An extension already connected to a machine cannot be picked up again.
        if (!extension || extension->IsConnected()) {
            return;
        }
        // The state changes only after a successful grab. The type and holding fields are set
        // before the two calls at the end, because those read them.
        if (extension->Grab(m_extensionPoint.Get(), {})) {
            m_holdingType = GameEnums::CharacterHoldingType::EXTENSION;
            m_heldExtensionType = extension->GetExtensionType();
            m_currentHeldExtension = extension;
            ReplayHoldingAnimation();
            TogglePipelineHolder();
        }
        return;
    }
    if (go->GetLayer() == CONNECTOR && m_holdingType == GameEnums::CharacterHoldingType::EXTENSION) {
        MachineExtensionBase* held = m_currentHeldExtension.Get();
        auto* machine = go->GetComponentInParent<MachineBase>();
        engine::Vec3 connectedPos;
        // A refused connection leaves the extension in the player's hands, and the next contact
        // with a connector tries again.
        if (held && machine && machine->TryConnectExtension(held, connectedPos, -1, false)) {
            m_holdingType = GameEnums::CharacterHoldingType::NOTHING;
            m_currentHeldExtension = nullptr;
            ReplayHoldingAnimation();
            TogglePipelineHolder();
        }
    }
}

MachineExtensionBase* Player::GetHeldExtension() const {
    return m_currentHeldExtension.Get();
}

// Changing what is held does not change the state, so no state entry would refresh the animation.
// In START and INTRO nothing is replayed.
void Player::ReplayHoldingAnimation() {
    CharacterAnimator* animator = m_characterAnimator.Get();
    if (!animator) {
        return;
    }
    if (GetState() == States::IDLE) {
        // Goes through PlayIdleAnimation so that its check for a running transformation also
        // applies here.
        PlayIdleAnimation();
    } else if (GetState() == States::MOVEMENT) {
        animator->PlayRun(m_holdingType, m_movementType);
    }
}

void Player::StartDrilling(engine::Transform* drillingPoint, Callback enablePostDrillFxCallback,
                           Callback playerMovedCallback) {
    // If this gives no component, neither callback is kept or called.
    if (PlayerDrilling* drilling = PlayerDrilling::For(this)) {
        drilling->StartDrilling(drillingPoint, std::move(enablePostDrillFxCallback),
                                std::move(playerMovedCallback));
    }
}

bool Player::IsDrilling() const {
    const PlayerDrilling* drilling = GetComponent<PlayerDrilling>();
    // A player without the component counts as not drilling.
    return drilling && drilling->IsDrilling();
}
