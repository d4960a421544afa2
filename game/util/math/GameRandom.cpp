/*
 * Holds two separate pieces of global state: the shared sequence, which Seed restarts, and an
 * optional run seed, which only SeedFor reads. Setting one leaves the other alone.
 */
#include "game/util/math/GameRandom.h"

#include <algorithm>

namespace TQCore {

namespace {
std::optional<std::uint64_t>& RunSeedSlot() {
    static std::optional<std::uint64_t> seed;
    return seed;
}

SeededRandom& Source() {
    static SeededRandom source(GameRandom::DEFAULT_SEED);
    return source;
}
} // namespace

IRandomSource& GameRandom::Shared() {
    return Source();
}

void GameRandom::Seed(std::uint64_t seed) {
    // Assigns into the existing object, so references handed out by Shared stay valid and continue
    // with the new sequence.
    Source() = SeededRandom(seed);
}

void GameRandom::SetRunSeed(std::uint64_t seed) {
    RunSeedSlot() = seed;
}

void GameRandom::ClearRunSeed() {
    RunSeedSlot().reset();
}

std::optional<std::uint64_t> GameRandom::RunSeed() {
    return RunSeedSlot();
}

std::uint64_t GameRandom::SeedFor(std::uint64_t fixedSeed, std::uint64_t salt) {
    const std::optional<std::uint64_t> run = RunSeedSlot();
    if (!run) {
        return fixedSeed;
    }
    // One step of a 64-bit mix, so nearby run seeds give unrelated sequences.
    std::uint64_t z = *run ^ (salt * 0x9E3779B97F4A7C15ull);
    // Each step can be undone, so for one salt two different run seeds never give the same result.
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int GameRandom::RangeInt(IRandomSource& random, int min, int max) {
    if (max <= min) {
        return min;
    }
    const double span = static_cast<double>(max) - static_cast<double>(min) + 1.0;
    const int offset = static_cast<int>(random.NextFloat() * span);
    // For [1, 6] the span is 6, so a draw of 0.5 gives offset 3 and result 4. The cap keeps max as
    // the limit should the product round up to the full span.
    return std::min(max, min + offset);
}

} // namespace TQCore
