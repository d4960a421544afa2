#pragma once
// The worker-speed offer on the game screen. Once the player owns a worker its container slides in;
// taking the offer (a rewarded video at "worker_boost") makes every worker faster for the boost's
// time while the button counts down, then the offer opens again. An offer left alone for its window
// slides out and comes back after the reshow delay. A full vehicle ends the offer for the stage.
//
// Only one show waits at a time, and its conditions are checked again when its delay ends, so two
// workers bought in quick succession slide the container in once. With no rewarded video available
// the offer is not shown.
//
// Authored: "m_workerRVContainerAnimator" ("WorkerRVContainer_In", "WorkerRVContainer_Out"; the helper
// on this object when absent), "m_workerSpeedRVButton" (whose offer window runs; usually this one),
// "m_rvButton", "m_countdownTimerText".
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/util/widgets/ClickListener.h"

#include <functional>
#include <string>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
namespace TQCore {
class AnimatorHelper;
}

class WorkerSpeedRVButton : public engine::Component {
    WC_TYPE_NAME(WorkerSpeedRVButton)
public:
    static constexpr const char* ANIM_WORKERRVCONTAINER_IN = "WorkerRVContainer_In";
    static constexpr const char* ANIM_WORKERRVCONTAINER_OUT = "WorkerRVContainer_Out";
    static constexpr float INITIAL_RV_DELAY_TIME = 20.0f;
    static constexpr int SECONDS_IN_MINUTE = 60;
    static constexpr const char* FORMAT_MINS = "mins";
    static constexpr const char* FORMAT_SECS = "secs";

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The offer button.
    void OnPressed();
    // Slides the offer in after the delay (scaled seconds) when it may be shown then; with
    // tryReshowOpportunity the offer window starts once it is in.
    void TryShowWorkerRV(float delayTimeSecs, bool tryReshowOpportunity);

    // The offer window: after its time the missed-offer action runs. A new window replaces a running one.
    void StartOpportunityWindow();
    void StopOpportunityWindow();
    void SetMissedOpportunityCallback(std::function<void()> callback);

    // The cooldown's text for the seconds left: whole seconds up to a minute, else whole minutes.
    static std::string CountdownText(float secondsLeft);

    // In and taking presses: what a player sees as an open offer.
    bool IsOfferOpen() const;
    bool IsContainerIn() const { return m_containerIn; }
    bool IsShowPending() const { return m_showPending; }
    bool IsCoolingDown() const { return m_coolingDown; }
    bool HasEnded() const { return m_ended; }
    engine::ui::Button* GetButton() const;
    engine::ui::Text* GetCountdownText() const;

private:
    bool CanShow() const;
    bool PlayerOwnsWorker() const;
    void SetInteractable(bool interactable);
    void ShowCountdown(bool visible);
    void ShowRemaining(float secondsLeft);
    void OnRewardAdSuccess();
    void OnRewardAdFailed();
    void MissedOpportunity();
    engine::Routine ShowAfter(float delayTimeSecs, bool tryReshowOpportunity);
    engine::Routine OpportunityWindow(float seconds);
    engine::Routine HideThenReshow(float reshowSecs);
    engine::Routine Cooldown(float seconds);
    void GameplayEvents_WorkerPurchasedEvent();
    void GameplayEvents_VehicleFullEvent();

    engine::Handle<TQCore::AnimatorHelper> m_workerRVContainerAnimator;
    engine::Handle<WorkerSpeedRVButton> m_workerSpeedRVButton;
    engine::Handle<engine::ui::Button> m_rvButton;
    engine::Handle<engine::ui::Text> m_countdownTimerText;
    std::function<void()> m_missedOpportunityCallback;
    engine::RoutineHandle m_opportunityRoutine;
    engine::RoutineHandle m_cooldownRoutine;
    ClickListener m_click;
    bool m_containerIn = false;
    bool m_showPending = false;
    bool m_coolingDown = false;
    bool m_ended = false;
    bool m_subscribed = false;
};
