#pragma once
// Base of the interface components, so the canvas walk finds each object's parts with one cast per
// component and a switch instead of a lookup per type.
#include "engine/core/Component.h"

namespace engine::ui {

enum class UiPart : uint8_t {
    Other,
    RectTransform,
    Canvas,
    Graphic,
    CanvasGroup,
    RectMask,
    LayoutGroup,
    LayoutElement,
    ScrollRect,
};

class UiComponent : public Component {
public:
    virtual UiPart Part() const { return UiPart::Other; }

    // The component as an interface component, or null. Cheaper than dynamic_cast on the walk's
    // hot path: each concrete class is asked once and remembered by its type name's address.
    static UiComponent* From(Component* c);

protected:
    // A value the canvas layout reads has changed: the canvas lays out again on its next pass.
    void MarkLayoutChanged();
};

} // namespace engine::ui
