/*
 * Runs delayed callbacks as routines and controls the global time scale. Timers belong to the
 * TimeController that started them, while all TimeStopper instances share one count and one saved
 * scale.
 */
#include "game/core/TimeController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/core/events/GameplayEvents.h"

WC_REGISTER_COMPONENT(TimeController);
WC_REGISTER_COMPONENT(TimeStopper);
WC_REGISTER_COMPONENT(SlowmoToggler);

namespace {
engine::Routine RewardTimer(int64_t ms, std::function<void()> finished) {
    // Whole seconds only: the integer division is intended.
    co_await engine::WaitSeconds{static_cast<float>(ms / 1000)};
    if (finished) {
        finished();
    }
}

int g_stoppers = 0;
float g_savedScale = 1.0f;
} // namespace

void TimeController::Awake() {
    // Only a game manager that is already there: a stage object never brings one into being.
    if (GameManager::Exist()) {
        GameManager::Instance()->SetTimeController(this);
    }
    GameplayEvents::SubscribeStageComplete(
        GameplayEvents::BasicDelegate::Bind(this, &TimeController::GameplayEvents_StageComplete));
}

void TimeController::OnDestroy() {
    GameplayEvents::UnsubscribeStageComplete(
        GameplayEvents::BasicDelegate::Bind(this, &TimeController::GameplayEvents_StageComplete));
}

void TimeController::StartTimer(int64_t ms, std::function<void()> finished) {
    StartRoutine(RewardTimer(ms, std::move(finished)));
}

void TimeController::StartTimer(int64_t ms, std::function<void()> finished, engine::RoutineHandle& routine) {
    routine = StartRoutine(RewardTimer(ms, std::move(finished)));
}

void TimeController::GameplayEvents_StageComplete() {
    // Pending timers are dropped without calling finished, so an effect still running must be
    // ended by its owner.
    StopAllRoutines();
}

void TimeStopper::Awake() {
    m_timeScale = engine::Time::GetTimeScale();
    // Only the first stopper saves the scale, since later ones would read the 0 it set. Starting
    // at 0.25, two stoppers save 0.25 once, and it returns when the second of them goes.
    if (g_stoppers++ == 0) {
        g_savedScale = m_timeScale;
    }
    m_counted = true;
    engine::Time::SetTimeScale(0);
}

void TimeStopper::Update() {
    // Repeated every frame so that a scale set elsewhere, as by Slowmo, does not end the freeze.
    engine::Time::SetTimeScale(0);
}

void TimeStopper::OnDestroy() {
    // A stopper whose Awake never ran was not counted and must not lower the count.
    if (!m_counted) {
        return;
    }
    m_counted = false;
    if (--g_stoppers == 0) {
        engine::Time::SetTimeScale(g_savedScale);
    }
}

void SlowmoToggler::Slowmo(bool slowmo) {
    engine::Time::SetTimeScale(slowmo ? SLOWMO_TIME_SCALE : 1.0f);
}
