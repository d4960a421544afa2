#pragma once
// How a screen canvas sizes itself: at a constant pixel size, or scaled so the reference
// resolution fits the screen, matching its width (0), its height (1) or a blend in between.
#include "engine/ui/UiComponent.h"

#include "engine/core/Math.h"

namespace engine::ui {

class CanvasScaler final : public UiComponent {
    WC_TYPE_NAME(CanvasScaler)
public:
    enum class ScaleMode : uint8_t { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

    void Fields(FieldSet& f) override;

    ScaleMode GetScaleMode() const { return m_scaleMode; }
    void SetScaleMode(ScaleMode m) {
        m_scaleMode = m;
        MarkLayoutChanged();
    }
    Vec2 GetReferenceResolution() const { return m_referenceResolution; }
    void SetReferenceResolution(Vec2 r) {
        m_referenceResolution = r;
        MarkLayoutChanged();
    }
    float GetMatchWidthOrHeight() const { return m_matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float m) {
        m_matchWidthOrHeight = m;
        MarkLayoutChanged();
    }
    float GetScaleFactor() const { return m_scaleFactor; }
    void SetScaleFactor(float s) {
        m_scaleFactor = s;
        MarkLayoutChanged();
    }

    // Screen pixels per canvas unit for a screen of this size.
    float ComputeScaleFactor(Vec2 screenSize) const;

private:
    ScaleMode m_scaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 m_referenceResolution{1080, 1920};
    float m_matchWidthOrHeight = 0;
    float m_scaleFactor = 1; // constant pixel size
};

} // namespace engine::ui
