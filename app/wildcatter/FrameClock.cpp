/*
 * Turns steady-clock readings into frame steps: NextDelta remembers the last reading and sends the
 * gap through ClampGap, while stepped mode skips the clock entirely.
 */
#include "FrameClock.h"

#include <algorithm>
#include <cmath>

double FrameClock::ClampGap(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0) {
        return STEP_SECONDS;
    }
    return std::min(seconds, MAX_GAP_SECONDS);
}

double FrameClock::NextDelta() {
    if (m_stepped) {
        return STEP_SECONDS;
    }
    Clock::time_point now = Clock::now();
    double gap = m_started ? std::chrono::duration<double>(now - m_last).count() : STEP_SECONDS;
    m_started = true;
    m_last = now;
    return ClampGap(gap);
}
