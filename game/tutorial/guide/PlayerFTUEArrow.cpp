/*
 * Keeps an arrow at the followed player's position and turns it level towards the current target.
 * Game start and the show-arrow event switch it on and start Movement, a single routine that each
 * frame picks a target, turns the arrow and shows or hides its sprite; a full vehicle or a null
 * event target ends it. m_isActive says whether the arrow is wanted, m_moving whether the routine
 * runs, and the sprite's own active state whether it is seen.
 */
#include "game/tutorial/guide/PlayerFTUEArrow.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "game/core/events/GameplayEvents.h"
#include "game/services/Trellis.h"
#include "game/tutorial/FTUEController.h"
#include "game/tutorial/FTUEItemBase.h"
#include "game/util/math/SmoothDamp.h"

WC_REGISTER_COMPONENT(PlayerFTUEArrow);

using GE = GameplayEvents;

namespace {
engine::Handle<PlayerFTUEArrow> s_current;
}

PlayerFTUEArrow* PlayerFTUEArrow::Current() {
    return s_current.Get();
}

void PlayerFTUEArrow::Fields(engine::FieldSet& f) {
    f.Field("m_spriteHolder", m_spriteHolder);
    f.Field("m_smoothing", m_smoothing);
}

void PlayerFTUEArrow::Awake() {
    s_current = this;
    GE::SubscribeVehicleFullEvent(
        GE::BasicDelegate::Bind(this, &PlayerFTUEArrow::GameplayEvents_VehicleFullEvent));
    GE::SubscribeGameStarted(GE::BasicDelegate::Bind(this, &PlayerFTUEArrow::GameplayEvents_GameStarted));
    GE::SubscribeShowFTUEArrowEvent(
        GE::TransformDelegate::Bind(this, &PlayerFTUEArrow::GameplayEvents_ShowFTUEArrowEvent));
    m_subscribed = true;
}

void PlayerFTUEArrow::OnDestroy() {
    if (!m_subscribed) {
        return;
    }
    GE::UnsubscribeVehicleFullEvent(
        GE::BasicDelegate::Bind(this, &PlayerFTUEArrow::GameplayEvents_VehicleFullEvent));
    GE::UnsubscribeGameStarted(GE::BasicDelegate::Bind(this, &PlayerFTUEArrow::GameplayEvents_GameStarted));
    GE::UnsubscribeShowFTUEArrowEvent(
        GE::TransformDelegate::Bind(this, &PlayerFTUEArrow::GameplayEvents_ShowFTUEArrowEvent));
    m_subscribed = false;
}

// Without this reset StartMoving would take the stopped routine for a running one and never start
// another.
void PlayerFTUEArrow::OnDisable() {
    // Its routine stops with it.
    m_moving = false;
}

void PlayerFTUEArrow::Start() {
    m_activeLevelNum = Trellis::CurrentLevel();
    // Hidden until Movement finds something to point at.
    SetShown(false);
}

void PlayerFTUEArrow::GameplayEvents_GameStarted() {
    engine::Transform* transform = GetTransform();
    if (engine::Transform* parent = transform->GetParent()) {
        // Remembered before the move below, after which the parent is no longer the player.
        m_followTransform = parent;
        // Under the stage's top object, so it still goes with the stage but no longer turns with
        // the player (at the top itself when the player is the top).
        engine::Transform* root = parent->GetRoot();
        transform->SetParent(root != parent ? root : nullptr, true);
    }
    m_isActive = true;
    StartMoving();
}

void PlayerFTUEArrow::GameplayEvents_ShowFTUEArrowEvent(engine::Transform* newTarget) {
    // A null target switches the whole arrow off, tutorial steps included, until a later event
    // switches it on.
    m_isActive = newTarget != nullptr;
    m_arrowTargetTransform = newTarget;
    StartMoving();
}

void PlayerFTUEArrow::GameplayEvents_VehicleFullEvent() {
    SetShown(false);
    // Movement sees this at its next check and ends by itself.
    m_isActive = false;
}

