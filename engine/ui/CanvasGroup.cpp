/*
 * Keeps a group's alpha within 0 to 1 however it is set, exposes it to animation as property id 0,
 * and searches up the transform chain for a group that turns interaction off.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

namespace engine::ui {

WC_REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Fields(FieldSet& f) {
    f.Field("m_alpha", m_alpha);
    f.Field("m_interactable", m_interactable);
    f.Field("m_blocksRaycasts", m_blocksRaycasts);
    // Field access bypasses SetAlpha, so the range is restored here: a stored 1.5 becomes 1.
    m_alpha = Clamp01(m_alpha);
}

void CanvasGroup::SetAlpha(float a) {
    const float alpha = Clamp01(a);
    if (alpha != m_alpha) {
        m_alpha = alpha;
        MarkLayoutChanged();
    }
}

int CanvasGroup::FindAnimatable(AnimatableKind kind, std::string_view) const {
    return kind == AnimatableKind::Alpha ? 0 : -1;
}

void CanvasGroup::ReadAnimatable(int id, float out[4]) const {
    if (id == 0) {
        out[0] = m_alpha;
    }
}

void CanvasGroup::WriteAnimatable(int id, const float in[4]) {
    if (id == 0) {
        SetAlpha(in[0]);
    }
}

bool CanvasGroup::InteractableAt(const GameObject* go) {
    for (const Transform* t = go ? go->GetTransform() : nullptr; t; t = t->GetParent()) {
        for (const auto& c : t->GetGameObject()->GetComponentList()) {
            auto* g = dynamic_cast<const CanvasGroup*>(c.get());
            // Disabled groups and those queued for destruction have no say. The first remaining
            // one with interactable off settles it; a null object gives true.
            if (g && g->IsEnabled() && !g->IsDestroyQueued() && !g->m_interactable) {
                return false;
            }
        }
    }
    return true;
}

} // namespace engine::ui
