/*
 * Puts the player on a timed ride and takes it off again. A reward starts EquipWhenFree, which
 * waits for the player to be free; EquipTransport then plays the get-on, and its end starts the
 * timer that leads to RemoveTransport. Getting on and off both run through BeginChange, PlayChange
 * and ChangeFinished, sharing one move block and a counter that lets the latest change alone
 * finish. The timer's handle doubles as the record that ride time is left, which the drill's end
 * and the pop-up's closing consult.
 */
#include "game/characters/transport/PlayerTransport.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/animation/CharacterAnimatorPlayer.h"
#include "game/characters/player/Player.h"
#include "game/core/GameManager.h"
#include "game/core/TimeController.h"
#include "game/core/events/GameplayEvents.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/settings/GameSettings.h"
#include "game/util/animation/AnimationDeadline.h"
#include "game/util/tweens/RoutineUtils.h"

#include <cmath>
#include <memory>

WC_REGISTER_COMPONENT(PlayerTransport);

using GE = GameplayEvents;
using Movement = GameEnums::CharacterMovementType;

namespace {
// Plays a get-on or get-off and runs `done` when it has played, or after its length should the
// animator drop the request; at once when the player has no animator.
engine::Routine PlayChange(engine::Handle<CharacterAnimatorPlayer> animator, Movement type, bool on,
                           std::function<void()> done) {
    CharacterAnimatorPlayer* player = animator.Get();
    const char* state = CharacterAnimatorPlayer::TransportState(type, on);
    if (player && state) {
        // Shared between this routine and the animator's callback, because the wait can end on the
        // deadline while the callback is still held elsewhere.
        auto played = std::make_shared<bool>(false);
        const float length = AnimationDeadline::StateLength(player->GetAnimatorHelper(), state, 0);
        if (on) {
            player->PlayTransportOn(type, [played] { *played = true; });
        } else {
            player->PlayTransportOff(type, [played] { *played = true; });
        }
        co_await AnimationDeadline::WaitForCallback(played, length);
    }
    // Reached with or without an animation, so a missing animator or state does not leave the
    // change half done with the player blocked.
    done();
}
} // namespace

void PlayerTransport::Fields(engine::FieldSet& f) {
    f.Field("m_segwayModel", m_segwayModel);
    f.Field("m_hoverboardModel", m_hoverboardModel);
    f.Field("m_segwaySpeedMultiplier", m_segwaySpeedMultiplier);
    f.Field("m_hoverboardSpeedMultiplier", m_hoverboardSpeedMultiplier);
}

PlayerTransport* PlayerTransport::For(const Player* player) {
    return player ? player->GetComponent<PlayerTransport>() : nullptr;
}

void PlayerTransport::Awake() {
    m_player = GetComponent<Player>();
    m_characterAnimator = GetGameObject()->GetComponentInChildren<CharacterAnimatorPlayer>(true);
    GE::SubscribeMysteryBoxRewardObtainedEvent(
        GE::MysteryBoxDelegate::Bind(this, &PlayerTransport::GameplayEvents_MysteryBoxRewardObtainedEvent));
    GE::SubscribeEnableLevelPopUpEvent(
        GE::BoolDelegate::Bind(this, &PlayerTransport::GameplayEvents_EnableLevelPopUpEvent));
    GE::SubscribeVehicleFullEvent(
        GE::BasicDelegate::Bind(this, &PlayerTransport::GameplayEvents_VehicleFullEvent));
}

void PlayerTransport::Start() {
    // The flag is false until here, and PlayerStartHooks::IsEquipFinished reports it; with no
    // change playing it has to read as finished.
    m_animationEquipFinished = true;
    const Player* player = m_player.Get();
    ShowRideModel(player ? player->GetCharacterMovementType() : Movement::FOOT);
}

void PlayerTransport::OnDestroy() {
    // The delegates are bound anew to the same object and methods, so this list has to mirror the
    // one in Awake.
    GE::UnsubscribeMysteryBoxRewardObtainedEvent(
        GE::MysteryBoxDelegate::Bind(this, &PlayerTransport::GameplayEvents_MysteryBoxRewardObtainedEvent));
    GE::UnsubscribeEnableLevelPopUpEvent(
        GE::BoolDelegate::Bind(this, &PlayerTransport::GameplayEvents_EnableLevelPopUpEvent));
    GE::UnsubscribeVehicleFullEvent(
        GE::BasicDelegate::Bind(this, &PlayerTransport::GameplayEvents_VehicleFullEvent));
    // The timer may have been started by the time controller and not by this component, so it is
    // stopped through its own handle as well.
    StopTimerRoutine();
    StopAllRoutines();
}

