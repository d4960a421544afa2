/*
 * Drives a rewarded-video offer that slides in, waits for a press and, once the ad succeeds,
 * broadcasts a worker speed boost and counts down a cooldown. Start, a worker purchase and the
 * reshow path all enter through TryShowWorkerRV, which waits and then slides the container in. If
 * the offer window runs out, MissedOpportunity slides it out and schedules the next show. The
 * window runs on the component that m_workerSpeedRVButton names, which can be another instance, so
 * windows are started and stopped through that handle. The vehicle-full event sets m_ended, which
 * nothing here clears, and that blocks later shows.
 */
#include "game/economy/boosts/WorkerSpeedRVButton.h"

// Button.h holds a handle to Graphic and does not include it.
#include "engine/ui/Graphic.h"

#include "engine/core/AnimationStateRequirements.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/characters/workers/WorkerBase.h"
#include "game/core/events/GameplayEvents.h"
#include "game/economy/ads/AdLocations.h"
#include "game/economy/ads/RewardVideoAnalytics.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/settings/GameSettings.h"
#include "game/util/animation/AnimationDeadline.h"
#include "game/util/animation/AnimatorHelper.h"

#include <cmath>

WC_REGISTER_COMPONENT(WorkerSpeedRVButton);
WC_REQUIRE_ANIMATION_STATES(WorkerSpeedRVButton, WorkerSpeedRVButton::ANIM_WORKERRVCONTAINER_IN,
                            WorkerSpeedRVButton::ANIM_WORKERRVCONTAINER_OUT);

namespace {
using GE = GameplayEvents;

const TQGameSettings::WorkerRVSettings& Settings() {
    return Corvane::GetGameSettings().gushwellSettings.workerRVSettings;
}
float Seconds(std::int32_t ms) {
    // Dividing as float keeps fractions: 2500 ms gives 2.5 seconds.
    return static_cast<float>(ms) / 1000.0f;
}
} // namespace

void WorkerSpeedRVButton::Fields(engine::FieldSet& f) {
    f.Field("m_workerRVContainerAnimator", m_workerRVContainerAnimator);
    f.Field("m_workerSpeedRVButton", m_workerSpeedRVButton);
    f.Field("m_rvButton", m_rvButton);
    f.Field("m_countdownTimerText", m_countdownTimerText);
}

void WorkerSpeedRVButton::Awake() {
    if (!m_workerRVContainerAnimator) {
        m_workerRVContainerAnimator = GetComponent<TQCore::AnimatorHelper>();
    }
    m_click.Listen(m_rvButton.Get(), this, &WorkerSpeedRVButton::OnPressed);
    // Stays unpressable until ShowAfter has finished the slide-in.
    SetInteractable(false);
    GE::SubscribeWorkerPurchasedEvent(
        GE::BasicDelegate::Bind(this, &WorkerSpeedRVButton::GameplayEvents_WorkerPurchasedEvent));
    GE::SubscribeVehicleFullEvent(
        GE::BasicDelegate::Bind(this, &WorkerSpeedRVButton::GameplayEvents_VehicleFullEvent));
    m_subscribed = true;
}

void WorkerSpeedRVButton::OnDestroy() {
    // A component destroyed before its Awake ran has no subscriptions to take back.
    if (!m_subscribed) {
        return;
    }
    GE::UnsubscribeWorkerPurchasedEvent(
        GE::BasicDelegate::Bind(this, &WorkerSpeedRVButton::GameplayEvents_WorkerPurchasedEvent));
    GE::UnsubscribeVehicleFullEvent(
        GE::BasicDelegate::Bind(this, &WorkerSpeedRVButton::GameplayEvents_VehicleFullEvent));
    m_subscribed = false;
}

void WorkerSpeedRVButton::Start() {
    ShowCountdown(false);
    // Without a worker, or without a video ready, this returns at once; a later purchase event
    // makes the next try.
    TryShowWorkerRV(INITIAL_RV_DELAY_TIME, true);
}

engine::ui::Button* WorkerSpeedRVButton::GetButton() const {
    return m_rvButton.Get();
}

engine::ui::Text* WorkerSpeedRVButton::GetCountdownText() const {
    return m_countdownTimerText.Get();
}

bool WorkerSpeedRVButton::IsOfferOpen() const {
    const engine::ui::Button* button = m_rvButton.Get();
    // m_containerIn is already true while the container slides in, so it is the interactable check
    // that keeps the offer closed until the animation ends.
    return !m_ended && m_containerIn && button && button->GetInteractable() &&
           button->GetGameObject()->IsActiveInHierarchy();
}

void WorkerSpeedRVButton::SetInteractable(bool interactable) {
    if (engine::ui::Button* button = m_rvButton.Get()) {
        button->SetInteractable(interactable);
    }
}

