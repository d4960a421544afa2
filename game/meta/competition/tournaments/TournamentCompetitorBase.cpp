/*
 * Converts a saved rival to and from JSON, checking each member on its own so that a bad one
 * doesn't cost the other.
 */
#include "game/meta/competition/tournaments/TournamentCompetitorBase.h"

#include <nlohmann/json.hpp>

namespace TQGameplay {

void to_json(nlohmann::json& j, const TournamentCompetitorBase& c) {
    j = nlohmann::json{{"m_competitorName", c.m_competitorName},
                       {"m_tournamentBadgeID", c.m_tournamentBadgeID}};
}

void from_json(const nlohmann::json& j, TournamentCompetitorBase& c) {
    c = TournamentCompetitorBase();
    if (!j.is_object()) {
        return;
    }
    if (auto name = j.find("m_competitorName"); name != j.end() && name->is_string()) {
        c.m_competitorName = name->get<std::string>();
    }
    if (auto badge = j.find("m_tournamentBadgeID"); badge != j.end() && badge->is_number_integer()) {
        const auto id = badge->get<std::int64_t>();
        // Checked as 64-bit before narrowing, so an oversized number becomes −1 instead of some
        // other badge: 5000000 reads as −1.
        c.m_tournamentBadgeID = id >= -1 && id <= 1000000 ? static_cast<int>(id) : -1;
    }
}

} // namespace TQGameplay
