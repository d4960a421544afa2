#pragma once
// Lays text out in a box: lines, wrapping, alignment and best fit. Coordinates are y-up in whatever
// units the caller draws in (pixels for the UI, world units for labels); `size` is the em height.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Font.h"
#include "engine/render/RenderTypes.h"

namespace engine {

enum class TextAlignH : uint8_t { Left, Center, Right };
enum class TextAlignV : uint8_t { Top, Middle, Bottom };

struct TextStyle {
    float size = 32.0f;
    Color color = Color::White();
    TextAlignH alignH = TextAlignH::Center;
    TextAlignV alignV = TextAlignV::Middle;
    bool wrap = false;    // break at spaces to the box width
    bool bestFit = false; // shrink, down to minSize, until the text fits the box
    float minSize = 8.0f;
    float lineSpacing = 1.0f;
    float outlineWidth = 0.0f; // same units as size
    Color outlineColor = Color::Black();
};

struct PositionedGlyph {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
};

struct TextLayoutResult {
    std::vector<PositionedGlyph> glyphs;
    float size = 0; // the size used (after best fit)
    RectF bounds;   // of the laid-out lines (advance boxes, ascender to descender)
    int lineCount = 0;
    bool fits = true; // within the box at the size used
};

namespace TextLayout {
// Width of the widest line and height from the first line's ascender to the last one's descender.
// maxWidth > 0 wraps at spaces.
Vec2 Measure(Font& font, const std::string& text, float size, float maxWidth = 0, float lineSpacing = 1.0f);
// The size Layout would use for this box and style.
float FitSize(Font& font, const std::string& text, Vec2 box, const TextStyle& style);
void Layout(Font& font, const std::string& text, const RectF& box, const TextStyle& style,
            TextLayoutResult& out);
} // namespace TextLayout

} // namespace engine
