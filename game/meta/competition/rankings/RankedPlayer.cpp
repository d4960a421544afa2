/*
 * Keeps a competitor's points and reports changes to the RankingManager instead of sorting
 * anything itself. Awake registers the component, AddPoints and SetPoints mark the order as out of
 * date, and OnDestroy takes it out of the list again.
 */
#include "game/meta/competition/rankings/RankedPlayer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "game/meta/competition/rankings/RankingManager.h"

namespace TQGameplay {

WC_REGISTER_COMPONENT(RankedPlayer);

void RankedPlayer::Fields(engine::FieldSet& f) {
    f.Field("m_name", m_name);
    f.Field("m_points", m_points);
    f.Field("m_isPlayer", m_isPlayer);
}

void RankedPlayer::Awake() {
    if (RankingManager* manager = RankingManager::Instance()) {
        manager->RegisterElement(this);
    }
}

void RankedPlayer::OnDestroy() {
    // While the program quits there is no manager to leave, and none is made.
    if (RankingManager::Exist()) {
        RankingManager::Instance()->DeregisterElement(this);
    }
}

void RankedPlayer::Init(const std::string& name, bool isPlayer) {
    m_name = name;
    m_isPlayer = isPlayer;
    m_points = 0;
}

void RankedPlayer::AddPoints(int points) {
    m_points += points;
    RankingManager::ScoreChanged();
}

void RankedPlayer::SetPoints(int points) {
    m_points = points;
    RankingManager::ScoreChanged();
}

int RankedPlayer::GetPosition() const {
    // The place comes from the list as last sorted, so after AddPoints it can be the old one until
    // the manager has sorted again.
    return RankingManager::Exist() ? RankingManager::Instance()->PositionOf(this) : -1;
}

} // namespace TQGameplay
