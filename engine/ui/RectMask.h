#pragma once
// Clips everything under the element to its rectangle (on screen, as an axis-aligned box), for
// drawing and for pointers alike. The element's own graphic is not clipped.
#include "engine/ui/UiComponent.h"

namespace engine::ui {

class RectMask final : public UiComponent {
    WC_TYPE_NAME(RectMask)
public:
    UiPart Part() const override { return UiPart::RectMask; }
};

} // namespace engine::ui
