#pragma once
// The results area of a tournament (a scene of its own, loaded as the "TOURNAMENT_AREA_KEY" scenario):
// it is handed the rivals' objects and the player's to show them.
#include <vector>

namespace TQGameplay {

template <class T> class ITournamentResultsArea {
public:
    virtual ~ITournamentResultsArea() = default;
    virtual void HandleNonPlayerObjects(const std::vector<T>& objects) = 0;
    virtual void HandlePlayerObject(const T& player) = 0;
};

} // namespace TQGameplay
