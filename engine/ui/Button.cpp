/*
 * Turns pointer events into clicks and a pressed look. One pointer owns a press: down records its
 * id, up moves that id to m_releasedPointer, and a click counts only for that id, so up has to
 * arrive before click. The look is derived again from this state every LateUpdate, which also
 * catches changes in the canvas groups above.
 */
#include "engine/ui/Button.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

WC_REGISTER_COMPONENT(Button);

void Button::Fields(FieldSet& f) {
    f.Field("m_interactable", m_interactable);
    f.Field("m_pressedTint", m_pressedTint);
    f.Field("m_pressedScale", m_pressedScale);
    f.Field("m_disabledTint", m_disabledTint);
    f.Field("m_targetGraphic", m_targetGraphic);
}

bool Button::IsInteractable() const {
    return m_interactable && CanvasGroup::InteractableAt(GetGameObject());
}

Graphic* Button::GetTargetGraphic() const {
    if (Graphic* g = m_targetGraphic.Get()) {
        return g;
    }
    return GetComponent<Graphic>();
}

void Button::OnPointerDown(const PointerEventData& e) {
    // The first pointer keeps the press: with pointer 0 down, pointer 1 changes nothing and its
    // release cannot click.
    if (IsInteractable() && m_pressPointer < 0) {
        m_pressPointer = e.pointerId;
        RefreshFeedback();
    }
}

void Button::OnPointerUp(const PointerEventData& e) {
    m_releasedPointer = -1;
    if (e.pointerId == m_pressPointer) {
        m_pressPointer = -1;
        m_releasedPointer = e.pointerId;
        RefreshFeedback();
    }
}

void Button::OnPointerClick(const PointerEventData& e) {
    // Only the release of a press this button took: a finger that went down while it could not be
    // pressed (a pop-up still opening under a walk) must not choose anything.
    const bool taken = e.pointerId == m_releasedPointer;
    // Cleared before the listeners run, so one release gives at most one click.
    m_releasedPointer = -1;
    if (taken && IsInteractable()) {
        m_onClick.Invoke();
    }
}

void Button::LateUpdate() {
    RefreshFeedback();
}

void Button::OnDisable() {
    m_pressPointer = -1;
    m_releasedPointer = -1;
    ApplyLook(Color::White(), 1.0f);
}

void Button::RefreshFeedback() {
    if (!IsInteractable()) {
        // Forgetting the press means a button that greys out under a held finger needs a fresh
        // press once it is interactable again.
        m_pressPointer = -1;
        m_releasedPointer = -1;
        ApplyLook(m_disabledTint, 1.0f);
    } else if (IsPressed()) {
        ApplyLook(m_pressedTint, m_pressedScale);
    } else {
        ApplyLook(Color::White(), 1.0f);
    }
}

void Button::ApplyLook(const Color& tint, float scale) {
    if (Graphic* g = GetTargetGraphic()) {
        g->SetTint(tint);
    }
    if (auto* rt = GetComponent<RectTransform>()) {
        rt->SetVisualScale(scale);
    }
}

} // namespace engine::ui
