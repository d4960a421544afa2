#pragma once
// The stage progress of the current level as a row of dots: the children of this object, one per
// stage (extra children are hidden). Stages before the current one are done (their first child, a
// tick, is shown), the current one is highlighted and drawn larger. Read from the level counters
// when first shown, so a screen shown after a completion already marks that stage done.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace TQUserInterface {

class StageDots : public engine::Component {
    WC_TYPE_NAME(StageDots)
public:
    enum class DotState { DONE, CURRENT, TODO, HIDDEN };
    static DotState StateOf(int index, int currentStage, int stageCount);

    void Show(int currentStage, int stageCount);

    void Start() override;
    void Fields(engine::FieldSet& f) override;

private:
    engine::Color m_doneColor{0.30f, 0.85f, 0.39f, 1};
    engine::Color m_currentColor{1.0f, 0.82f, 0.25f, 1};
    engine::Color m_todoColor{1, 1, 1, 0.45f};
    float m_currentScale = 1.3f;
};

} // namespace TQUserInterface
