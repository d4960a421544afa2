/*
 * Forwards pulses to the controller last set, which is neither opened nor closed here.
 */
#include "engine/input/Rumble.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {
SDL_GameController* g_pad = nullptr;
bool g_canRumble = false;

Uint16 Strength(float v) {
    // Clamping first keeps the cast in range: 1.5 gives 65535, -1 gives 0.
    return static_cast<Uint16>(std::clamp(v, 0.0f, 1.0f) * 65535.0f);
}
} // namespace

void Rumble::SetController(SDL_GameController* pad) {
    g_pad = pad;
    // False for a null pad, so Play needs no null check.
    g_canRumble = pad && SDL_GameControllerHasRumble(pad) == SDL_TRUE;
}

bool Rumble::IsAvailable() {
    return g_canRumble;
}

void Rumble::Play(float low, float high, int milliseconds) {
    if (g_canRumble && milliseconds > 0) {
        SDL_GameControllerRumble(g_pad, Strength(low), Strength(high), static_cast<Uint32>(milliseconds));
    }
}

} // namespace engine
