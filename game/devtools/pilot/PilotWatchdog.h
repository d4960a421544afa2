#pragma once
// Tells when the pilot has stopped getting anywhere: the caller folds what it can see of the game
// (what purchase areas still ask for, what is built, screens, stage counters) into a fingerprint;
// a fingerprint that stays the same for the limit's length of game time means no progress.
#include "game/devtools/pilot/PilotStageView.h"

#include <cstdint>

class PilotWatchdog {
public:
    explicit PilotWatchdog(float limitSeconds) : m_limit(limitSeconds) {}

    // True once the fingerprint has not changed for the limit; a change starts the count again.
    bool Observe(std::uint64_t fingerprint, float deltaTime);
    float IdleSeconds() const { return m_idle; }
    float Limit() const { return m_limit; }
    void Restart() { m_idle = 0; }

    // What the view shows that moves when play gets somewhere: what purchase areas still ask for,
    // what is open or built (areas, inputs, deposits, rope ends, sockets), whether the worker is there
    // and holds a rope end. Goods carried about are left out: fetching without delivering is no progress.
    static std::uint64_t Fingerprint(const pilot::StageView& view);
    // Folds one more value into a fingerprint.
    static std::uint64_t Mix(std::uint64_t hash, std::int64_t value);

private:
    float m_limit;
    float m_idle = 0;
    std::uint64_t m_last = 0;
    bool m_seen = false;
};
