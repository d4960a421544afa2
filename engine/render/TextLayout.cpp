/*
 * Turns a string into positioned glyph quads. BreakLines cuts the text into byte ranges with
 * widths, and Measure, FitSize and Layout all build on it, so a size judged to fit is laid out
 * with the same breaks. FitSize settles the size first; Layout then breaks once more at that size
 * and walks each line, placing glyphs from the baseline.
 */
#include "engine/render/TextLayout.h"

namespace engine {

namespace {

struct Line {
    size_t begin = 0, end = 0; // byte range
    float width = 0;           // at the layout scale, trailing spaces excluded
};

// Greedy line breaking at '\n' and, with maxWidth > 0, at spaces.
void BreakLines(Font& font, const std::string& text, float scale, float maxWidth, std::vector<Line>& lines) {
    lines.clear();
    Line cur;
    float pen = 0;
    float widthAtLastSpace = 0;
    size_t lastSpace = std::string::npos; // byte offset of a space on the current line
    char32_t prev = 0;
    size_t i = 0;
    auto finish = [&](size_t endByte, float width) {
        cur.end = endByte;
        cur.width = width;
        lines.push_back(cur);
    };
    while (i < text.size()) {
        size_t at = i;
        char32_t cp = NextCodepoint(text, i);
        if (cp == U'\n') {
            finish(at, pen);
            // The next line starts after the newline with no previous character, so no kerning is
            // applied across the break.
            cur = Line{};
            cur.begin = i;
            pen = 0;
            lastSpace = std::string::npos;
            prev = 0;
            continue;
        }
        float kern = prev != 0 ? font.Kerning(prev, cp) * scale : 0.0f;
        float adv = font.Glyph(cp).advance * scale;
        if (cp == U' ') {
            // The width is taken before the space is added, so a line broken here does not count
            // it. A space itself does not trigger a break and may hang past maxWidth.
            lastSpace = at;
            widthAtLastSpace = pen;
        } else if (maxWidth > 0 && pen + kern + adv > maxWidth && lastSpace != std::string::npos) {
            // Break at the last space and re-measure the carried-over word.
            finish(lastSpace, widthAtLastSpace);
            cur = Line{};
            cur.begin = lastSpace + 1;
            // Rewinds to the carried-over word. The new start lies past the old one, so the loop
            // makes progress, and clearing lastSpace lets a word wider than maxWidth overflow
            // instead of breaking again at the same place.
            i = cur.begin;
            pen = 0;
            lastSpace = std::string::npos;
            prev = 0;
            continue;
        }
        pen += kern + adv;
        prev = cp;
    }
    // Trailing spaces do not count towards the last line's width.
    float width = pen;
    size_t end = text.size();
    while (end > cur.begin && text[end - 1] == ' ') {
        --end;
        width -= font.Glyph(U' ').advance * scale;
    }
    // Runs for empty text too, so there is at least one line. The byte range keeps trailing
    // spaces; the width does not.
    finish(text.size(), std::max(0.0f, width));
}

float BlockHeight(const Font& font, float scale, size_t lines, float spacing) {
    if (lines == 0) {
        return 0;
    }
    // Three lines take one ascender-to-descender height plus two line steps; spacing does not
    // affect a single line.
    return (font.Ascender() - font.Descender()) * scale +
           static_cast<float>(lines - 1) * font.LineHeight() * spacing * scale;
}

} // namespace

namespace TextLayout {

Vec2 Measure(Font& font, const std::string& text, float size, float maxWidth, float lineSpacing) {
    float scale = size / Font::BASE_SIZE;
    std::vector<Line> lines;
    BreakLines(font, text, scale, maxWidth, lines);
    float w = 0;
    for (const Line& l : lines) {
        w = std::max(w, l.width);
    }
    return {w, BlockHeight(font, scale, lines.size(), lineSpacing)};
}

float FitSize(Font& font, const std::string& text, Vec2 box, const TextStyle& style) {
    float size = std::max(style.size, 0.0f);
    if (!style.bestFit) {
        return size;
    }
    // Each trial size needs a full measure, since wrapping can change with the size. The small
    // tolerance absorbs rounding.
    auto fits = [&](float s) {
        Vec2 m = Measure(font, text, s, style.wrap ? box.x : 0.0f, style.lineSpacing);
        return m.x <= box.x + 0.01f && m.y <= box.y + 0.01f;
    };
    if (fits(size)) {
        return size;
    }
    float lo = std::min(style.minSize, size), hi = size;
    if (!fits(lo)) {
        // Even the smallest size overflows; it is used anyway, and Layout reports the overflow
        // through out.fits.
        return lo;
    }
    // Bisection in which lo fits and hi does not, so returning lo is the fitting side. Between 8
    // and 32 the gap of 24 halves seven times to 0.1875 and the loop stops.
    for (int it = 0; it < 12 && hi - lo > 0.25f; ++it) {
        float mid = (lo + hi) * 0.5f;
        (fits(mid) ? lo : hi) = mid;
    }
    return lo;
}

void Layout(Font& font, const std::string& text, const RectF& box, const TextStyle& style,
            TextLayoutResult& out) {
    out.glyphs.clear();
    out.size = FitSize(font, text, {box.w, box.h}, style);
    float scale = out.size / Font::BASE_SIZE;
    std::vector<Line> lines;
    BreakLines(font, text, scale, style.wrap ? box.w : 0.0f, lines);
    out.lineCount = static_cast<int>(lines.size());
    float blockH = BlockHeight(font, scale, lines.size(), style.lineSpacing);
    float top = box.Top();
    if (style.alignV == TextAlignV::Middle) {
        // With a box 100 high and a block of 40, the top sits 70 above the box's bottom, leaving
        // 30 on either side. A block taller than the box spills equally both ways.
        top = box.y + (box.h + blockH) * 0.5f;
    } else if (style.alignV == TextAlignV::Bottom) {
        top = box.y + blockH;
    }
    float lineStep = font.LineHeight() * style.lineSpacing * scale;
    float maxW = 0, minX = box.x + box.w, maxX = box.x;
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        float baseline = top - font.Ascender() * scale - static_cast<float>(li) * lineStep;
        float x = box.x;
        if (style.alignH == TextAlignH::Center) {
            x = box.x + (box.w - line.width) * 0.5f;
        } else if (style.alignH == TextAlignH::Right) {
            x = box.Right() - line.width;
        }
        minX = std::min(minX, x);
        maxX = std::max(maxX, x + line.width);
        maxW = std::max(maxW, line.width);
        char32_t prev = 0;
        size_t i = line.begin;
        while (i < line.end) {
            char32_t cp = NextCodepoint(text, i);
            if (prev != 0) {
                // Kerning is applied under the same rule as in BreakLines, so placed glyphs match
                // the measured width.
                x += font.Kerning(prev, cp) * scale;
            }
            const GlyphInfo& g = font.Glyph(cp);
            if (g.visible) {
                float x0 = x + g.x0 * scale, y0 = baseline + g.y0 * scale;
                out.glyphs.push_back(
                    {x0, y0, x0 + g.width * scale, y0 + g.height * scale, g.u0, g.v0, g.u1, g.v1});
            }
            x += g.advance * scale;
            prev = cp;
        }
    }
    if (lines.empty() || maxW <= 0) {
        // Without visible width the bounds collapse to zero width at the box's centre, whatever
        // the alignment.
        minX = maxX = box.Center().x;
    }
    out.bounds = {minX, top - blockH, maxX - minX, blockH};
    out.fits = maxW <= box.w + 0.01f && blockH <= box.h + 0.01f;
}

} // namespace TextLayout
} // namespace engine
