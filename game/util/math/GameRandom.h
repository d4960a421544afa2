#pragma once
// The run's shared random source. A global on purpose: the shared library's kits (rival names,
// badges, ghost order, flock spacing) draw from "the engine's random generator" the way the library
// expects one, and the program seeds it once from --seed, so the same seed repeats a run. Without a
// seed it starts from DEFAULT_SEED, so runs repeat anyway.
#include "game/util/math/RandomSource.h"

#include <cstdint>
#include <optional>

namespace TQCore {

class GameRandom {
public:
    static constexpr std::uint64_t DEFAULT_SEED = 0x5EED5EEDull;

    static IRandomSource& Shared();
    // Restarts the shared sequence.
    static void Seed(std::uint64_t seed);

    // The seed the run was started with (--seed), if any. The game's own small sequences (where a
    // crate lands) keep their fixed seeds unless the run names one, so a seed varies a run while
    // runs and tests without one repeat exactly.
    static void SetRunSeed(std::uint64_t seed);
    static void ClearRunSeed();
    static std::optional<std::uint64_t> RunSeed();
    // A sequence's own seed under the run's: `salt` keeps two sequences from drawing alike.
    static std::uint64_t SeedFor(std::uint64_t fixedSeed, std::uint64_t salt);

    // Uniform whole number in [min, max], both included; min when max < min.
    static int RangeInt(IRandomSource& random, int min, int max);
};

} // namespace TQCore
