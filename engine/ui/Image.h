#pragma once
// A filled rectangle (plain or rounded, with an inner outline) or one of the drawn icon shapes,
// optionally cut by a fill amount horizontally, vertically or radially (bars, countdowns).
// Animation clips drive its colour, alpha and fill amount.
#include "engine/ui/Graphic.h"

namespace engine::ui {

class Image final : public Graphic {
    WC_TYPE_NAME(Image)
public:
    void Fields(FieldSet& f) override;
    void Draw(QuadBatch& batch, const RectF& rect, float alpha, const GraphicDrawContext& ctx) override;
    int FindAnimatable(AnimatableKind kind, std::string_view channel) const override;
    void ReadAnimatable(int id, float out[4]) const override;
    void WriteAnimatable(int id, const float in[4]) override;

    float GetCornerRadius() const { return m_cornerRadius; }
    void SetCornerRadius(float r) { m_cornerRadius = r; }
    float GetOutlineWidth() const { return m_outlineWidth; }
    const Color& GetOutlineColor() const { return m_outlineColor; }
    void SetOutline(float width, const Color& color) {
        m_outlineWidth = width;
        m_outlineColor = color;
    }
    // An icon shape in place of the rectangle; ClearIcon goes back to the rectangle.
    bool HasIcon() const { return m_useIcon; }
    IconShape GetIcon() const { return m_icon; }
    void SetIcon(IconShape icon) {
        m_icon = icon;
        m_useIcon = true;
    }
    void ClearIcon() { m_useIcon = false; }
    // Draws icons square (centred in the rectangle) instead of stretched.
    bool GetPreserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool on) { m_preserveAspect = on; }
    float GetSoftness() const { return m_softness; }
    void SetSoftness(float s) { m_softness = s; }

    FillMode GetFillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMode m) { m_fillMethod = m; }
    float GetFillAmount() const { return m_fillAmount; }
    void SetFillAmount(float t) { m_fillAmount = Clamp01(t); }
    FillOrigin GetFillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(FillOrigin o) { m_fillOrigin = o; }
    bool GetFillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool cw) { m_fillClockwise = cw; }

    // The rectangle actually drawn for this element rectangle (preserve aspect applied).
    RectF DrawRect(const RectF& rect) const;

private:
    float m_cornerRadius = 0;
    float m_outlineWidth = 0;
    Color m_outlineColor = Color::Black();
    bool m_useIcon = false;
    IconShape m_icon = IconShape::Circle;
    bool m_preserveAspect = false;
    float m_softness = 0;
    FillMode m_fillMethod = FillMode::None;
    float m_fillAmount = 1;
    FillOrigin m_fillOrigin = FillOrigin::Bottom;
    bool m_fillClockwise = true;
};

} // namespace engine::ui