void WorkerSpeedRVButton::ShowCountdown(bool visible) {
    if (engine::ui::Text* text = m_countdownTimerText.Get()) {
        text->GetGameObject()->SetActive(visible);
    }
}

bool WorkerSpeedRVButton::PlayerOwnsWorker() const {
    // A hired worker walking this site. (The tutorial controller, once stages carry one, answers
    // this from its worker step instead.)
    return engine::World::Current().FindObjectOfType<WorkerBase>() != nullptr;
}

bool WorkerSpeedRVButton::CanShow() const {
    // The search of the world for a worker comes last, so it runs only when the cheaper conditions
    // already hold.
    return !m_ended && m_workerSpeedRVButton && !m_containerIn &&
           Corvane::CanShowRewardAd(AdLocations::Reward::WORKER_TEMP_SPEED_INCREASE) && PlayerOwnsWorker();
}

void WorkerSpeedRVButton::TryShowWorkerRV(float delayTimeSecs, bool tryReshowOpportunity) {
    // A call made while a show is waiting is dropped along with its delay: a worker bought 5
    // seconds into the 20-second wait neither restarts nor lengthens it.
    if (m_showPending || !CanShow()) {
        return;
    }
    m_showPending = true;
    StartRoutine(ShowAfter(delayTimeSecs, tryReshowOpportunity));
}

engine::Routine WorkerSpeedRVButton::ShowAfter(float delayTimeSecs, bool tryReshowOpportunity) {
    co_await engine::WaitSeconds{delayTimeSecs};
    // Cleared before the conditions are checked again, so a show refused here does not block later
    // tries.
    m_showPending = false;
    // The site may have changed during the wait.
    if (!CanShow()) {
        co_return;
    }
    // Set before the animation, so CanShow refuses a second show during the slide and the
    // vehicle-full handler knows there is a container to slide out.
    m_containerIn = true;
    co_await AnimationDeadline::PlayAndWait(m_workerRVContainerAnimator, ANIM_WORKERRVCONTAINER_IN, 0);
    SetInteractable(true);
    if (WorkerSpeedRVButton* windowOwner = m_workerSpeedRVButton.Get()) {
        engine::Handle<WorkerSpeedRVButton> self(this);
        // The callback must be in place before the window starts. It is stored in the window's
        // owner, which may be another object, so it holds a handle to this offer; each show
        // replaces the callback set before.
        windowOwner->SetMissedOpportunityCallback([self] {
            if (WorkerSpeedRVButton* offer = self.Get()) {
                offer->MissedOpportunity();
            }
        });
        // Without the window nothing times the offer out, and it stays in after this slide.
        if (tryReshowOpportunity) {
            windowOwner->StartOpportunityWindow();
        }
    }
}

void WorkerSpeedRVButton::SetMissedOpportunityCallback(std::function<void()> callback) {
    m_missedOpportunityCallback = std::move(callback);
}

void WorkerSpeedRVButton::StartOpportunityWindow() {
    StopOpportunityWindow();
    m_opportunityRoutine =
        StartRoutine(OpportunityWindow(Seconds(Settings().workerSpeedRVOpportunityTimeMS)));
}

void WorkerSpeedRVButton::StopOpportunityWindow() {
    StopRoutine(m_opportunityRoutine);
    m_opportunityRoutine = {};
}

engine::Routine WorkerSpeedRVButton::OpportunityWindow(float seconds) {
    co_await engine::WaitSeconds{seconds};
    // Dropped before the callback runs: if the callback starts a new window,
    // StartOpportunityWindow must not stop the routine it is being called from, and the new handle
    // must not be overwritten afterwards.
    m_opportunityRoutine = {};
    if (m_missedOpportunityCallback) {
        m_missedOpportunityCallback();
    }
}

void WorkerSpeedRVButton::MissedOpportunity() {
    // Disabled at once, so the offer cannot be taken while it slides out.
    SetInteractable(false);
    StartRoutine(HideThenReshow(Seconds(Settings().workerSpeedRVReshowTimeMS)));
}

engine::Routine WorkerSpeedRVButton::HideThenReshow(float reshowSecs) {
    // Must be false before TryShowWorkerRV below, because CanShow refuses while the container
    // counts as in. The reshow delay starts only after the slide-out has been waited for.
    m_containerIn = false;
    co_await AnimationDeadline::PlayAndWait(m_workerRVContainerAnimator, ANIM_WORKERRVCONTAINER_OUT, 0);
    TryShowWorkerRV(reshowSecs, true);
}

