#include "game/util/math/GameRandom.h"

#include <algorithm>

namespace TQCore {

namespace {
SeededRandom& Source() {
    static SeededRandom source(GameRandom::DEFAULT_SEED);
    return source;
}
} // namespace

IRandomSource& GameRandom::Shared() {
    return Source();
}

void GameRandom::Seed(std::uint64_t seed) {
    Source() = SeededRandom(seed);
}

int GameRandom::RangeInt(IRandomSource& random, int min, int max) {
    if (max <= min) {
        return min;
    }
    const double span = static_cast<double>(max) - static_cast<double>(min) + 1.0;
    const int offset = static_cast<int>(random.NextFloat() * span);
    return std::min(max, min + offset);
}

} // namespace TQCore
