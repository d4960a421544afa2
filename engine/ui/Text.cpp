/*
 * Packs the text settings into a TextStyle, hands it to the batch for drawing, and keeps the size
 * the batch reports back. Preferred size is measured separately with the interface system's font,
 * so it needs no earlier draw.
 */
#include "engine/ui/Text.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/render/QuadBatch.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

WC_REGISTER_COMPONENT(Text);

void Text::Fields(FieldSet& f) {
    GraphicFields(f);
    f.Field("m_text", m_text);
    f.Field("m_fontSize", m_fontSize);
    f.Field("m_alignH", m_alignH);
    f.Field("m_alignV", m_alignV);
    f.Field("m_wrap", m_wrap);
    f.Field("m_bestFit", m_bestFit);
    f.Field("m_minSize", m_minSize);
    f.Field("m_lineSpacing", m_lineSpacing);
    f.Field("m_outlineWidth", m_outlineWidth);
    f.Field("m_outlineColor", m_outlineColor);
    // Values past the last expected enumerator fall back to the defaults, centre and middle.
    if (m_alignH > TextAlignH::Right) {
        m_alignH = TextAlignH::Center;
    }
    if (m_alignV > TextAlignV::Bottom) {
        m_alignV = TextAlignV::Middle;
    }
    // Makes GetUsedSize follow the font size read here until a draw replaces it.
    m_usedSize = m_fontSize;
}

TextStyle Text::MakeStyle(float alpha) const {
    TextStyle s;
    s.size = m_fontSize;
    s.color = DrawColor(m_color, alpha);
    s.alignH = m_alignH;
    s.alignV = m_alignV;
    s.wrap = m_wrap;
    s.bestFit = m_bestFit;
    s.minSize = m_minSize;
    s.lineSpacing = m_lineSpacing;
    s.outlineWidth = m_outlineWidth;
    s.outlineColor = DrawColor(m_outlineColor, alpha);
    return s;
}

void Text::Draw(QuadBatch& batch, const RectF& rect, float alpha, const GraphicDrawContext& ctx) {
    if (!ctx.font || m_text.empty() || m_fontSize <= 0) {
        return;
    }
    TextStyle s = MakeStyle(alpha);
    // A fully transparent text colour skips the outline too, and m_usedSize keeps its earlier
    // value.
    if (s.color.a <= 0) {
        return;
    }
    m_usedSize = batch.AddText(*ctx.font, m_text, rect, s);
}

Vec2 Text::GetPreferredSize(float maxWidth) const {
    UiSystem* ui = UiSystem::Current();
    Font* font = ui ? ui->GetFont() : nullptr;
    if (!font || m_text.empty()) {
        return {0, 0};
    }
    // Measures at the full font size: best fit is not considered, and wrapping depends on
    // maxWidth, not on m_wrap.
    return TextLayout::Measure(*font, m_text, m_fontSize, maxWidth, m_lineSpacing);
}

} // namespace engine::ui
