/*
 * Refills a fixed set of rows whenever RankingManager announces a sort. Awake subscribes and
 * OnDestroy unsubscribes; in between, the event leads to UpdateTable, which reads the sorted list
 * afresh and passes each row its competitor and index.
 */
#include "game/meta/competition/rankings/RealTimeRankingWidget.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/meta/competition/rankings/RankedPlayer.h"
#include "game/meta/competition/rankings/RankingCell.h"
#include "game/meta/competition/rankings/RankingManager.h"

namespace TQGameplay {

WC_REGISTER_COMPONENT(RealTimeRankingWidget);

void RealTimeRankingWidget::Fields(engine::FieldSet& f) {
    f.Field("m_elements", m_elements);
    f.Field("m_extraElement", m_extraElement);
}

void RealTimeRankingWidget::Awake() {
    RankingManager::SubscribeRankingChanged(
        RankingManager::BasicDelegate::Bind(this, &RealTimeRankingWidget::RankingManager_RankingChanged));
    // Fills the rows at once, since the event comes only with the next sort.
    UpdateTable();
}

void RealTimeRankingWidget::OnDestroy() {
    // The event is static and outlives the widget, so the binding has to be removed, named by the
    // same object and method as in Awake.
    RankingManager::UnsubscribeRankingChanged(
        RankingManager::BasicDelegate::Bind(this, &RealTimeRankingWidget::RankingManager_RankingChanged));
}

void RealTimeRankingWidget::UpdateTable() {
    RankingManager* manager = RankingManager::Instance();
    const std::vector<RankedPlayer*> players =
        manager ? manager->SortedPlayers() : std::vector<RankedPlayer*>{};
    bool playerShown = false;
    for (size_t i = 0; i < m_elements.size(); ++i) {
        RankingCell* row = m_elements[i].Get();
        if (!row) {
            // An unset row still uses up its index: the rows after it keep their own places, and
            // competitor i is not moved to another row.
            continue;
        }
        const bool shown = i < players.size();
        row->GetGameObject()->SetActive(shown);
        if (shown) {
            row->Init(*players[i], static_cast<int>(i));
            playerShown = playerShown || players[i]->IsPlayer();
        }
    }
    RankingCell* extra = m_extraElement.Get();
    if (!extra) {
        return;
    }
    if (playerShown) {
        extra->GetGameObject()->SetActive(false);
        return;
    }
    int found = -1;
    // Starts just past the rows. With 5 rows and the local player at index 7, the extra row gets
    // position 7 and shows place 8.
    for (size_t i = m_elements.size(); i < players.size(); ++i) {
        if (players[i]->IsPlayer()) {
            found = static_cast<int>(i);
        }
    }
    extra->GetGameObject()->SetActive(true);
    if (found >= 0) {
        extra->Init(*players[found], found);
    }
}

} // namespace TQGameplay
