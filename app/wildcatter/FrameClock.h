#pragma once
// How much time each frame advances the world: a fixed step (headless runs and screenshots, so
// frame N always shows the same moment) or the wall clock with long gaps clamped.
#include <chrono>

class FrameClock {
public:
    static constexpr double STEP_SECONDS = 1.0 / 60.0;
    // A stall (a dragged window, a debugger) counts as at most this much.
    static constexpr double MAX_GAP_SECONDS = 0.1;

    explicit FrameClock(bool stepped) : m_stepped(stepped) {}
    bool IsStepped() const { return m_stepped; }

    // Seconds since the previous call (the first call gives one step).
    double NextDelta();
    // The wall-clock gap clamped into (0, MAX_GAP_SECONDS]; non-finite or negative gaps give one step.
    static double ClampGap(double seconds);

private:
    using Clock = std::chrono::steady_clock;
    bool m_stepped;
    bool m_started = false;
    Clock::time_point m_last;
};
