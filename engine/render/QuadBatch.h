#pragma once
// A batch of shaded quads: the UI layer draws into one in screen pixels, world-space labels,
// particles and lines into another. Primitives are placed on a plane (identity for the UI) and
// shaded by one shader: rounded rectangles with outline, icons, fills, text glyphs, ribbons.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/TextLayout.h"

namespace engine {

class Font;

// What the fragment shader does with a quad.
enum class QuadMode : uint8_t { Shape = 0, Glyph = 1, Icon = 2, Ribbon = 3 };

struct QuadVertex {
    Vec3 position;
    float u, v;                                // 0..1 across the quad (shape space)
    float atlasU, atlasV;                      // glyphs
    uint32_t color;                            // RGBA8
    uint32_t outlineColor;                     // RGBA8
    float sizeX, sizeY;                        // quad size in local units, for corner radius and outline
    float radius;                              // corner radius (shape), outline threshold shift (glyph)
    float outlineWidth;                        // local units (shape, icon), distance-field units (glyph)
    uint8_t mode, shape, fillMode, fillOrigin; // fillOrigin bit 7: anticlockwise radial fill
    float fillAmount;
    float softness; // extra edge blur in local units
};
static_assert(sizeof(QuadVertex) == 64, "vertex layout is mirrored by the GL attribute setup");

// Everything an image needs: shape, colours, fill.
struct ImageStyle {
    Color color = Color::White();
    float cornerRadius = 0; // rounded rectangle when > 0 (ignored for icons)
    float outlineWidth = 0; // inner outline, local units
    Color outlineColor = Color::Black();
    bool isIcon = false;
    IconShape icon = IconShape::Circle;
    FillMode fillMode = FillMode::None;
    float fillAmount = 1.0f;
    FillOrigin fillOrigin = FillOrigin::Bottom;
    bool fillClockwise = true;
    float rotation = 0; // degrees, anticlockwise, about the rectangle's centre
    float softness = 0; // blurs the edge (shadows, glows)
};

struct QuadCommand {
    uint32_t firstQuad = 0;
    uint32_t quadCount = 0;
    const Font* font = nullptr; // atlas bound for the command's glyphs
    bool clipped = false;
    RectF clip; // local units (the UI's are screen pixels)
};

class QuadBatch {
public:
    void Clear();

    // Places later primitives on the plane origin + x * right + y * up. The UI leaves it at the
    // identity; a world label uses the camera's right and up vectors for a billboard.
    void SetPlane(const Vec3& origin, const Vec3& right, const Vec3& up);
    void ResetPlane();

    // Scissor for scroll views. Clips nest by intersection.
    void PushClip(const RectF& rect);
    void PopClip();

    void AddRect(const RectF& rect, const Color& color);
    void AddRoundedRect(const RectF& rect, float radius, const Color& fill, float outlineWidth = 0,
                        const Color& outline = Color::Black());
    void AddIcon(IconShape icon, const RectF& rect, const Color& color, float rotation = 0);
    void AddImage(const RectF& rect, const ImageStyle& style);
    // Returns the size used (best fit may shrink it).
    float AddText(Font& font, const std::string& text, const RectF& box, const TextStyle& style);
    // A ribbon through the points, `width` wide; open unless closed is set.
    void AddPolyline(std::span<const Vec2> points, float width, const Color& color, bool closed = false);

    // Raw quad in batch space (after the plane): corners counter-clockwise from (u, v) = (0, 0).
    void AddQuad(const Vec3 corners[4], const QuadVertex& params);
    // A ribbon in batch space: each point with its own side offset (half width, already oriented).
    void AddRibbon(std::span<const Vec3> centres, std::span<const Vec3> sideOffsets,
                   std::span<const Color> colors);

    const std::vector<QuadVertex>& Vertices() const { return m_vertices; }
    const std::vector<QuadCommand>& Commands() const { return m_commands; }
    size_t QuadCount() const { return m_vertices.size() / 4; }
    bool Empty() const { return m_vertices.empty(); }

private:
    Vec3 ToSpace(float x, float y) const { return m_origin + m_right * x + m_up * y; }
    QuadCommand& CurrentCommand(const Font* font);
    void AddLocalQuad(const RectF& rect, float rotationDeg, QuadVertex params);

    std::vector<QuadVertex> m_vertices;
    std::vector<QuadCommand> m_commands;
    std::vector<RectF> m_clipStack;
    Vec3 m_origin{0, 0, 0};
    Vec3 m_right{1, 0, 0};
    Vec3 m_up{0, 1, 0};
    TextLayoutResult m_layout; // reused between calls
};

} // namespace engine
