/*
 * Colours, scales and shows the child dots to match the level counters. Start reads the counters
 * and passes them to Show, which asks StateOf for each child's state and applies it. Show sets
 * both colour and scale anew for a visible dot, so it can be called again with new numbers.
 */
#include "game/core/ui/StageDots.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/core/levels/LevelManager.h"

namespace TQUserInterface {

WC_REGISTER_COMPONENT(StageDots);

void StageDots::Fields(engine::FieldSet& f) {
    f.Field("m_doneColor", m_doneColor);
    f.Field("m_currentColor", m_currentColor);
    f.Field("m_todoColor", m_todoColor);
    f.Field("m_currentScale", m_currentScale);
}

StageDots::DotState StageDots::StateOf(int index, int currentStage, int stageCount) {
    if (index >= stageCount) {
        return DotState::HIDDEN;
    }
    if (index < currentStage) {
        return DotState::DONE;
    }
    return index == currentStage ? DotState::CURRENT : DotState::TODO;
}

void StageDots::Start() {
    const int count = LevelManager::Exist() ? LevelManager::Instance()->CurrentLevelSize() : 0;
    Show(LevelManager::CurrentStage(), count);
}

void StageDots::Show(int currentStage, int stageCount) {
    engine::Transform* row = GetTransform();
    for (int i = 0; i < row->GetChildCount(); ++i) {
        engine::Transform* dot = row->GetChild(i);
        const DotState state = StateOf(i, currentStage, stageCount);
        dot->GetGameObject()->SetActive(state != DotState::HIDDEN);
        if (state == DotState::HIDDEN) {
            continue;
        }
        if (auto* image = dot->GetGameObject()->GetComponent<engine::ui::Image>()) {
            image->SetColor(state == DotState::DONE      ? m_doneColor
                            : state == DotState::CURRENT ? m_currentColor
                                                         : m_todoColor);
        }
        // Writing 1 to the others undoes the enlargement of a dot that was current in an earlier
        // call.
        const float scale = state == DotState::CURRENT ? m_currentScale : 1.0f;
        dot->SetLocalScale({scale, scale, scale});
        if (dot->GetChildCount() > 0) {
            dot->GetChild(0)->GetGameObject()->SetActive(state == DotState::DONE);
        }
    }
}

} // namespace TQUserInterface
