/*
 * Holds handles to the registered competitors and sorts them late. Registering a new competitor or
 * changing points just raises m_scoreChanged; LateUpdate then calls SortIfChanged, which sorts
 * once and raises the event. Until that happens, SortedPlayers and PositionOf answer from the old
 * order.
 */
#include "game/meta/competition/rankings/RankingManager.h"

#include "engine/core/ComponentRegistry.h"
#include "game/meta/competition/rankings/RankedPlayer.h"
#include "game/util/text/TextCompare.h"

#include <algorithm>

namespace TQGameplay {

WC_REGISTER_COMPONENT(RankingManager);

bool RankingManager::ComesBefore(const RankedPlayer& a, const RankedPlayer& b) {
    if (a.Points() != b.Points()) {
        return a.Points() > b.Points();
    }
    if (&a == &b) {
        return false;
    }
    // Two local players fall through to their names, so the order stays a strict one.
    if (a.IsPlayer() != b.IsPlayer()) {
        return a.IsPlayer();
    }
    return TQCore::CompareText(a.Name(), b.Name()) > 0;
}

void RankingManager::RegisterElement(RankedPlayer* rankedElement) {
    if (!rankedElement) {
        return;
    }
    const bool present = std::any_of(m_ranking.begin(), m_ranking.end(),
                                     [rankedElement](const auto& h) { return h.Get() == rankedElement; });
    if (!present) {
        m_ranking.emplace_back(rankedElement);
        m_scoreChanged = true;
    }
}

void RankingManager::DeregisterElement(RankedPlayer* rankedElement) {
    // Handles whose object is gone are dropped along the way. Removal keeps the others in order,
    // so no sort is needed.
    std::erase_if(m_ranking, [rankedElement](const auto& h) { return !h || h.Get() == rankedElement; });
}

void RankingManager::Clear() {
    m_ranking.clear();
}

void RankingManager::ScoreChanged() {
    if (RankingManager* manager = Instance()) {
        manager->m_scoreChanged = true;
    }
}

std::vector<RankedPlayer*> RankingManager::SortedPlayers() const {
    std::vector<RankedPlayer*> out;
    out.reserve(m_ranking.size());
    for (const auto& h : m_ranking) {
        if (RankedPlayer* p = h.Get()) {
            out.push_back(p);
        }
    }
    return out;
}

int RankingManager::PositionOf(const RankedPlayer* player) const {
    int index = 0;
    for (const auto& h : m_ranking) {
        // Dead handles are not counted, so the result matches the index in SortedPlayers. A null
        // player is never found and gives −1.
        if (const RankedPlayer* p = h.Get()) {
            if (p == player) {
                return index;
            }
            ++index;
        }
    }
    return -1;
}

void RankingManager::LateUpdate() {
    SortIfChanged();
}

void RankingManager::SortIfChanged() {
    if (!m_scoreChanged) {
        return;
    }
    // Must come before the sort, because the comparison dereferences both handles.
    std::erase_if(m_ranking, [](const auto& h) { return !h; });
    std::stable_sort(m_ranking.begin(), m_ranking.end(),
                     [](const auto& a, const auto& b) { return ComesBefore(*a.Get(), *b.Get()); });
    // Cleared before the event, so that a listener that changes points raises the flag again and
    // gets another sort next time. Clearing it afterwards would lose that change.
    m_scoreChanged = false;
    s_rankingChanged.Raise();
}

} // namespace TQGameplay
