#pragma once

#include <cstdint>

// Counts real (unscaled) time and says when the save store is due a flush, so saving goes on while
// the game's time is slowed or stopped.
class AutoSaveClock {
public:
    static constexpr std::int64_t DEFAULT_PERIOD_MS = 10000;

    explicit AutoSaveClock(std::int64_t autoSaveEveryXMs = DEFAULT_PERIOD_MS);

    // True once the time since the last flush exceeds the period; the count then starts again.
    // Negative or non-finite deltas are ignored.
    bool Tick(float unscaledDeltaSeconds);

    float GetTimer() const { return m_autoSaveTimer; }
    float GetPeriodSeconds() const { return m_autoSaveTimeSeconds; }

private:
    float m_autoSaveTimer = 0.0f;
    float m_autoSaveTimeSeconds;
};
