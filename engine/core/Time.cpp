/*
 * Holds the clock state shared by the program, which World resets and advances.
 */
#include "engine/core/Time.h"

#include <cmath>

namespace engine {

Time::State Time::s;

void Time::SetTimeScale(float scale) {
    if (std::isfinite(scale) && scale >= 0.0f) {
        s.timeScale = scale;
    }
}

} // namespace engine
