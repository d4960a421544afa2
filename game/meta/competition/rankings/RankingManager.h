#pragma once
// The scene's ranking: every registered RankedPlayer, kept sorted by points. Changes made during a
// frame are sorted once, after every per-frame update, and announced with one RankingChanged.
//
// Order: more points first; on equal points the local player first; then by name, descending (a
// rival whose name starts with Z comes before one starting with A). The sort is stable, so two
// entries that compare equal (two local players with one name) keep their order.
#include "game/core/SceneSingleton.h"
#include "game/core/events/GameplayEvent.h"

#include <vector>

namespace TQGameplay {

class RankedPlayer;

class RankingManager : public SceneSingleton<RankingManager> {
    WC_TYPE_NAME(RankingManager)
public:
    using BasicDelegate = GameplayDelegate<>;

    void LateUpdate() override;

    // Adds a competitor not yet present and asks for a re-sort.
    void RegisterElement(RankedPlayer* rankedElement);
    // Removes without a re-sort or an event.
    void DeregisterElement(RankedPlayer* rankedElement);
    // Empties the ranking without an event.
    void Clear();
    // Asks the scene's manager (if there is one) for a re-sort at the end of the frame.
    static void ScoreChanged();
    // The competitors as of the last sort (new ones at the end until then).
    std::vector<RankedPlayer*> SortedPlayers() const;
    int PositionOf(const RankedPlayer* player) const;
    bool IsSortDue() const { return m_scoreChanged; }
    // Sorts now when a change is pending; what LateUpdate does.
    void SortIfChanged();

    // Whether a goes before b in the ranking.
    static bool ComesBefore(const RankedPlayer& a, const RankedPlayer& b);

    static void SubscribeRankingChanged(const BasicDelegate& callback) {
        s_rankingChanged.Subscribe(callback);
    }
    static void UnsubscribeRankingChanged(const BasicDelegate& callback) {
        s_rankingChanged.Unsubscribe(callback);
    }
    static std::uint64_t RankingChangedCount() { return s_rankingChanged.RaiseCount(); }

protected:
    void Init() override {}

private:
    std::vector<engine::Handle<RankedPlayer>> m_ranking;
    bool m_scoreChanged = false;

    inline static GameplayEvent<> s_rankingChanged{"RankingManager.RankingChanged"};
};

} // namespace TQGameplay
