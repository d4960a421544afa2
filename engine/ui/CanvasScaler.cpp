#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace engine::ui {

WC_REGISTER_COMPONENT(CanvasScaler);

void CanvasScaler::Fields(FieldSet& f) {
    f.Field("m_scaleMode", m_scaleMode);
    f.Field("m_referenceResolution", m_referenceResolution);
    f.Field("m_matchWidthOrHeight", m_matchWidthOrHeight);
    f.Field("m_scaleFactor", m_scaleFactor);
}

float CanvasScaler::ComputeScaleFactor(Vec2 screen) const {
    if (m_scaleMode == ScaleMode::ConstantPixelSize) {
        return m_scaleFactor > 0 ? m_scaleFactor : 1.0f;
    }
    Vec2 ref = m_referenceResolution;
    if (ref.x <= 0 || ref.y <= 0 || screen.x <= 0 || screen.y <= 0) {
        return 1.0f;
    }
    // Blend in log space, so halfway between a 2x and a 0.5x fit is 1x rather than 1.25x.
    float m = Clamp01(m_matchWidthOrHeight);
    float logW = std::log2(screen.x / ref.x), logH = std::log2(screen.y / ref.y);
    return std::exp2(Lerp(logW, logH, m));
}

} // namespace engine::ui
