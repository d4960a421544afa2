#pragma once
// One saved rival of a tournament: a generated name and a badge (an index into the tournament badges,
// −1 for none). Saved as {"m_competitorName": "...", "m_tournamentBadgeID": n}.
#include <nlohmann/json_fwd.hpp>

#include <string>

namespace TQGameplay {

struct TournamentCompetitorBase {
    std::string m_competitorName;
    int m_tournamentBadgeID = -1;

    const std::string& GetName() const { return m_competitorName; }
    int GetBadgeID() const { return m_tournamentBadgeID; }
    bool operator==(const TournamentCompetitorBase&) const = default;
};

void to_json(nlohmann::json& j, const TournamentCompetitorBase& c);
// Missing or mistyped members read as an empty name and no badge.
void from_json(const nlohmann::json& j, TournamentCompetitorBase& c);

} // namespace TQGameplay
