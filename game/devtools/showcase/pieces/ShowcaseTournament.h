#pragma once
// The showcase's own tournament manager: the kit's knock-out frame with the showcase's house
// tournaments standing in when the settings list none (they do by default, since no path of the game
// plays tournaments), and the tournament bucket created so the field and the round are kept between
// runs, as a game that plays tournaments would.
#include "game/meta/competition/tournaments/TournamentManagerBase.h"

class ShowcaseTournament : public TQGameplay::TournamentManagerBase {
    WC_TYPE_NAME(ShowcaseTournament)
public:
    // Made on an object of its own (the manager keeps its object across scene loads).
    static ShowcaseTournament* Create(const TQGameSettings::TournamentSettings& house,
                                      std::vector<std::string> badges);
};
