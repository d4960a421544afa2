#pragma once
// A one-off ranking table: when it first becomes active it builds one row from m_cellModel under
// m_layout for each competitor, in the ranking's order at that moment. It is not refreshed afterwards.
//
// Authored: "m_cellModel" (a row template with a RankingCell on its root), "m_layout".
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace TQGameplay {

class RankingCell;

class RankingWidget : public engine::Component {
    WC_TYPE_NAME(RankingWidget)
public:
    void Fields(engine::FieldSet& f) override;
    void Start() override;

    const std::vector<engine::Handle<RankingCell>>& Rows() const { return m_rows; }

private:
    engine::TemplateRef m_cellModel;
    engine::Handle<engine::Transform> m_layout;
    std::vector<engine::Handle<RankingCell>> m_rows;
};

} // namespace TQGameplay
