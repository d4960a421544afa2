/*
 * Plays a knock-out cup by keeping two lists in step: the tournament manager's saved rivals and
 * the page's entries, each with a live player object on the shared ranking. RebuildField makes the
 * entries from the manager's list, so the manager must be updated first. PlayRound scores the
 * entries, sorts the ranking, lets KnockoutRound decide who falls, and then removes the losers
 * from both sides or starts a fresh field. Actions that go through report by SetStatus, which also
 * redraws the headings, so it comes after the other state has changed.
 */
#include "game/devtools/showcase/pages/TournamentPage.h"

// Button.h holds a handle to Graphic and does not include it.
#include "engine/ui/Graphic.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/IconShapes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameLog.h"
#include "game/devtools/showcase/pieces/ShowcaseTournament.h"
#include "game/meta/competition/rankings/RandomAINameManager.h"
#include "game/meta/competition/rankings/RankedPlayer.h"
#include "game/meta/competition/rankings/RankingManager.h"
#include "game/meta/competition/tournaments/KnockoutRound.h"
#include "game/persistence/Corvane.h"
#include "game/util/math/GameRandom.h"

#include <algorithm>

WC_REGISTER_COMPONENT(TournamentPage);

using TQGameplay::RankedPlayer;
using TQGameplay::RankingManager;
using TQGameplay::TournamentCompetitorBase;

namespace {
// The rivals score 10–100, the player 30–100: an edge, not a sure thing.
constexpr int RIVAL_LOWEST_STEPS = 1;
constexpr int PLAYER_LOWEST_STEPS = 3;
constexpr int HIGHEST_STEPS = 10;
} // namespace

void TournamentPage::HouseTournament::Fields(engine::FieldSet& f) {
    f.Field("tournamentClientID", tournamentClientID);
    f.Field("playersEliminatedPerRound", playersEliminatedPerRound);
    f.Field("playerStartAmount", playerStartAmount);
    f.Field("numberOfRounds", numberOfRounds);
}

void TournamentPage::Fields(engine::FieldSet& f) {
    f.StructList("m_houseTournaments", m_houseTournaments);
    f.Field("m_resetIndex", m_resetIndex);
    f.Field("m_badges", m_badges);
    f.Field("m_badgeColors", m_badgeColors);
    f.Field("m_playerName", m_playerName);
    f.Field("m_competitorParent", m_competitorParent);
    f.Field("m_titleText", m_titleText);
    f.Field("m_roundText", m_roundText);
    f.Field("m_statusText", m_statusText);
    f.Field("m_bestText", m_bestText);
    f.Field("m_cupIcon", m_cupIcon);
    f.Field("m_bestIcon", m_bestIcon);
    f.Field("m_playButton", m_playButton);
    f.Field("m_loseButton", m_loseButton);
    f.Field("m_newButton", m_newButton);
}

void TournamentPage::Awake() {
    TQGameSettings::TournamentSettings house;
    house.tournamentIsActive = true;
    house.tournamentResetIndex = m_resetIndex;
    // The four values are passed by position, so their order must follow the fields of the
    // settings' own tournament type.
    for (const HouseTournament& t : m_houseTournaments) {
        house.tournaments.push_back(
            {t.tournamentClientID, t.playersEliminatedPerRound, t.playerStartAmount, t.numberOfRounds});
    }
    // Rivals' names in an order of the run's seed rather than the lists' own.
    TQGameplay::RandomAINameManager::ShuffleList(0);
    // Comes after the shuffle, so rivals' names drawn from here on follow the shuffled order.
    m_manager = ShowcaseTournament::Create(house, m_badges);
    // A first visit (or a store without a field) starts the cup at the saved index.
    if (m_manager->IsActive() && !m_manager->HasActiveTournament()) {
        m_manager->PopulateNewTournamentData(true);
    }
    m_playClick.Listen(m_playButton.Get(), this, &TournamentPage::PlayRound);
    m_loseClick.Listen(m_loseButton.Get(), this, &TournamentPage::LoseRound);
    m_newClick.Listen(m_newButton.Get(), this, &TournamentPage::NewTournament);
    RebuildField();
    // The manager's list holds the rivals alone, so its size is used as it is; the other status
    // lines count m_entries, which includes the player.
    SetStatus(m_manager->IsActive()
                  ? "Round " + std::to_string(m_manager->GetCurrentRound()) + ": " +
                        std::to_string(m_manager->GetCompetitorData().size()) + " rivals are waiting"
                  : "No tournament is running");
}

