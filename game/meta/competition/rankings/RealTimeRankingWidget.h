#pragma once
// A live ranking table of fixed rows: after every re-sort row i shows competitor i (rows past the
// field are hidden), and when the local player is below the visible rows the extra row shows him
// with his place.
//
// Authored: "m_elements" (the rows, top first), "m_extraElement" (may be absent).
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace TQGameplay {

class RankingCell;

class RealTimeRankingWidget : public engine::Component {
    WC_TYPE_NAME(RealTimeRankingWidget)
public:
    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void OnDestroy() override;

    // Fills the rows from the ranking as it stands.
    void UpdateTable();

private:
    void RankingManager_RankingChanged() { UpdateTable(); }

    std::vector<engine::Handle<RankingCell>> m_elements;
    engine::Handle<RankingCell> m_extraElement;
};

} // namespace TQGameplay
