/*
 * Builds a table once from the manager's current order. Start copies the row template for each
 * competitor, fills the copy through RankingCell::Init and keeps a handle to it. A sort that is
 * still pending is not run first, so the rows show the order as it stands.
 */
#include "game/meta/competition/rankings/RankingWidget.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/meta/competition/rankings/RankedPlayer.h"
#include "game/meta/competition/rankings/RankingCell.h"
#include "game/meta/competition/rankings/RankingManager.h"

namespace TQGameplay {

WC_REGISTER_COMPONENT(RankingWidget);

void RankingWidget::Fields(engine::FieldSet& f) {
    f.Field("m_cellModel", m_cellModel);
    f.Field("m_layout", m_layout);
}

void RankingWidget::Start() {
    RankingManager* manager = RankingManager::Instance();
    if (!manager) {
        return;
    }
    engine::Transform* parent = m_layout ? m_layout.Get() : GetTransform();
    const std::vector<RankedPlayer*> players = manager->SortedPlayers();
    for (size_t i = 0; i < players.size(); ++i) {
        engine::GameObject* row = engine::Instantiate(m_cellModel, parent);
        RankingCell* cell = row ? row->GetComponent<RankingCell>() : nullptr;
        if (!cell) {
            // A copy without a RankingCell is removed, and building stops, since further copies
            // come from the same template.
            if (row) {
                engine::Destroy(row);
            }
            return;
        }
        cell->Init(*players[i], static_cast<int>(i));
        m_rows.emplace_back(cell);
    }
}

} // namespace TQGameplay