void TournamentPage::OnDestroy() {
    // Awake created the manager on its own game object, so the page must destroy that object
    // itself. The handle is empty if Awake never ran or the object has already gone.
    if (ShowcaseTournament* manager = m_manager.Get()) {
        engine::Destroy(manager->GetGameObject());
    }
}

std::string TournamentPage::CupName(const std::string& clientID) const {
    // Works on a copy, so the ID used for lookups stays unchanged: "gold_cup" is shown as "gold
    // cup".
    std::string name = clientID;
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

void TournamentPage::SetStatus(std::string status) {
    // Kept even when there is no text widget, because GetStatus reads it. ShowState follows each
    // status, so callers set the manager, m_showingWinner and the won cup before they call this.
    m_status = std::move(status);
    if (engine::ui::Text* text = m_statusText.Get()) {
        text->SetText(m_status);
    }
    ShowState();
}

void TournamentPage::AddEntry(const TournamentCompetitorBase& record, bool isPlayer) {
    // Without an authored parent, the competitors go under the page's own transform.
    engine::GameObject* go =
        engine::GameObject::Create(isPlayer ? m_playerName : record.GetName(),
                                   m_competitorParent ? m_competitorParent.Get() : GetTransform());
    auto* player = go->AddComponent<RankedPlayer>();
    player->Init(isPlayer ? m_playerName : record.GetName(), isPlayer);
    RankingManager::ScoreChanged();
    // The entry stores its own copy of the record, which PlayRound later hands back to the manager
    // to remove the same competitor.
    m_entries.push_back({player, record, isPlayer});
}

void TournamentPage::RemoveEntry(const RankedPlayer* player) {
    auto found = std::find_if(m_entries.begin(), m_entries.end(),
                              [player](const Entry& e) { return e.player.Get() == player; });
    // A player that is not in the field is ignored, and an entry whose object has already gone is
    // simply erased below.
    if (found == m_entries.end()) {
        return;
    }
    if (RankedPlayer* p = found->player.Get()) {
        // Out of the table now, not when the object goes at the frame's end.
        if (RankingManager* ranking = RankingManager::Instance()) {
            ranking->DeregisterElement(p);
        }
        engine::Destroy(p->GetGameObject());
    }
    // Erased last, because the iterator is still needed for the player's handle above.
    m_entries.erase(found);
    RankingManager::ScoreChanged();
}

void TournamentPage::ClearField() {
    RankingManager* ranking = RankingManager::Instance();
    // Does for the whole field what RemoveEntry does for one, but leaves the entries in place
    // during the loop and clears them once at the end, so no iterator is invalidated. An empty
    // field, as on the first call from Awake, passes straight through.
    for (const Entry& e : m_entries) {
        if (RankedPlayer* p = e.player.Get()) {
            if (ranking) {
                ranking->DeregisterElement(p);
            }
            engine::Destroy(p->GetGameObject());
        }
    }
    m_entries.clear();
    RankingManager::ScoreChanged();
}

void TournamentPage::RebuildField() {
    ClearField();
    // Any rebuild ends the winner's display, so a caller that wants it must set the flag after
    // this. With no active tournament the table stays empty.
    m_showingWinner = false;
    ShowcaseTournament* manager = m_manager.Get();
    if (!manager || !manager->IsActive()) {
        return;
    }
    // The player does not come from the manager's list and is added here, so 9 rivals make 10
    // entries. That is why the status lines subtract 1 from the entry count.
    AddEntry({m_playerName, -1}, true);
    for (const TournamentCompetitorBase& rival : manager->GetCompetitorData()) {
        AddEntry(rival, false);
    }
}

void TournamentPage::PlayRound() {
    ShowcaseTournament* manager = m_manager.Get();
    RankingManager* ranking = RankingManager::Instance();
    if (!manager || !manager->IsActive() || !ranking) {
        return;
    }
    // After a win the table still holds the old cup's last entries. The first press swaps in the
    // next cup's field and then goes on to play its round in the same press.
    if (m_showingWinner) {
        RebuildField();
    }
    // Read before the completion check, which can move the manager on; the status lines below must
    // name the round just played.
    const int round = manager->GetCurrentRound();
    const int rounds = manager->GetFinalRound();
    const bool finalRound = manager->IsFinalRound();
    TQCore::IRandomSource& random = TQCore::GameRandom::Shared();
    std::vector<RankedPlayer*> field;
    // The draw is in steps, so the player's lowest, 3, becomes 3 × 10 = 30 points. The pointers
    // gathered here mark which ranked players belong to this cup.
    for (const Entry& e : m_entries) {
        if (RankedPlayer* p = e.player.Get()) {
            const int lowest = e.isPlayer ? PLAYER_LOWEST_STEPS : RIVAL_LOWEST_STEPS;
            p->SetPoints(TQCore::GameRandom::RangeInt(random, lowest, HIGHEST_STEPS) * POINTS_STEP);
            field.push_back(p);
        }
    }
    // Sorted once all scores are set and before the order is read; sorting earlier would rank some
    // players on old points.
    ranking->SortIfChanged();
    std::vector<RankedPlayer*> ranked;
    // The ranking is shared and may hold players from elsewhere. Filtering it, instead of sorting
    // the field, keeps the table's order, ties included, so the verdict matches what is shown.
    for (RankedPlayer* p : ranking->SortedPlayers()) {
        if (std::find(field.begin(), field.end(), p) != field.end()) {
            ranked.push_back(p);
        }
    }
    const TQGameplay::KnockoutRound::Outcome outcome =
        TQGameplay::KnockoutRound::Decide(ranked, manager->GetEliminationAmount(), finalRound);
    // Handled before any rival is removed: when the player falls, the whole field is replaced, so
    // single removals would be wasted.
    if (outcome.playerOut) {
        // The position counts from 0, so index 7 is reported as place 8. It is worked out before
        // RebuildField destroys the ranked players.
        const int place = static_cast<int>(
            std::find_if(ranked.begin(), ranked.end(), [](const RankedPlayer* p) { return p->IsPlayer(); }) -
            ranked.begin());
        manager->CheckTournamentComplete(true, true, false);
        Corvane::Save();
        RebuildField();
        SetStatus("Knocked out in place " + std::to_string(place + 1) + ": a fresh field of " +
                  std::to_string(m_entries.size() - 1) + " rivals for round " + std::to_string(round));
        return;
    }
    std::string out;
    for (RankedPlayer* p : outcome.out) {
        // The name and points are read first, since RemoveEntry destroys the player's object. The
        // record goes to the manager before that too, because it lives in the entry that
        // RemoveEntry erases.
        out += (out.empty() ? "" : ", ") + p->GetName() + " (" + std::to_string(p->Points()) + ")";
        auto entry = std::find_if(m_entries.begin(), m_entries.end(),
                                  [p](const Entry& e) { return e.player.Get() == p; });
        if (entry != m_entries.end()) {
            manager->RemoveCompetitor(entry->record);
        }
        RemoveEntry(p);
    }
    // Taken before the check below: once a cup is won, the manager already answers with the next
    // one.
    const std::string cup = CupName(manager->GetCurrentTournamentClientID());
    const int cupIndex = manager->GetCurrentTournamentIndex();
    if (manager->CheckTournamentComplete(false, true, true)) {
        // The field is left as it stands, so the winner stays on the table. The flag and the won
        // cup must be set before SetStatus, whose redraw reads them.
        m_showingWinner = true;
        m_wonCup = cup;
        m_wonCupIndex = cupIndex;
        SetStatus("You won the " + cup + "! Next up: the " +
                  CupName(manager->GetCurrentTournamentClientID()));
        GameLog("tournament: won the " + cup);
        return;
    }
    SetStatus("Round " + std::to_string(round) + " of " + std::to_string(rounds) +
              " done. Out: " + (out.empty() ? std::string("nobody") : out));
}

void TournamentPage::LoseRound() {
    ShowcaseTournament* manager = m_manager.Get();
    if (!manager || !manager->IsActive()) {
        return;
    }
    // The same call as a knock-out in PlayRound, without scoring anyone. If a won cup is still on
    // show, the rebuild clears it and the loss counts for the cup the manager is on now.
    manager->CheckTournamentComplete(true, true, false);
    Corvane::Save();
    RebuildField();
    SetStatus("Round " + std::to_string(manager->GetCurrentRound()) +
              " lost: " + std::to_string(m_entries.size() - 1) + " new rivals for another try");
}

void TournamentPage::NewTournament() {
    ShowcaseTournament* manager = m_manager.Get();
    if (!manager || !manager->IsActive()) {
        return;
    }
    // Starts over without asking how far the current cup has come; the rebuild also ends a
    // winner's display.
    manager->PopulateNewTournamentData(true);
    RebuildField();
    SetStatus("A new " + CupName(manager->GetCurrentTournamentClientID()) + ": " +
              std::to_string(m_entries.size() - 1) + " rivals");
}

void TournamentPage::ShowState() {
    ShowcaseTournament* manager = m_manager.Get();
    if (!manager) {
        return;
    }
    const int index = manager->GetCurrentTournamentIndex();
    if (engine::ui::Text* title = m_titleText.Get()) {
        // The cup just won stays on top until the next one starts.
        title->SetText(!manager->IsActive() ? std::string("NO CUP")
                       : m_showingWinner    ? m_wonCup
                                            : CupName(manager->GetCurrentTournamentClientID()));
    }
    if (engine::ui::Text* round = m_roundText.Get()) {
        round->SetText(m_showingWinner ? std::string("WON!")
                                       : "ROUND " + std::to_string(manager->GetCurrentRound()) + " OF " +
                                             std::to_string(manager->GetFinalRound()));
    }
    // An empty icon name hides the whole object. An index outside the authored colours leaves the
    // image's present colour alone, so a short colour list or a negative index does no harm.
    auto paint = [this](engine::ui::Image* image, int badgeIndex, const std::string& icon) {
        if (!image) {
            return;
        }
        image->GetGameObject()->SetActive(!icon.empty());
        image->SetIcon(engine::IconShapes::Find(icon, engine::IconShape::Star));
        if (badgeIndex >= 0 && badgeIndex < static_cast<int>(m_badgeColors.size())) {
            image->SetColor(m_badgeColors[badgeIndex]);
        }
    };
    // While the winner is shown, the manager's index already belongs to the next cup. After
    // winning cup 1 with cup 2 up next, the icon must still be drawn for 1.
    const int shownCup = m_showingWinner ? m_wonCupIndex : index;
    paint(m_cupIcon.Get(), shownCup, manager->GetTournamentBadgeSprite(shownCup));
    const int best = manager->GetHighestBeatenTournamentIndex();
    paint(m_bestIcon.Get(), best, manager->GetPlayersCurrentBadge());
    if (engine::ui::Text* text = m_bestText.Get()) {
        // The best index is checked against the list before it is used, so a value outside it
        // reads as no cup won.
        text->SetText(best >= 0 && best < static_cast<int>(manager->Tournaments().size())
                          ? "BEST CUP WON: " + CupName(manager->Tournaments()[best].tournamentClientID)
                          : std::string("NO CUP WON YET"));
    }
}
