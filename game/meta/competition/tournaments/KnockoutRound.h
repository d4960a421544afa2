#pragma once
// How a knock-out round ends, for a game playing a tournament: the field is ranked in the ranking's
// order (points, then the local player, then names) and the last ones go out: eliminationAmount of
// them, or all but the winner in the final round, and never the whole field.
#include <vector>

namespace TQGameplay {

class RankedPlayer;

class KnockoutRound {
public:
    struct Outcome {
        std::vector<RankedPlayer*> staying; // in ranking order
        std::vector<RankedPlayer*> out;     // in ranking order
        bool playerOut = false;
    };

    static int Survivors(int fieldSize, int eliminationAmount, bool finalRound);
    // ranked: the competitors in ranking order (RankingManager::SortedPlayers after its sort).
    static Outcome Decide(const std::vector<RankedPlayer*>& ranked, int eliminationAmount, bool finalRound);
};

} // namespace TQGameplay
