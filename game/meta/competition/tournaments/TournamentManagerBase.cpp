/*
 * Runs a series of tournaments whose settings are cached here while progress lives in the save
 * data under SaveKeys. PopulateNewTournamentData writes a tournament's rounds, elimination amount
 * and rivals; CheckTournamentComplete then moves the round on or, after the final one, moves to
 * the next tournament. Getters read the save data on demand, so progress has no second copy to
 * keep in step. Settings are read in Awake and again on each settings update.
 */
#include "game/meta/competition/tournaments/TournamentManagerBase.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/core/scenes/SceneHandler.h"
#include "game/meta/competition/rankings/RandomAINameManager.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/settings/GameSettingsEvents.h"
#include "game/persistence/store/CorvaneCollections.h"
#include "game/persistence/store/ProjectBuckets.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/services/Trellis.h"
#include "game/services/TrellisCore.h"
#include "game/util/math/GameRandom.h"

#include <algorithm>

namespace TQGameplay {

using namespace SaveKeys;

namespace {
// A tournament field bigger than this is a broken setting, not a field.
constexpr int MAX_FIELD = 1000;
} // namespace

void TournamentManagerBase::CreateSaveBucket() {
    if (TQCore::TrellisCore* core = Trellis::Core()) {
        core->GetSaveData().AddStartedBucket(std::make_unique<TQCore::SaveData::BucketTournaments>());
    }
}

void TournamentManagerBase::Fields(engine::FieldSet& f) {
    f.Field("m_resultsAreaScene", m_resultsAreaScene);
    f.Field("m_competitorBadgePercentage", m_competitorBadgePercentage);
    f.Field("m_tournamentBadges", m_tournamentBadges);
    f.Field("m_resultsArea", m_resultsArea);
}

void TournamentManagerBase::Awake() {
    s_instance = this;
    engine::World::Current().GetScenes().DontDestroyOnLoad(GetGameObject());
    // The listener holds a handle, not this, so a call after the manager is gone finds null and
    // does nothing.
    engine::Handle<TournamentManagerBase> self(this);
    m_settingsListener = GameSettingsEvents::SubscribeGameSettingsUpdated([self] {
        if (TournamentManagerBase* manager = self.Get()) {
            manager->ReadSettings();
        }
    });
    ReadSettings();
}

void TournamentManagerBase::OnDestroy() {
    GameSettingsEvents::UnsubscribeGameSettingsUpdated(m_settingsListener);
}

void TournamentManagerBase::ReadSettings() {
    CacheSettings(Corvane::GetGameSettings().gameplaySettings.tournamentSettings);
}

void TournamentManagerBase::CacheSettings(const TQGameSettings::TournamentSettings& settings) {
    // Assigned first, because ClampIndex below measures against this list. An empty list makes
    // tournaments inactive whatever the setting says.
    m_tournaments = settings.tournaments;
    m_isActive = settings.tournamentIsActive && !m_tournaments.empty();
    m_loopIndex = ClampIndex(settings.tournamentResetIndex);
}

int TournamentManagerBase::ClampIndex(int index) const {
    // With 5 tournaments, 9 becomes 4 and −2 becomes 0. For an empty list the 0 is no valid index,
    // so callers check for emptiness before using it to look up a tournament.
    return m_tournaments.empty() ? 0 : std::clamp(index, 0, static_cast<int>(m_tournaments.size()) - 1);
}

int TournamentManagerBase::GetCurrentTournamentIndex() const {
    return ClampIndex(Corvane::GetInt(CURRENT_TOURNAMENT_INDEX, 0));
}

int TournamentManagerBase::GetHighestBeatenTournamentIndex() const {
    return Corvane::GetInt(HIGHEST_BEATEN_TOURNAMENT_INDEX, -1);
}

void TournamentManagerBase::PopulateNewTournamentData(bool forceOverwrite) {
    // Without forceOverwrite a running tournament is kept: in round 2 of 3 nothing happens. On a
    // new save both rounds default to 1, which counts as the final round, so the first tournament
    // is made without forcing.
    if (!m_isActive || !(IsFinalRound() || forceOverwrite)) {
        return;
    }
    // Read unclamped, unlike GetCurrentTournamentIndex, to notice an index outside the list. If
    // the settings shrink from 8 tournaments to 5, a saved 6 restarts at m_loopIndex instead of
    // being clamped to 4.
    int index = Corvane::GetInt(CURRENT_TOURNAMENT_INDEX, 0);
    if (index < 0 || index >= static_cast<int>(m_tournaments.size())) {
        index = m_loopIndex;
        Corvane::SetInt(CURRENT_TOURNAMENT_INDEX, index);
    }
    const TQGameSettings::Tournament& tournament = m_tournaments[index];
    Corvane::SetString(CURRENT_TOURNAMENT_TITLE, tournament.tournamentClientID);
    Corvane::SetInt(CURRENT_TOURNAMENT_CURRENT_ROUND, 1);
    // At least 1, so a tournament set to 0 rounds has a single round that is also its final.
    Corvane::SetInt(CURRENT_TOURNAMENT_FINAL_ROUND, std::max(1, tournament.numberOfRounds));
    Corvane::SetInt(CURRENT_TOURNAMENT_ELIMINATION_AMOUNT, std::max(0, tournament.playersEliminatedPerRound));
    SetupCompetitors(std::clamp(tournament.playerStartAmount, 0, MAX_FIELD));
    Corvane::Save();
}

// Replaces the whole saved field but leaves Corvane::Save to the caller. Names come from the
// general list in turn, so they can repeat once the draws wrap round.
void TournamentManagerBase::SetupCompetitors(int competitorCount) {
    std::vector<TournamentCompetitorBase> field;
    for (int i = 0; i < std::clamp(competitorCount, 0, MAX_FIELD); ++i) {
        field.push_back({RandomAINameManager::GetRandomName(), GetRandomTournamentBadgeID()});
    }
    Corvane::SetList(CURRENT_TOURNAMENT_COMPETITORS, field);
}

// Call it once per finished round, since each successful call moves the round or the tournament
// on. Returns true just when the final round was won.
bool TournamentManagerBase::CheckTournamentComplete(bool playerFailed, bool saveData,
                                                    bool generateNewTournament) {
    if (playerFailed) {
        // A failed player stays in the same round and tournament and meets as many rivals as are
        // saved now, newly drawn.
        SetupCompetitors(static_cast<int>(GetCompetitorData().size()));
        return false;
    }
    bool complete = false;
    if (IsFinalRound()) {
        const int index = GetCurrentTournamentIndex();
        // Only ever raised, so winning an earlier tournament again after looping back doesn't
        // lower it.
        if (GetHighestBeatenTournamentIndex() < index) {
            Corvane::SetInt(HIGHEST_BEATEN_TOURNAMENT_INDEX, index);
        }
        // After the last tournament play goes back to m_loopIndex: with 5 tournaments, index 4
        // gives 5, which is past the end.
        int next = index + 1;
        if (next >= static_cast<int>(m_tournaments.size())) {
            next = m_loopIndex;
        }
        Corvane::SetInt(CURRENT_TOURNAMENT_INDEX, next);
        if (generateNewTournament) {
            // Relies on the new index being stored already and on the saved round still being the
            // final one, or the unforced call would do nothing. It sets the round back to 1 and,
            // when it fills in a tournament, saves even if saveData is false.
            PopulateNewTournamentData(false);
        }
        complete = true;
    } else {
        Corvane::SetInt(CURRENT_TOURNAMENT_CURRENT_ROUND, GetCurrentRound() + 1);
    }
    if (saveData) {
        Corvane::Save();
    }
    return complete;
}

bool TournamentManagerBase::IsFinalRound() const {
    return GetCurrentRound() >= GetFinalRound();
}

bool TournamentManagerBase::HasActiveTournament() const {
    // Judged by the saved field alone: it takes two or more rivals, and m_isActive is not looked
    // at.
    return GetCompetitorData().size() > 1;
}

std::vector<TournamentCompetitorBase> TournamentManagerBase::GetCompetitorData() const {
    return Corvane::GetList<TournamentCompetitorBase>(CURRENT_TOURNAMENT_COMPETITORS);
}

void TournamentManagerBase::RemoveCompetitor(const TournamentCompetitorBase& competitorBase) {
    std::vector<TournamentCompetitorBase> field = GetCompetitorData();
    // Matches by name and badge together and removes the first match, so of two identical rivals
    // one remains. The field was read as a copy, hence the SetList afterwards.
    auto found = std::find(field.begin(), field.end(), competitorBase);
    if (found != field.end()) {
        field.erase(found);
        Corvane::SetList(CURRENT_TOURNAMENT_COMPETITORS, field);
    }
}

int TournamentManagerBase::GetEliminationAmount() const {
    return std::max(0, Corvane::GetInt(CURRENT_TOURNAMENT_ELIMINATION_AMOUNT, 0));
}

int TournamentManagerBase::GetCurrentRound() const {
    return Corvane::GetInt(CURRENT_TOURNAMENT_CURRENT_ROUND, 1);
}

int TournamentManagerBase::GetFinalRound() const {
    return Corvane::GetInt(CURRENT_TOURNAMENT_FINAL_ROUND, 1);
}

std::string TournamentManagerBase::GetCurrentTournamentClientID() const {
    return m_tournaments.empty() ? std::string()
                                 : m_tournaments[GetCurrentTournamentIndex()].tournamentClientID;
}

int TournamentManagerBase::GetRandomTournamentBadgeID() const {
    TQCore::IRandomSource& random = TQCore::GameRandom::Shared();
    const float r = random.NextFloat();
    // The percentage is the threshold below which a rival gets no badge: at 0.3 a draw of 0.25
    // gives −1, while 0.6 goes on to pick one. The draw comes before the check for an empty list,
    // so it uses up a random number either way.
    if (r < m_competitorBadgePercentage || m_tournamentBadges.empty()) {
        return -1;
    }
    return TQCore::GameRandom::RangeInt(random, 0, static_cast<int>(m_tournamentBadges.size()) - 1);
}

std::string TournamentManagerBase::GetTournamentBadgeSprite(int index) const {
    // An index outside the list gives an empty name; this covers −1 for no badge and saved badges
    // beyond the end of the present list.
    return index >= 0 && index < static_cast<int>(m_tournamentBadges.size()) ? m_tournamentBadges[index]
                                                                             : std::string();
}

std::string TournamentManagerBase::GetPlayersCurrentBadge() const {
    // Badges are matched to tournaments by index. Before the first win the highest index is −1,
    // which gives an empty name.
    return GetTournamentBadgeSprite(GetHighestBeatenTournamentIndex());
}

std::string TournamentManagerBase::GetCurrentTournamentSprite() const {
    return m_tournaments.empty() ? std::string() : GetTournamentBadgeSprite(GetCurrentTournamentIndex());
}

void TournamentManagerBase::LoadTournamentArea(std::function<void()> callback) {
    // Without a SceneHandler nothing is loaded and the callback is not called.
    if (SceneHandler* scenes = SceneHandler::Instance()) {
        scenes->LoadScenario(TOURNAMENT_AREA_KEY, m_resultsAreaScene, std::move(callback), false, false);
    }
}

void TournamentManagerBase::UnloadTournamentArea(std::function<void()> callback) {
    if (SceneHandler* scenes = SceneHandler::Instance()) {
        // Uses the same key as LoadTournamentArea, which is how the two calls refer to the same
        // scenario.
        scenes->UnloadScenario(TOURNAMENT_AREA_KEY, std::move(callback));
    }
}

} // namespace TQGameplay
