#pragma once
// A string laid out in the element's rectangle: size in canvas units, alignment, wrapping, best
// fit down to a minimum size, outline. Not a pointer target unless asked.
#include <string>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class Text final : public Graphic {
    WC_TYPE_NAME(Text)
public:
    Text() { m_raycastTarget = false; }
    void Fields(FieldSet& f) override;
    void Draw(QuadBatch& batch, const RectF& rect, float alpha, const GraphicDrawContext& ctx) override;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    float GetFontSize() const { return m_fontSize; }
    void SetFontSize(float s) { m_fontSize = s; }
    TextAlignH GetAlignH() const { return m_alignH; }
    TextAlignV GetAlignV() const { return m_alignV; }
    void SetAlignment(TextAlignH h, TextAlignV v) {
        m_alignH = h;
        m_alignV = v;
    }
    bool GetWrap() const { return m_wrap; }
    void SetWrap(bool on) { m_wrap = on; }
    bool GetBestFit() const { return m_bestFit; }
    float GetMinSize() const { return m_minSize; }
    void SetBestFit(bool on, float minSize) {
        m_bestFit = on;
        m_minSize = minSize;
    }
    float GetLineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float s) { m_lineSpacing = s; }
    float GetOutlineWidth() const { return m_outlineWidth; }
    const Color& GetOutlineColor() const { return m_outlineColor; }
    void SetOutline(float width, const Color& color) {
        m_outlineWidth = width;
        m_outlineColor = color;
    }

    // The layout style for a draw with this alpha.
    TextStyle MakeStyle(float alpha) const;
    // The size the last draw used (best fit may shrink it); the font size before any draw.
    float GetUsedSize() const { return m_usedSize; }
    // Width and height the text needs at its font size (wrapped at maxWidth when > 0), with the
    // interface system's font; zero without one.
    Vec2 GetPreferredSize(float maxWidth = 0) const;

private:
    std::string m_text;
    float m_fontSize = 48;
    TextAlignH m_alignH = TextAlignH::Center;
    TextAlignV m_alignV = TextAlignV::Middle;
    bool m_wrap = false;
    bool m_bestFit = false;
    float m_minSize = 16;
    float m_lineSpacing = 1;
    float m_outlineWidth = 0;
    Color m_outlineColor = Color::Black();
    float m_usedSize = 48;
};

} // namespace engine::ui