float PlayerTransport::GetSpeedMultiplier() const {
    const Player* player = m_player.Get();
    const Movement type = player ? player->GetCharacterMovementType() : Movement::FOOT;
    float multiplier = 1.0f;
    if (type == Movement::SEGWAY) {
        multiplier = m_segwaySpeedMultiplier;
    } else if (type == Movement::HOVERBOARD) {
        multiplier = m_hoverboardSpeedMultiplier;
    }
    // A zero, negative or non-finite authored value falls back to 1, so a bad field cannot halt or
    // reverse the player. With the defaults a segway gives 1.5 and a hoverboard 1.6.
    return std::isfinite(multiplier) && multiplier > 0 ? multiplier : 1.0f;
}

void PlayerTransport::ShowRideModel(Movement type) {
    if (engine::GameObject* segway = m_segwayModel.Get()) {
        segway->SetActive(type == Movement::SEGWAY);
    }
    if (engine::GameObject* board = m_hoverboardModel.Get()) {
        board->SetActive(type == Movement::HOVERBOARD);
    }
}

void PlayerTransport::BeginChange() {
    m_animationEquipFinished = false;
    // Overlapping changes share one block: a get-on that starts while another change plays finds
    // it held and does not take it again.
    if (!m_holdsMoveBlock) {
        if (Player* player = m_player.Get()) {
            player->SetCanMove(false, Player::MoveBlock::TRANSPORT);
            if (engine::Rigidbody* body = player->GetRigidbody()) {
                // Whatever speed the body had would otherwise carry on under the animation.
                body->SetVelocity(engine::Vec3::Zero());
            }
        }
        m_holdsMoveBlock = true;
    }
}

// Say a get-on took number 4 and a get-off took 5 before it ended. The end that carries 4 returns
// at once, without running its callback or releasing the block, and the one that carries 5 does
// the rest.
void PlayerTransport::ChangeFinished(Movement movementType, Callback finished, unsigned change) {
    // A later change took over; its own end lets the player go.
    if (change != m_change) {
        return;
    }
    Player* player = m_player.Get();
    if (player) {
        // Set before the pose is replayed below, so the replay runs with the new type in place.
        player->SetCharacterMovementType(movementType);
        if (m_holdsMoveBlock) {
            player->SetCanMove(true, Player::MoveBlock::TRANSPORT);
        }
    }
    m_holdsMoveBlock = false;
    m_animationEquipFinished = true;
    ShowRideModel(movementType);
    if (player) {
        player->ReplayHoldingAnimation();
    }
    // Run last, once the movement type, the block and the model are settled, since the callback
    // may start the ride's timer.
    if (finished) {
        finished();
    }
}

// The player's movement type changes only when the get-on ends, so GetSpeedMultiplier goes by the
// former type until then.
void PlayerTransport::EquipTransport(Movement movementType, Callback finished) {
    BeginChange();
    const unsigned change = ++m_change;
    // The ride is under the player's feet as the get-on starts.
    ShowRideModel(movementType);
    engine::Handle<PlayerTransport> self(this);
    StartRoutine(PlayChange(m_characterAnimator, movementType, true,
                            [self, movementType, finished = std::move(finished), change]() mutable {
                                if (PlayerTransport* transport = self.Get()) {
                                    transport->ChangeFinished(movementType, std::move(finished), change);
                                }
                            }));
}

void PlayerTransport::RemoveTransport(Movement movementType, Callback finished) {
    // There is nothing to get off, so callers need not check for it; `finished` is not run in this
    // case.
    if (movementType == Movement::FOOT) {
        return;
    }
    // The ride's model stays visible during the get-off; ChangeFinished hides it when it sets
    // FOOT.
    BeginChange();
    const unsigned change = ++m_change;
    engine::Handle<PlayerTransport> self(this);
    StartRoutine(PlayChange(m_characterAnimator, movementType, false,
                            [self, finished = std::move(finished), change]() mutable {
                                if (PlayerTransport* transport = self.Get()) {
                                    transport->ChangeFinished(Movement::FOOT, std::move(finished), change);
                                }
                            }));
}

