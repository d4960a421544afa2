#pragma once
// The tournaments' page: a knock-out cup against named rivals on a live ranking table. Each press
// of "play a round" scores the field (rivals at random from the run's seed, the player a little
// better), ranks it, and knocks the lowest out; the final round leaves one. Losing a round brings a
// fresh field for the same round. The field, the round and the best cup won are saved, so the next
// run carries on where this one stopped.
//
// Authored: "m_houseTournaments" ([{"tournamentClientID", "playersEliminatedPerRound",
// "playerStartAmount", "numberOfRounds"}]), "m_resetIndex", "m_badges" (icon names), "m_badgeColors",
// "m_playerName", "m_competitorParent", "m_titleText", "m_roundText", "m_statusText", "m_bestText",
// "m_cupIcon", "m_bestIcon", "m_playButton", "m_loseButton", "m_newButton".
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/meta/competition/tournaments/TournamentCompetitorBase.h"
#include "game/util/widgets/ClickListener.h"

#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui
namespace TQGameplay {
class RankedPlayer;
}
class ShowcaseTournament;

class TournamentPage : public engine::Component {
    WC_TYPE_NAME(TournamentPage)
public:
    struct HouseTournament {
        std::string tournamentClientID;
        int playersEliminatedPerRound = 0;
        int playerStartAmount = 0;
        int numberOfRounds = 1;
        void Fields(engine::FieldSet& f);
    };
    // Points come in steps of ten, so equal scores are common.
    static constexpr int POINTS_STEP = 10;

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void OnDestroy() override;

    void PlayRound();
    void LoseRound();
    void NewTournament();
    ShowcaseTournament* GetManager() const { return m_manager.Get(); }
    const std::string& GetStatus() const { return m_status; }
    int FieldSize() const { return static_cast<int>(m_entries.size()); }

private:
    struct Entry {
        engine::Handle<TQGameplay::RankedPlayer> player;
        TQGameplay::TournamentCompetitorBase record;
        bool isPlayer = false;
    };
    void RebuildField();
    void AddEntry(const TQGameplay::TournamentCompetitorBase& record, bool isPlayer);
    void RemoveEntry(const TQGameplay::RankedPlayer* player);
    void ClearField();
    void ShowState();
    void SetStatus(std::string status);
    std::string CupName(const std::string& clientID) const;

    std::vector<HouseTournament> m_houseTournaments;
    int m_resetIndex = 0;
    std::vector<std::string> m_badges;
    std::vector<engine::Color> m_badgeColors;
    std::string m_playerName = "YOU";
    engine::Handle<engine::Transform> m_competitorParent;
    engine::Handle<engine::ui::Text> m_titleText;
    engine::Handle<engine::ui::Text> m_roundText;
    engine::Handle<engine::ui::Text> m_statusText;
    engine::Handle<engine::ui::Text> m_bestText;
    engine::Handle<engine::ui::Image> m_cupIcon;
    engine::Handle<engine::ui::Image> m_bestIcon;
    engine::Handle<engine::ui::Button> m_playButton;
    engine::Handle<engine::ui::Button> m_loseButton;
    engine::Handle<engine::ui::Button> m_newButton;

    engine::Handle<ShowcaseTournament> m_manager;
    std::vector<Entry> m_entries;
    // After a cup is won the table shows the winner until the next press starts the next cup.
    bool m_showingWinner = false;
    std::string m_wonCup;
    int m_wonCupIndex = -1;
    std::string m_status;
    ClickListener m_playClick;
    ClickListener m_loseClick;
    ClickListener m_newClick;
};
