#pragma once
#include "engine/core/Component.h"

#include <cstdint>
#include <functional>

// Owns the timers of temporary effects (boosts, buffs, rides) and drops them all when the stage ends.
class TimeController : public engine::Component {
    WC_TYPE_NAME(TimeController)
public:
    // Runs finished after ms / 1000 whole seconds of scaled time (999 ms ends on the next frame).
    void StartTimer(int64_t ms, std::function<void()> finished);
    // As above; routine names this timer so the caller can stop it alone. Stopping a timer that has
    // already ended or been dropped does nothing.
    void StartTimer(int64_t ms, std::function<void()> finished, engine::RoutineHandle& routine);

    void Awake() override;
    void OnDestroy() override;

private:
    void GameplayEvents_StageComplete();
};

// Freezes game time while it exists. Nested stoppers restore the scale the first one found.
class TimeStopper : public engine::Component {
    WC_TYPE_NAME(TimeStopper)
public:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    float m_timeScale = 1.0f;
    bool m_counted = false;
};

class SlowmoToggler : public engine::Component {
    WC_TYPE_NAME(SlowmoToggler)
public:
    static constexpr float SLOWMO_TIME_SCALE = 0.25f;
    void Slowmo(bool slowmo);
};
