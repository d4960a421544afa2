#pragma once
// Something an interface element draws: a colour the code (and animation clips: colour and
// alpha) can set, a tint the element's button applies on top, and whether it takes pointers.
#include "engine/core/AnimatableProperty.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiComponent.h"

namespace engine {
class Font;
class QuadBatch;
} // namespace engine

namespace engine::ui {

struct GraphicDrawContext {
    Font* font = nullptr; // for texts; null draws none
};

class Graphic : public UiComponent, public IAnimatableProperty {
public:
    UiPart Part() const override { return UiPart::Graphic; }

    int FindAnimatable(AnimatableKind kind, std::string_view channel) const override;
    void ReadAnimatable(int id, float out[4]) const override;
    void WriteAnimatable(int id, const float in[4]) override;

    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& c) { m_color = c; }
    float GetAlpha() const { return m_color.a; }
    void SetAlpha(float a) { m_color.a = a; }
    // Multiplied into the colour when drawn; buttons set it for pressed and disabled looks.
    const Color& GetTint() const { return m_tint; }
    void SetTint(const Color& t) { m_tint = t; }
    bool IsRaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool on) { m_raycastTarget = on; }

    // The batch's plane is already the element's; rect is its rectangle there; alpha comes from
    // the canvas groups above.
    virtual void Draw(QuadBatch& batch, const RectF& rect, float alpha, const GraphicDrawContext& ctx) = 0;
    // Whether an element-space point hits this graphic.
    virtual bool HitTest(Vec2 local, const RectF& rect) const { return rect.Contains(local); }

protected:
    enum AnimatableId { ANIM_COLOR = 0, ANIM_ALPHA = 1, ANIM_FILL = 2 };
    void GraphicFields(FieldSet& f);
    Color DrawColor(const Color& base, float alpha) const {
        return {base.r * m_tint.r, base.g * m_tint.g, base.b * m_tint.b, base.a * m_tint.a * alpha};
    }

    Color m_color = Color::White();
    Color m_tint = Color::White();
    bool m_raycastTarget = true;
};

} // namespace engine::ui
