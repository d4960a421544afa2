/*
 * Splits an already ranked field into those who stay and those who go out: Survivors works out how
 * many stay, and Decide cuts the list there, keeping its order.
 */
#include "game/meta/competition/tournaments/KnockoutRound.h"

#include "game/meta/competition/rankings/RankedPlayer.h"

#include <algorithm>

namespace TQGameplay {

int KnockoutRound::Survivors(int fieldSize, int eliminationAmount, bool finalRound) {
    if (fieldSize <= 0) {
        return 0;
    }
    if (finalRound) {
        return 1;
    }
    // At least one stays: 10 with 3 eliminated leaves 7, and 3 with 5 eliminated leaves 1. A
    // negative amount eliminates nobody. The empty field is handled above, as clamp needs its
    // lower bound not to exceed the upper.
    return std::clamp(fieldSize - std::max(0, eliminationAmount), 1, fieldSize);
}

KnockoutRound::Outcome KnockoutRound::Decide(const std::vector<RankedPlayer*>& ranked, int eliminationAmount,
                                             bool finalRound) {
    Outcome outcome;
    const int survivors = Survivors(static_cast<int>(ranked.size()), eliminationAmount, finalRound);
    for (int i = 0; i < static_cast<int>(ranked.size()); ++i) {
        if (i < survivors) {
            outcome.staying.push_back(ranked[i]);
        } else {
            outcome.out.push_back(ranked[i]);
            outcome.playerOut = outcome.playerOut || ranked[i]->IsPlayer();
        }
    }
    return outcome;
}

} // namespace TQGameplay