// The running timer belongs to the old ride. Left alone, it would take the player off the new one
// at the old one's time.
void PlayerTransport::GameplayEvents_MysteryBoxRewardObtainedEvent(GameEnums::MysteryBoxType type) {
    if (type != GameEnums::MysteryBoxType::HOVERBOARD && type != GameEnums::MysteryBoxType::SEGWAY) {
        return;
    }
    const bool segway = type == GameEnums::MysteryBoxType::SEGWAY;
    // A new ride replaces the old one without getting off first.
    StopTimerRoutine();
    const Movement ride = segway ? Movement::SEGWAY : Movement::HOVERBOARD;
    StartRoutine(EquipWhenFree(ride));
}

engine::Routine PlayerTransport::EquipWhenFree(Movement ride) {
    // The buff's transform and the drill wait on animations of the same layer as the get-on; starting
    // the get-on over them would rob them of their end.
    while (Player* player = m_player.Get()) {
        // Both conditions are asked again each frame, because one can begin while the other is
        // ending.
        if (!player->IsBlocked(Player::MoveBlock::HULK_BUFF) && !player->IsDrilling()) {
            break;
        }
        co_await engine::NextFrame{};
    }
    const auto& rewards =
        Corvane::GetGameSettings().gushwellSettings.mysteryBoxSettings.mysteryBoxRewardSettings;
    const std::int64_t duration = ride == Movement::SEGWAY ? rewards.segwayTimeMS : rewards.skateboardTimeMS;
    engine::Handle<PlayerTransport> self(this);
    // The time starts to count when the get-on has finished, so the animation takes nothing from
    // the ride. A get-on overtaken by a later change starts no timer.
    EquipTransport(ride, [self, duration] {
        if (PlayerTransport* transport = self.Get()) {
            transport->StartRideTimer(duration);
        }
    });
}

void PlayerTransport::StartRideTimer(std::int64_t ms) {
    engine::Handle<PlayerTransport> self(this);
    auto finished = [self] {
        if (PlayerTransport* transport = self.Get()) {
            transport->FinishedTimerRoutine();
        }
    };
    TimeController* controller =
        GameManager::Exist() ? GameManager::Instance()->GetTimeController() : nullptr;
    if (!controller) {
        controller = engine::World::Current().FindObjectOfType<TimeController>();
    }
    if (controller) {
        controller->StartTimer(ms, finished, m_timerRoutine);
    } else {
        // A bare scene without a time controller: the same whole seconds, on the ride itself.
        m_timerRoutine = StartRoutine(TQCore::RoutineUtils::Delay(static_cast<float>(ms / 1000), finished));
    }
}

void PlayerTransport::StopTimerRoutine() {
    if (m_timerRoutine) {
        // Stopping a timer the stage's end already dropped does nothing.
        StopRoutine(m_timerRoutine);
    }
    // An empty handle is what makes IsTimerRunning false.
    m_timerRoutine = {};
}

void PlayerTransport::FinishedTimerRoutine() {
    // Cleared even if the ride is kept below. The pop-up's closing or the drill's end then finds
    // no time left and ends the ride itself.
    m_timerRoutine = {};
    Player* player = m_player.Get();
    if (!player) {
        return;
    }
    if (!player->IsDrilling() && !m_levelPopUpEnabled && !m_vehicleFull) {
        RemoveTransport(player->GetCharacterMovementType(), nullptr);
    }
}

void PlayerTransport::FinishedDrilling(Movement movementType) {
    if (IsTimerRunning()) {
        // No callback is passed: the timer is still counting from the first get-on, and starting
        // it again would lengthen the ride.
        EquipTransport(movementType, nullptr);
        return;
    }
    if (Player* player = m_player.Get()) {
        // This path plays no get-off and takes no move block; the player is on foot within the
        // call.
        player->SetCharacterMovementType(Movement::FOOT);
        ShowRideModel(Movement::FOOT);
    }
}

void PlayerTransport::GameplayEvents_EnableLevelPopUpEvent(bool enable) {
    m_levelPopUpEnabled = enable;
    // While time is left, the timer remains in charge of ending the ride. With a player already on
    // foot RemoveTransport returns at once.
    if (!enable && !IsTimerRunning()) {
        if (Player* player = m_player.Get()) {
            RemoveTransport(player->GetCharacterMovementType(), nullptr);
        }
    }
}

void PlayerTransport::GameplayEvents_VehicleFullEvent() {
    // Nothing in this class sets it back, so from now on a timer that runs out leaves the player
    // on the ride.
    m_vehicleFull = true;
}
