/*
 * Runs one drilling at a time as a coroutine on the player's object. StartDrilling raises the busy
 * flag and takes one DRILLING hold on movement, then Sequence steps onto the deposit, waits for
 * the get-on animation, starts the spin and slides the player back out. Sequence clears the flag
 * and gives the hold back at its end, so the two methods must stay paired.
 */
#include "game/characters/player/PlayerDrilling.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/animation/CharacterAnimatorPlayer.h"
#include "game/characters/player/Player.h"
#include "game/characters/transport/PlayerTransport.h"
#include "game/core/GameManager.h"
#include "game/core/camera/CameraController.h"
#include "game/persistence/Corvane.h"
#include "game/util/audio/AudioSoundList.h"
#include "game/util/tweens/RoutineUtils.h"

#include <algorithm>

WC_REGISTER_COMPONENT(PlayerDrilling);

namespace {
// Resumes the sequence when an animation ends; the flag lets the sequence wait for it.
struct AnimationWait {
    // Shared, so the callback and the waiting sequence see one flag even when the callback is
    // copied or outlives this struct.
    std::shared_ptr<bool> done = std::make_shared<bool>(false);
    std::function<void()> Callback() const {
        std::shared_ptr<bool> flag = done;
        return [flag] { *flag = true; };
    }
};
} // namespace

PlayerDrilling* PlayerDrilling::For(CharacterBase* character) {
    auto* player = dynamic_cast<Player*>(character);
    if (!player) {
        return nullptr;
    }
    PlayerDrilling* drilling = player->GetComponent<PlayerDrilling>();
    return drilling ? drilling : player->GetGameObject()->AddComponent<PlayerDrilling>();
}

Player* PlayerDrilling::GetPlayer() const {
    return GetComponent<Player>();
}

engine::Vec3 PlayerDrilling::PushBackPoint(engine::Vec3 start, engine::Vec3 target) {
    engine::Vec3 away = start - target;
    away.y = 0;
    const float length = away.Length();
    // The negated test also catches a NaN length, and it keeps the division below away from zero.
    if (!(length > 1e-6f)) {
        return target;
    }
    // With start (3, 0, 4) and target at the origin the length is 5, the factor 6 / 5 = 1.2 and
    // the result (3.6, 0, 4.8), 6 units out however far away start was.
    return target + away * (DRILL_PUSH_BACK_DIST / length);
}

engine::Vec3 PlayerDrilling::PushBackOnSurface(engine::Vec3 start, engine::Vec3 target) {
    const engine::Vec3 full = PushBackPoint(start, target);
    engine::NavMeshHit hit;
    if (!engine::NavMesh::Raycast(target, full, hit, engine::NavMesh::ALL_AREAS)) {
        return full;
    }
    // The surface's edge is only as exact as its cells: stop a little short of it.
    const float along = std::max(0.0f, hit.distance - PUSH_BACK_CLEARANCE);
    const engine::Vec3 way = full - target;
    const float length = way.Length();
    // An edge hit at distance 4 gives along 3.75, so the player stops 3.75 units out instead of 6;
    // a hit closer than the clearance gives 0 and the target itself.
    const engine::Vec3 stop = length > 1e-6f ? target + way * (along / length) : target;
    return {stop.x, target.y, stop.z};
}

bool PlayerDrilling::StartDrilling(engine::Transform* drillingPoint, Callback enablePostDrillFxCallback,
                                   Callback playerMovedCallback) {
    if (m_isDrilling || !drillingPoint) {
        return false;
    }
    m_isDrilling = true;
    if (Player* player = GetPlayer()) {
        player->SetCanMove(false, Player::MoveBlock::DRILLING);
        if (engine::Rigidbody* body = player->GetRigidbody()) {
            body->SetVelocity(engine::Vec3::Zero());
        }
    }
    // The deposit's position is passed by value, so the sequence never needs its transform again.
    StartRoutine(Sequence(drillingPoint->GetPosition(), std::move(enablePostDrillFxCallback),
                          std::move(playerMovedCallback)));
    return true;
}

void PlayerDrilling::SwitchCamera(bool drill) {
    CameraController* camera =
        GameManager::Exist() ? GameManager::Instance()->GetCameraController() : nullptr;
    if (camera) {
        camera->ChangeCamera(drill ? CameraController::VirtualCameraType::DRILL
                                   : CameraController::VirtualCameraType::FOLLOW);
    }
}

engine::Routine PlayerDrilling::Sequence(engine::Vec3 deposit, Callback enablePostDrillFx,
                                         Callback playerMoved) {
    engine::Transform* transform = GetTransform();
    const engine::Vec3 start = transform->GetPosition();
    const engine::Vec3 target{deposit.x, start.y, deposit.z};
    // Not awaited: the step onto the deposit runs alongside the camera switch and the get-on
    // animation.
    StartRoutine(TQCore::RoutineUtils::MoveTo(transform, start, target, DRILL_LERP_TIME,
                                              TQCore::TQEase::Type::IN_OUT_SINE));
    SwitchCamera(true);

    Player* player = GetPlayer();
    CharacterAnimatorPlayer* animator = player ? player->GetCharacterAnimator() : nullptr;
    AnimationWait getOn;
    if (animator) {
        animator->PlayDrillReady(getOn.Callback());
    } else {
        *getOn.done = true;
    }
    while (!*getOn.done) {
        co_await engine::NextFrame{};
    }

    Corvane::TriggerHapticsBurst(10, 0.1f, TQHaptics::Haptics::HapticType::MEDIUM, false);
    Corvane::PlayOneShotSFX(Corvane::GetAudioSoundList().Drill);
    // Uses the saved start, because the player has moved towards the deposit by now and its
    // current position no longer tells which side it came from.
    const engine::Vec3 pushBack = PushBackOnSurface(start, target);
    // The drill bites now; the push-back follows a little later.
    if (enablePostDrillFx) {
        enablePostDrillFx();
    }
    // Looked up again because frames have passed during the wait.
    player = GetPlayer();
    animator = player ? player->GetCharacterAnimator() : nullptr;
    if (animator) {
        // When the spin ends the ride, if its time is not up, comes back under the player's feet.
        engine::Handle<Player> driller(player);
        animator->PlayDrillingAnimation([driller] {
            Player* p = driller.Get();
            if (PlayerTransport* transport = PlayerTransport::For(p)) {
                transport->FinishedDrilling(p->GetCharacterMovementType());
            }
        });
    }
    // Counts from the start of the spin, not its end, so the push-back does not wait for the spin
    // animation.
    co_await engine::WaitSeconds{DRILL_PUSH_BACK_DELAY};
    SwitchCamera(false);
    co_await TQCore::RoutineUtils::MoveTo(transform, transform->GetPosition(), pushBack, DRILL_PUSH_BACK_TIME,
                                          TQCore::TQEase::Type::IN_OUT_SINE);
    // Cleared before playerMoved runs, so that callback already sees the drilling as over and the
    // hold released.
    m_isDrilling = false;
    if (Player* mover = GetPlayer()) {
        mover->SetCanMove(true, Player::MoveBlock::DRILLING);
    }
    if (playerMoved) {
        playerMoved();
    }
}
