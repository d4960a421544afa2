#pragma once
// Settings for an element and everything under it: alpha multiplies down the tree, interactable
// off disables the buttons below, blocks raycasts off lets pointers pass through to what is behind.
// Animation clips drive its alpha.
#include "engine/core/AnimatableProperty.h"
#include "engine/ui/UiComponent.h"

namespace engine::ui {

class CanvasGroup final : public UiComponent, public IAnimatableProperty {
    WC_TYPE_NAME(CanvasGroup)
public:
    UiPart Part() const override { return UiPart::CanvasGroup; }
    void Fields(FieldSet& f) override;
    int FindAnimatable(AnimatableKind kind, std::string_view channel) const override;
    void ReadAnimatable(int id, float out[4]) const override;
    void WriteAnimatable(int id, const float in[4]) override;

    float GetAlpha() const { return m_alpha; }
    void SetAlpha(float a);
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool on) {
        m_interactable = on;
        MarkLayoutChanged();
    }
    bool GetBlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool on) {
        m_blocksRaycasts = on;
        MarkLayoutChanged();
    }

    // Whether the groups on this object and above leave it interactable / raycast-blocking.
    static bool InteractableAt(const GameObject* go);

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
};

} // namespace engine::ui