void WorkerSpeedRVButton::OnPressed() {
    if (!IsOfferOpen() || m_coolingDown) {
        return;
    }
    // The window is stopped before the ad is requested, or it could run out during the video and
    // slide the offer away. A failed ad starts a new window with its full time.
    if (WorkerSpeedRVButton* windowOwner = m_workerSpeedRVButton.Get()) {
        windowOwner->StopOpportunityWindow();
    }
    // The ad service may answer inside the call; nothing after it may undo what the answer did.
    engine::Handle<WorkerSpeedRVButton> self(this);
    Corvane::ShowRewardAd(
        AdLocations::Reward::WORKER_TEMP_SPEED_INCREASE,
        [self] {
            if (WorkerSpeedRVButton* offer = self.Get()) {
                offer->OnRewardAdSuccess();
            }
        },
        [self] {
            if (WorkerSpeedRVButton* offer = self.Get()) {
                offer->OnRewardAdFailed();
            }
        });
}

void WorkerSpeedRVButton::OnRewardAdSuccess() {
    SetInteractable(false);
    // The container stays in during the cooldown, so m_containerIn remains true and a worker
    // bought meanwhile does not start another show.
    m_coolingDown = true;
    m_cooldownRoutine = StartRoutine(Cooldown(Seconds(Settings().workerSpeedCooldownTimeMS)));
    GE::SendTemporarilyBoostWorkerSpeedEvent(Settings().workerSpeedMultiplier);
    RewardVideoAnalytics::SetupEvent(AdLocations::Reward::WORKER_TEMP_SPEED_INCREASE);
    RewardVideoAnalytics::RVWatched();
}

void WorkerSpeedRVButton::OnRewardAdFailed() {
    if (WorkerSpeedRVButton* windowOwner = m_workerSpeedRVButton.Get()) {
        windowOwner->StartOpportunityWindow();
    }
}

engine::Routine WorkerSpeedRVButton::Cooldown(float seconds) {
    // Real time: the boost's count shown to the player does not slow with the game.
    ShowCountdown(true);
    float remaining = seconds;
    ShowRemaining(remaining);
    while (remaining > 0) {
        co_await engine::NextFrame{};
        // Frame times are subtracted until the total reaches 0 or less; CountdownText clamps the
        // overshoot, so the last text is "0 secs".
        remaining -= engine::Time::UnscaledDeltaTime();
        ShowRemaining(remaining);
    }
    // Cleared before the button is enabled again, since OnPressed refuses presses while it is set.
    m_coolingDown = false;
    m_cooldownRoutine = {};
    SetInteractable(true);
    ShowCountdown(false);
    if (WorkerSpeedRVButton* windowOwner = m_workerSpeedRVButton.Get()) {
        windowOwner->StartOpportunityWindow();
    }
}

void WorkerSpeedRVButton::ShowRemaining(float secondsLeft) {
    engine::ui::Text* text = m_countdownTimerText.Get();
    if (!text) {
        return;
    }
    // The text is laid out again only when the shown number changes.
    std::string shown = CountdownText(secondsLeft);
    if (shown != text->GetText()) {
        text->SetText(std::move(shown));
    }
}

std::string WorkerSpeedRVButton::CountdownText(float secondsLeft) {
    // Nearest whole second, halves to even (the default rounding mode).
    long n = std::lrint(std::max(0.0f, secondsLeft));
    const char* unit = FORMAT_SECS;
    // The test uses the rounded number, the minutes the unrounded time: 60.4 rounds to 60 and
    // shows "60 secs", 60.6 rounds to 61 and shows "1 mins", and 119 also shows "1 mins" because
    // minutes are rounded down. Negative input shows "0 secs".
    if (n > SECONDS_IN_MINUTE) {
        n = static_cast<long>(std::floor(secondsLeft / static_cast<float>(SECONDS_IN_MINUTE)));
        unit = FORMAT_MINS;
    }
    return std::to_string(n) + " " + unit;
}

void WorkerSpeedRVButton::GameplayEvents_WorkerPurchasedEvent() {
    TryShowWorkerRV(INITIAL_RV_DELAY_TIME, true);
}

void WorkerSpeedRVButton::GameplayEvents_VehicleFullEvent() {
    m_ended = true;
    // Ends a waiting show, a running cooldown and any slide in progress on this component. Those
    // routines can no longer clear their own flags, so the flags are reset below.
    StopAllRoutines();
    // The window may run on another component, which StopAllRoutines here does not reach.
    if (WorkerSpeedRVButton* windowOwner = m_workerSpeedRVButton.Get()) {
        windowOwner->StopOpportunityWindow();
    }
    m_showPending = false;
    m_coolingDown = false;
    if (m_containerIn) {
        m_containerIn = false;
        SetInteractable(false);
        if (TQCore::AnimatorHelper* helper = m_workerRVContainerAnimator.Get()) {
            // Played without waiting, since no step follows the slide-out.
            helper->Play(ANIM_WORKERRVCONTAINER_OUT);
        }
    }
}
