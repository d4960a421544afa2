#pragma once
// A pressable element: runs its click listeners when a press it took (made while it could be
// pressed) is released over it, and shows the press by tinting and shrinking its target graphic
// (the graphic on its own object unless set). Not interactable (itself, or through a canvas group
// above) it greys out and ignores clicks.
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Graphic;

class Button final : public UiComponent,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
    WC_TYPE_NAME(Button)
public:
    void Fields(FieldSet& f) override;
    void LateUpdate() override;
    void OnDisable() override;

    UiEvent& OnClick() { return m_onClick; }
    bool GetInteractable() const { return m_interactable; }
    void SetInteractable(bool on) { m_interactable = on; }
    // Own flag and every canvas group above.
    bool IsInteractable() const;
    bool IsPressed() const { return m_pressPointer >= 0; }

    Graphic* GetTargetGraphic() const;
    void SetTargetGraphic(Graphic* g) { m_targetGraphic = g; }
    void SetFeedback(const Color& pressedTint, float pressedScale, const Color& disabledTint) {
        m_pressedTint = pressedTint;
        m_pressedScale = pressedScale;
        m_disabledTint = disabledTint;
    }

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;

    // Applies the look for the current state now (LateUpdate does it every frame).
    void RefreshFeedback();

private:
    void ApplyLook(const Color& tint, float scale);

    bool m_interactable = true;
    Color m_pressedTint{0.8f, 0.8f, 0.8f, 1};
    float m_pressedScale = 0.94f;
    Color m_disabledTint{0.6f, 0.6f, 0.6f, 0.6f};
    Handle<Graphic> m_targetGraphic;
    UiEvent m_onClick;
    int m_pressPointer = -1;
    int m_releasedPointer = -1; // the press just lifted, until its click is decided
};

} // namespace engine::ui
