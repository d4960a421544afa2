/*
 * Runs a dropped package from its fall to its removal. Drop starts a routine that lowers the crate
 * visuals and ends in OnPackageDropped. Repeated TryInteract calls then fill a timer that ends in
 * OnInteractionTimerFinished, while OnPlayerExit throws the progress away. InvokeOpenedCallback
 * hands the result back to whoever called Drop, and ReleaseDroppable tells the controller and
 * removes the object after its disappear animation.
 */
#include "game/vehicles/drops/DroppablePackage.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/util/animation/AnimationDeadline.h"
#include "game/util/animation/AnimatorHelper.h"
#include "game/util/tweens/TQEase.h"
#include "game/util/widgets/CountdownTimer.h"
#include "game/vehicles/drops/PackageDropController.h"

#include <algorithm>

void DroppablePackage::Fields(engine::FieldSet& f) {
    f.Field("m_crateVisuals", m_crateVisuals);
    f.Field("m_animatorHelper", m_animatorHelper);
    f.Field("m_animationDrop", m_animationDrop);
    f.Field("m_animationLand", m_animationLand);
    f.Field("m_animationDisappear", m_animationDisappear);
    f.Field("m_interactionTime", m_interactionTime);
    f.Field("m_countdownTimer", m_countdownTimer);
}

PackageDropController* DroppablePackage::GetController() const {
    return m_controller.Get();
}

void DroppablePackage::Start() {
    // A countdown that is already showing by the time Start runs is left alone.
    if (TQCore::CountdownTimer* countdown = m_countdownTimer.Get(); countdown && !countdown->IsShowing()) {
        countdown->GetGameObject()->SetActive(false);
    }
}

void DroppablePackage::Play(const std::string& state) {
    if (TQCore::AnimatorHelper* helper = m_animatorHelper.Get(); helper && !state.empty()) {
        helper->Play(state);
    }
}

engine::Routine DroppablePackage::PlayAndWait(std::string state) {
    return AnimationDeadline::PlayAndWait(m_animatorHelper, std::move(state), 0);
}

void DroppablePackage::Drop(PackageDropController* controller, float dropHeight, int dropTimeMS,
                            Callback packageOpenedCallback) {
    m_controller = controller;
    m_packageOpenedCallback = std::move(packageOpenedCallback);
    // Milliseconds become seconds, so 1500 gives 1.5. A negative time counts as 0, which skips the
    // fall but not the pause before landing.
    StartRoutine(DropRoutine(dropHeight, static_cast<float>(std::max(0, dropTimeMS)) / 1000.0f));
}

engine::Routine DroppablePackage::DropRoutine(float dropHeight, float duration) {
    engine::Transform* visuals = m_crateVisuals ? m_crateVisuals->GetTransform() : nullptr;
    // Heights are local to the visuals' parent, so the visuals fall onto that parent's origin.
    const engine::Vec3 start{0, dropHeight, 0};
    const engine::Vec3 end{0, 0, 0};
    Play(m_animationDrop);
    float t = 0;
    while (t < duration) {
        if (visuals) {
            visuals->SetLocalPosition(
                engine::Vec3::Lerp(start, end, TQCore::TQEase::EaseInSine(t / duration)));
        }
        co_await engine::NextFrame{};
        t += engine::Time::DeltaTime();
    }
    // The loop ends once t has reached the duration, so its last drawn position is short of the
    // ground. With a duration of 1 and frames of 0.3 seconds, it last draws at 0.9; this sets the
    // exact end.
    if (visuals) {
        visuals->SetLocalPosition(end);
    }
    co_await engine::WaitSeconds{DELAY_BEFORE_PACKAGE_OPEN};
    if (!m_animationLand.empty()) {
        Play(m_animationLand);
    }
    // Set before the hook, so that code run from OnPackageDropped already sees the package as
    // landed.
    m_landed = true;
    OnPackageDropped();
}

void DroppablePackage::OnPackageOpened() {
    if (engine::GameObject* visuals = m_crateVisuals.Get()) {
        visuals->SetActive(false);
    }
}

bool DroppablePackage::CanRecycleZone() {
    return true;
}

// Turns false once the timer has completed and stays so until ResetInteractionTimer clears it.
bool DroppablePackage::CanInteract() {
    return m_canInteract && !m_interactionTimerComplete;
}

void DroppablePackage::SetCountdownVisible(bool visible) {
    TQCore::CountdownTimer* countdown = m_countdownTimer.Get();
    if (!countdown) {
        return;
    }
    if (visible) {
        // Active first: the helper drops requests on an inactive object.
        countdown->GetGameObject()->SetActive(true);
        countdown->ShowCountdown();
    } else {
        countdown->HideCountdown();
    }
}

// Call once per frame while the player interacts, as each call adds one frame's time; two calls in
// a frame would fill the timer twice as fast. The call that completes the timer still returns
// true.
bool DroppablePackage::TryInteract(CharacterBase* /*player*/) {
    if (!CanInteract()) {
        SetCountdownVisible(false);
        return false;
    }
    SetCountdownVisible(true);
    IncreaseInteractionTimer();
    return true;
}

void DroppablePackage::IncreaseInteractionTimer() {
    m_interactionTimer += engine::Time::DeltaTime();
    // A time of zero or less completes on the first call and shows a full ring. With a time of 2
    // seconds, 0.5 seconds gathered shows as 0.25.
    const float total = m_interactionTime > 0 ? m_interactionTime : 0.0f;
    if (m_interactionTimer >= total && !m_interactionTimerComplete) {
        // Raised before the hook, so CanInteract is already false when the hook starts and the
        // hook runs once per fill.
        m_interactionTimerComplete = true;
        OnInteractionTimerFinished();
    }
    if (TQCore::CountdownTimer* countdown = m_countdownTimer.Get()) {
        countdown->UpdateFillImage(total > 0 ? std::clamp(m_interactionTimer / total, 0.0f, 1.0f) : 1.0f);
    }
}

void DroppablePackage::ResetInteractionTimer() {
    m_interactionTimer = 0;
    m_interactionTimerComplete = false;
    if (TQCore::CountdownTimer* countdown = m_countdownTimer.Get()) {
        countdown->UpdateFillImage(0);
    }
}

// Leaving loses all progress, and it also clears the completed state, so the timer can be filled
// again from zero.
void DroppablePackage::OnPlayerExit() {
    ResetInteractionTimer();
    SetCountdownVisible(false);
}

void DroppablePackage::InvokeOpenedCallback() {
    // Taken out before it is called, so it runs at most once for each Drop, even if it leads back
    // here.
    Callback callback = std::move(m_packageOpenedCallback);
    m_packageOpenedCallback = nullptr;
    if (callback) {
        callback();
    }
}

void DroppablePackage::ReleaseDroppable() {
    if (m_released) {
        return;
    }
    m_released = true;
    // The controller is told at once, while the object still exists; the destruction follows only
    // after the animation.
    if (PackageDropController* controller = m_controller.Get()) {
        controller->ReleaseDroppable(this);
    }
    StartRoutine(DisappearThenDestroy());
}

engine::Routine DroppablePackage::DisappearThenDestroy() {
    co_await PlayAndWait(m_animationDisappear);
    // Destroys the whole game object, not just this component, so it has to come last.
    engine::Destroy(GetGameObject());
}
