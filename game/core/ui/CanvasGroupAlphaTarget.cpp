/*
 * Adapts a CanvasGroup to the alpha target interface by forwarding reads and writes through one
 * cached lookup.
 */
#include "game/core/ui/CanvasGroupAlphaTarget.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameLog.h"

namespace TQUserInterface {

WC_REGISTER_COMPONENT(CanvasGroupAlphaTarget);

// Keeps the handle once the lookup succeeds; while it is empty, each call searches again, so a
// group added later is still found.
engine::ui::CanvasGroup* CanvasGroupAlphaTarget::Group() const {
    if (!m_group) {
        m_group = GetComponent<engine::ui::CanvasGroup>();
    }
    return m_group.Get();
}

void CanvasGroupAlphaTarget::Awake() {
    if (!Group()) {
        GameLog(GetGameObject()->GetName() + ": CanvasGroupAlphaTarget has no CanvasGroup beside it");
    }
}

float CanvasGroupAlphaTarget::GetAlpha() const {
    const engine::ui::CanvasGroup* group = Group();
    return group ? group->GetAlpha() : 1.0f;
}

void CanvasGroupAlphaTarget::SetAlpha(float alpha) {
    if (engine::ui::CanvasGroup* group = Group()) {
        group->SetAlpha(alpha);
    }
}

} // namespace TQUserInterface
