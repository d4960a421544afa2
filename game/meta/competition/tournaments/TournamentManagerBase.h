#pragma once
// The frame of a knock-out tournament against computer rivals, for a game to derive from. The remote
// settings list the tournaments (name, rounds, starting field, eliminations per round); this keeps the
// player's place in that list, the round being played and the saved field of rivals (generated names
// with an optional badge), advances rounds, remembers the best tournament beaten and loads a results
// area scene. Everything lives in the save store's tournament keys, whose bucket only a game that
// uses tournaments creates (CreateSaveBucket); without it nothing persists.
//
// Indices read from the store or the settings are kept inside the tournament list, an empty list
// counts as no tournaments at all, and no badges means no badge (−1).
//
// Instance is the last manager created (a global, like the kit's other managers). It keeps its
// object across scene loads, so put it on an object of its own.
//
// Authored: "m_resultsAreaScene" (a scene name), "m_competitorBadgePercentage" (0.5),
// "m_tournamentBadges" (icon shape names, one per tournament), "m_resultsArea".
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/meta/competition/tournaments/TournamentCompetitorBase.h"
#include "game/persistence/settings/GameSettings.h"

#include <functional>
#include <string>
#include <vector>

namespace TQGameplay {

class TournamentManagerBase : public engine::Component {
public:
    static constexpr const char* TOURNAMENT_AREA_KEY = "TOURNAMENT_AREA_KEY";

    static TournamentManagerBase* Instance() { return s_instance.Get(); }
    // Creates the tournament bucket in the running store, so the keys are kept from now on.
    static void CreateSaveBucket();

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void OnDestroy() override;

    // Starts the tournament at the stored index (wrapped to the reset index past the end) when the
    // final round has been reached or when forced; only while active. Flushes the store.
    void PopulateNewTournamentData(bool forceOverwrite);
    // A fresh field of competitorCount rivals replaces the saved one.
    virtual void SetupCompetitors(int competitorCount);
    // The end of a round. Failed: a new field of the same size, the round stays, false. Final round:
    // the best beaten rises, the index moves on (and the next tournament starts when asked), true.
    // Otherwise the next round, false. With saveData the store is flushed.
    virtual bool CheckTournamentComplete(bool playerFailed, bool saveData, bool generateNewTournament);

    bool IsFinalRound() const;
    bool HasActiveTournament() const;
    std::vector<TournamentCompetitorBase> GetCompetitorData() const;
    // Removes the first saved rival with this name and badge.
    void RemoveCompetitor(const TournamentCompetitorBase& competitorBase);
    int GetEliminationAmount() const;
    int GetCurrentRound() const;
    int GetFinalRound() const;
    int GetCurrentTournamentIndex() const;
    int GetHighestBeatenTournamentIndex() const;
    std::string GetCurrentTournamentClientID() const;
    // A badge index for a new rival: none below the badge chance, else any badge.
    int GetRandomTournamentBadgeID() const;
    // Icon names; empty for none.
    std::string GetPlayersCurrentBadge() const;
    std::string GetTournamentBadgeSprite(int index) const;
    std::string GetCurrentTournamentSprite() const;

    template <class T> T* GetResultsArea() const { return dynamic_cast<T*>(m_resultsAreaComponent.Get()); }
    template <class T> void SetResultsArea(T* component) {
        m_resultsAreaComponent = dynamic_cast<engine::Component*>(component);
    }
    // Loads / unloads the results-area scene as the TOURNAMENT_AREA_KEY scenario, then calls back.
    void LoadTournamentArea(std::function<void()> callback);
    void UnloadTournamentArea(std::function<void()> callback);

    void SetTournamentBadges(std::vector<std::string> badges) { m_tournamentBadges = std::move(badges); }
    bool IsActive() const { return m_isActive; }
    const std::vector<TQGameSettings::Tournament>& Tournaments() const { return m_tournaments; }
    int LoopIndex() const { return m_loopIndex; }

protected:
    // Takes a settings record as the tournament list (what start-up and every settings update do).
    void CacheSettings(const TQGameSettings::TournamentSettings& settings);

private:
    void ReadSettings();
    int ClampIndex(int index) const;

    std::string m_resultsAreaScene;
    float m_competitorBadgePercentage = 0.5f;
    std::vector<std::string> m_tournamentBadges;
    engine::Handle<engine::GameObject> m_resultsArea;
    std::vector<TQGameSettings::Tournament> m_tournaments;
    int m_loopIndex = 0;
    engine::Handle<engine::Component> m_resultsAreaComponent;
    bool m_isActive = false;
    int m_settingsListener = 0;

    inline static engine::Handle<TournamentManagerBase> s_instance;
};

} // namespace TQGameplay
