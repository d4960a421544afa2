/*
 * Keeps the look of one rectangle or icon and turns it into a single AddImage call per draw.
 * Fields repairs the enums and the fill amount after reading them, and Draw copies the settings
 * into an ImageStyle as they stand. Animation reaches the fill amount through the ANIM_FILL id,
 * while other ids go on to Graphic, so the three animation methods must agree on which ids stay
 * here.
 */
#include "engine/ui/Image.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/render/QuadBatch.h"

namespace engine::ui {

WC_REGISTER_COMPONENT(Image);

void Image::Fields(FieldSet& f) {
    GraphicFields(f);
    f.Field("m_cornerRadius", m_cornerRadius);
    f.Field("m_outlineWidth", m_outlineWidth);
    f.Field("m_outlineColor", m_outlineColor);
    f.Field("m_useIcon", m_useIcon);
    f.Field("m_icon", m_icon);
    f.Field("m_preserveAspect", m_preserveAspect);
    f.Field("m_softness", m_softness);
    f.Field("m_fillMethod", m_fillMethod);
    f.Field("m_fillAmount", m_fillAmount);
    f.Field("m_fillOrigin", m_fillOrigin);
    f.Field("m_fillClockwise", m_fillClockwise);
    // Authored enums arrive as numbers; out-of-range ones fall back to the defaults.
    if (m_icon >= IconShape::Count) {
        m_icon = IconShape::Circle;
    }
    if (m_fillMethod > FillMode::Radial) {
        m_fillMethod = FillMode::None;
    }
    if (m_fillOrigin > FillOrigin::Left) {
        m_fillOrigin = FillOrigin::Bottom;
    }
    // Same 0 to 1 range as SetFillAmount keeps: 1.4 becomes 1.
    m_fillAmount = Clamp01(m_fillAmount);
}

int Image::FindAnimatable(AnimatableKind kind, std::string_view channel) const {
    return kind == AnimatableKind::FillAmount ? ANIM_FILL : Graphic::FindAnimatable(kind, channel);
}

void Image::ReadAnimatable(int id, float out[4]) const {
    if (id == ANIM_FILL) {
        // A fill has one channel; out[1] to out[3] are left untouched.
        out[0] = m_fillAmount;
    } else {
        Graphic::ReadAnimatable(id, out);
    }
}

void Image::WriteAnimatable(int id, const float in[4]) {
    if (id == ANIM_FILL) {
        // The setter clamps, so a curve that overshoots to 1.2 stores 1.
        SetFillAmount(in[0]);
    } else {
        Graphic::WriteAnimatable(id, in);
    }
}

RectF Image::DrawRect(const RectF& r) const {
    if (!m_preserveAspect || r.w == r.h) {
        return r;
    }
    // The shorter side gives the square, centred along the longer one: 200 by 100 at (0, 0) gives
    // 100 by 100 at (50, 0).
    float s = std::min(r.w, r.h);
    return {r.x + (r.w - s) * 0.5f, r.y + (r.h - s) * 0.5f, s, s};
}

void Image::Draw(QuadBatch& batch, const RectF& rect, float alpha, const GraphicDrawContext&) {
    ImageStyle s;
    s.color = DrawColor(m_color, alpha);
    s.outlineWidth = m_outlineWidth;
    s.outlineColor = DrawColor(m_outlineColor, alpha);
    // A transparent fill alone is no reason to skip, as a visible outline must still be drawn.
    if (s.color.a <= 0 && (s.outlineWidth <= 0 || s.outlineColor.a <= 0)) {
        return;
    }
    s.cornerRadius = m_cornerRadius;
    s.isIcon = m_useIcon;
    s.icon = m_icon;
    s.fillMode = m_fillMethod;
    s.fillAmount = m_fillAmount;
    s.fillOrigin = m_fillOrigin;
    s.fillClockwise = m_fillClockwise;
    s.softness = m_softness;
    batch.AddImage(DrawRect(rect), s);
}

} // namespace engine::ui
