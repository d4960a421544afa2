/*
 * Hands the rope's path points to a line renderer in LateUpdate, after the frame's Update calls,
 * for as long as the rope's solver and updater are both on. Start looks up whichever of the two
 * handles was not set.
 */
#include "game/machines/rope/RopeLineDrawer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/render/components/LineRendererComponent.h"
#include "engine/rope/RopeComponent.h"

WC_REGISTER_COMPONENT(RopeLineDrawer);

void RopeLineDrawer::Fields(engine::FieldSet& f) {
    f.Field("m_rope", m_rope);
    f.Field("m_line", m_line);
}

void RopeLineDrawer::Start() {
    if (!m_rope) {
        m_rope = GetGameObject()->GetComponentInChildren<engine::RopeComponent>(true);
    }
    if (!m_line) {
        m_line = GetComponent<engine::LineRendererComponent>();
    }
}

void RopeLineDrawer::LateUpdate() {
    const engine::RopeComponent* rope = m_rope.Get();
    engine::LineRendererComponent* line = m_line.Get();
    if (!rope || !line || !rope->GetRope()) {
        return;
    }
    const bool moving = rope->IsSolverEnabled() && rope->IsUpdaterEnabled();
    if (!moving && m_drawnFrozen) {
        return;
    }
    // Set only after the test above, so the first frozen frame is still drawn. Renewed movement
    // clears it, and the next freeze gets its own last drawing.
    m_drawnFrozen = !moving;
    line->SetUseWorldSpace(true);
    const std::vector<engine::Vec3> points = rope->GetPathPoints();
    line->SetPositions(points);
}
