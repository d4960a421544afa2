/*
 * Sums frame times and signals when the total passes the save period.
 */
#include "game/persistence/AutoSaveClock.h"

#include <cmath>

AutoSaveClock::AutoSaveClock(std::int64_t autoSaveEveryXMs)
    : m_autoSaveTimeSeconds(static_cast<float>(autoSaveEveryXMs) / 1000.0f) {}

bool AutoSaveClock::Tick(float unscaledDeltaSeconds) {
    // A NaN added to the timer would stay there and keep the comparison below false for good.
    if (!std::isfinite(unscaledDeltaSeconds) || unscaledDeltaSeconds < 0.0f) {
        return false;
    }
    m_autoSaveTimer += unscaledDeltaSeconds;
    if (m_autoSaveTimer > m_autoSaveTimeSeconds) {
        m_autoSaveTimer = 0.0f;
        return true;
    }
    return false;
}