void PlayerFTUEArrow::StartMoving() {
    // One routine turns the arrow, however many requests started it.
    if (!m_moving) {
        StartRoutine(Movement());
    }
}

engine::Transform* PlayerFTUEArrow::ChooseTarget() const {
    // The event's target is the fallback; a next step that asks for the arrow and has an item
    // takes precedence.
    engine::Transform* target = m_arrowTargetTransform.Get();
    const auto* tutorial =
        GameManager::Exist() ? GameManager::Instance()->GetLevelFTUEController<FTUEController>() : nullptr;
    if (const FTUEStep* next = tutorial ? tutorial->GetNextFTUEStep() : nullptr; next && next->showArrow) {
        if (FTUEItemBase* item = next->ftueItem.Get()) {
            target = item->GetTransform();
        }
    }
    return target;
}

engine::Transform* PlayerFTUEArrow::GetCurrentTarget() const {
    // Tied to the visible sprite, so the screen-edge marker that reads this goes away together
    // with the arrow.
    return m_isActive && IsShowing() ? ChooseTarget() : nullptr;
}

bool PlayerFTUEArrow::IsShowing() const {
    const engine::GameObject* sprite = m_spriteHolder.Get();
    return sprite && sprite->IsActiveSelf();
}

engine::Routine PlayerFTUEArrow::Movement() {
    m_moving = true;
    // While the arrow is on, it waits out the moments with nothing to point at (between two steps)
    // instead of ending: nothing else would bring it back for the next step.
    while (m_isActive && m_followTransform) {
        engine::Transform* target = ChooseTarget();
        if (!target) {
            SetShown(false);
        } else {
            const bool hidden = !IsShowing();
            // Turned before it is shown, so it does not appear in a stale direction; coming out of
            // hiding it turns at once instead of swinging round.
            TurnTo(*target, hidden);
            if (hidden) {
                SetShown(true);
            }
        }
        // The target is chosen again every frame, so a new step is picked up without any event.
        co_await engine::NextFrame{};
    }
    SetShown(false);
    // Lowered on the way out so that the next request can start a new routine.
    m_moving = false;
}

void PlayerFTUEArrow::SetShown(bool shown) {
    if (engine::GameObject* sprite = m_spriteHolder.Get()) {
        sprite->SetActive(shown);
    }
}

void PlayerFTUEArrow::TurnTo(const engine::Transform& target, bool atOnce) {
    engine::Transform* transform = GetTransform();
    // Moved first, because the direction below is measured from the new position.
    if (const engine::Transform* follow = m_followTransform.Get()) {
        transform->SetPosition(follow->GetPosition() + engine::Vec3(0, GROUND_Y_OFFSET, 0));
    }
    const engine::Vec3 from = transform->GetPosition();
    engine::Vec3 wanted = target.GetPosition() - from;
    // Height is ignored so the arrow stays level and turns only about the vertical axis.
    wanted.y = 0;
    // Standing on the target: keep the direction it had.
    if (!(wanted.SqrLength() > 1e-6f)) {
        return;
    }
    wanted = wanted.Normalized();
    engine::Vec3 forward = wanted;
    if (!atOnce) {
        // m_currentRotVel carries the turning speed from frame to frame, so it must outlive the
        // call.
        forward = TQCore::SmoothDampStep(transform->Forward(), wanted, m_currentRotVel, m_smoothing,
                                         engine::Time::DeltaTime());
        forward.y = 0;
        // Smoothing towards the opposite direction, say from (0, 0, 1) to (0, 0, -1), can pass
        // close to zero, where no direction is left to look along.
        if (!(forward.SqrLength() > 1e-6f)) {
            forward = wanted;
        }
    } else {
        // Speed left from an earlier turn would otherwise push the next smoothed one.
        m_currentRotVel = engine::Vec3::Zero();
    }
    // A blend of two unit vectors is shorter than one: halfway from (1, 0, 0) to (0, 0, 1) the
    // length is about 0.71, hence the second normalization.
    transform->SetRotation(engine::Quat::LookRotation(forward.Normalized()));
}
