/*
 * Collects quads as four vertices each, plus commands that cover consecutive runs of them sharing
 * one clip and at most one font. Shapes, icons, text and 2-D lines are given in local x and y and
 * placed on the current plane, while AddQuad and AddRibbon take finished positions. CurrentCommand
 * picks or opens the command and has to run before the vertices are appended, since a new command
 * takes its first quad from the vertex count. Callers set the plane and clip before adding, as
 * later changes don't touch quads already stored.
 */
#include "engine/render/QuadBatch.h"

#include "engine/render/Font.h"

namespace engine {

namespace {

// Zeroes every field not set here; the fill amount starts at 1, meaning a full shape.
QuadVertex BaseVertex(QuadMode mode, const Color& color) {
    QuadVertex v{};
    v.mode = static_cast<uint8_t>(mode);
    v.color = PackColor(color);
    v.fillAmount = 1.0f;
    return v;
}

// Side offset at each point of a 2-D polyline: a mitred normal, capped so sharp turns stay sane.
Vec2 MiterOffset(Vec2 dirIn, Vec2 dirOut, float halfWidth) {
    Vec2 nIn{-dirIn.y, dirIn.x}, nOut{-dirOut.y, dirOut.x};
    Vec2 n = (nIn + nOut).Normalized();
    // When the line doubles back on itself the two normals cancel out, so the incoming one is
    // used.
    if (n.SqrLength() < EPSILON) {
        n = nIn;
    }
    float c = Vec2::Dot(n, nIn);
    // Dividing by the cosine keeps the width constant through a bend: a right-angle turn gives c =
    // 0.707 and a scale of 1.41. From a turn of 120 degrees on, the scale is held at 2.
    float scale = c > 0.5f ? 1.0f / c : 2.0f;
    return n * (halfWidth * scale);
}

} // namespace

void QuadBatch::Clear() {
    m_vertices.clear();
    m_commands.clear();
    m_clipStack.clear();
    // Without this, a plane set for a label would carry over into the next frame's quads.
    ResetPlane();
}

void QuadBatch::SetPlane(const Vec3& origin, const Vec3& right, const Vec3& up) {
    m_origin = origin;
    m_right = right;
    m_up = up;
}

void QuadBatch::ResetPlane() {
    SetPlane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
}

void QuadBatch::PushClip(const RectF& rect) {
    // The top entry already holds the intersection of all open clips, so CurrentCommand need only
    // look at that one.
    m_clipStack.push_back(m_clipStack.empty() ? rect : m_clipStack.back().Intersect(rect));
}

void QuadBatch::PopClip() {
    if (!m_clipStack.empty()) {
        m_clipStack.pop_back();
    }
}

QuadCommand& QuadBatch::CurrentCommand(const Font* font) {
    bool clipped = !m_clipStack.empty();
    RectF clip = clipped ? m_clipStack.back() : RectF{};
    if (!m_commands.empty()) {
        QuadCommand& last = m_commands.back();
        bool sameClip = last.clipped == clipped && (!clipped || last.clip == clip);
        // Quads without a font fit into any command, and a command without one adopts the first
        // font it meets. A rectangle, text in font A, another rectangle and text in font B under
        // one clip make two commands, the second starting at B's text.
        bool fontOk = font == nullptr || last.font == nullptr || last.font == font;
        if (sameClip && fontOk) {
            if (font != nullptr) {
                last.font = font;
            }
            return last;
        }
    }
    QuadCommand cmd;
    cmd.firstQuad = static_cast<uint32_t>(m_vertices.size() / 4);
    cmd.font = font;
    cmd.clipped = clipped;
    cmd.clip = clip;
    m_commands.push_back(cmd);
    return m_commands.back();
}

void QuadBatch::AddQuad(const Vec3 corners[4], const QuadVertex& params) {
    static constexpr float US[4] = {0, 1, 1, 0};
    static constexpr float VS[4] = {0, 0, 1, 1};
    CurrentCommand(nullptr).quadCount++;
    for (int i = 0; i < 4; ++i) {
        QuadVertex v = params;
        v.position = corners[i];
        v.u = US[i];
        v.v = VS[i];
        m_vertices.push_back(v);
    }
}

void QuadBatch::AddLocalQuad(const RectF& r, float rotationDeg, QuadVertex params) {
    params.sizeX = r.w;
    params.sizeY = r.h;
    // Corners are built around the centre so that rotation turns the rectangle in place, and the
    // plane is applied last.
    Vec2 c = r.Center();
    float hw = r.w * 0.5f, hh = r.h * 0.5f;
    Vec2 local[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    float s = 0, co = 1;
    if (rotationDeg != 0) {
        s = std::sin(rotationDeg * DEG2RAD);
        co = std::cos(rotationDeg * DEG2RAD);
    }
    Vec3 corners[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p{local[i].x * co - local[i].y * s, local[i].x * s + local[i].y * co};
        corners[i] = ToSpace(c.x + p.x, c.y + p.y);
    }
    AddQuad(corners, params);
}

void QuadBatch::AddRect(const RectF& rect, const Color& color) {
    AddLocalQuad(rect, 0, BaseVertex(QuadMode::Shape, color));
}

void QuadBatch::AddRoundedRect(const RectF& rect, float radius, const Color& fill, float outlineWidth,
                               const Color& outline) {
    ImageStyle s;
    s.color = fill;
    s.cornerRadius = radius;
    s.outlineWidth = outlineWidth;
    s.outlineColor = outline;
    AddImage(rect, s);
}

void QuadBatch::AddIcon(IconShape icon, const RectF& rect, const Color& color, float rotation) {
    ImageStyle s;
    s.color = color;
    s.isIcon = true;
    s.icon = icon;
    s.rotation = rotation;
    AddImage(rect, s);
}

void QuadBatch::AddImage(const RectF& rect, const ImageStyle& style) {
    if (rect.w <= 0 || rect.h <= 0) {
        return;
    }
    if (style.fillMode != FillMode::None && style.fillAmount <= 0) {
        return;
    }
    QuadVertex v = BaseVertex(style.isIcon ? QuadMode::Icon : QuadMode::Shape, style.color);
    v.shape = static_cast<uint8_t>(style.icon);
    v.outlineColor = PackColor(style.outlineColor);
    // A radius beyond half the shorter side would make corners overlap: 30 on a 100 by 20
    // rectangle becomes 10.
    v.radius = std::clamp(style.cornerRadius, 0.0f, std::min(rect.w, rect.h) * 0.5f);
    v.outlineWidth = std::max(0.0f, style.outlineWidth);
    v.fillMode = static_cast<uint8_t>(style.fillMode);
    v.fillOrigin =
        static_cast<uint8_t>(static_cast<uint8_t>(style.fillOrigin) | (style.fillClockwise ? 0 : 0x80));
    v.fillAmount = Clamp01(style.fillAmount);
    v.softness = std::max(0.0f, style.softness);
    AddLocalQuad(rect, style.rotation, v);
}

float QuadBatch::AddText(Font& font, const std::string& text, const RectF& box, const TextStyle& style) {
    TextLayout::Layout(font, text, box, style, m_layout);
    // Returning here keeps empty text from opening a command or claiming a font.
    if (m_layout.glyphs.empty()) {
        return m_layout.size;
    }
    QuadVertex v = BaseVertex(QuadMode::Glyph, style.color);
    v.outlineColor = PackColor(style.outlineColor);
    float scale = m_layout.size / Font::BASE_SIZE;
    if (style.outlineWidth > 0 && scale > 0) {
        // Outline thickness as a shift of the distance threshold; the field only reaches SPREAD pixels.
        v.outlineWidth =
            std::min(style.outlineWidth / scale * Font::VALUE_PER_PIXEL, Font::EDGE_VALUE - 0.05f);
    }
    // This reference stays valid through the loop because only m_vertices grows there, not
    // m_commands.
    QuadCommand& cmd = CurrentCommand(&font);
    for (const PositionedGlyph& g : m_layout.glyphs) {
        v.sizeX = g.x1 - g.x0;
        v.sizeY = g.y1 - g.y0;
        const Vec3 corners[4] = {ToSpace(g.x0, g.y0), ToSpace(g.x1, g.y0), ToSpace(g.x1, g.y1),
                                 ToSpace(g.x0, g.y1)};
        const float au[4] = {g.u0, g.u1, g.u1, g.u0};
        const float av[4] = {g.v0, g.v0, g.v1, g.v1};
        static constexpr float US[4] = {0, 1, 1, 0};
        static constexpr float VS[4] = {0, 0, 1, 1};
        cmd.quadCount++;
        for (int i = 0; i < 4; ++i) {
            QuadVertex q = v;
            q.position = corners[i];
            q.u = US[i];
            q.v = VS[i];
            q.atlasU = au[i];
            q.atlasV = av[i];
            m_vertices.push_back(q);
        }
    }
    return m_layout.size;
}

void QuadBatch::AddPolyline(std::span<const Vec2> pts, float width, const Color& color, bool closed) {
    size_t n = pts.size();
    if (n < 2 || width <= 0) {
        return;
    }
    std::vector<Vec3> centres, offsets;
    std::vector<Color> colors(closed ? n + 1 : n, color);
    float hw = width * 0.5f;
    for (size_t i = 0; i < n; ++i) {
        // The ends of an open line have no neighbour on one side, so that direction comes out zero
        // and is copied from the other side below. A closed line wraps round instead.
        Vec2 prev = i > 0 ? pts[i - 1] : (closed ? pts[n - 1] : pts[i]);
        Vec2 next = i + 1 < n ? pts[i + 1] : (closed ? pts[0] : pts[i]);
        Vec2 dIn = (pts[i] - prev).Normalized(), dOut = (next - pts[i]).Normalized();
        if (dIn.SqrLength() < EPSILON) {
            dIn = dOut;
        }
        if (dOut.SqrLength() < EPSILON) {
            dOut = dIn;
        }
        Vec2 o = MiterOffset(dIn, dOut, hw);
        centres.push_back(ToSpace(pts[i].x, pts[i].y));
        // An offset is a direction, so it is turned into the plane without adding the origin.
        offsets.push_back(m_right * o.x + m_up * o.y);
    }
    if (closed) {
        // Repeating the first point with the same offset makes the closing segment meet the start
        // without a gap.
        centres.push_back(centres.front());
        offsets.push_back(offsets.front());
    }
    AddRibbon(centres, offsets, colors);
}

void QuadBatch::AddRibbon(std::span<const Vec3> centres, std::span<const Vec3> offsets,
                          std::span<const Color> colors) {
    // The shortest of the three lists sets the number of points, and n points give n - 1 quads.
    size_t n = std::min({centres.size(), offsets.size(), colors.size()});
    if (n < 2) {
        return;
    }
    QuadCommand& cmd = CurrentCommand(nullptr);
    for (size_t i = 0; i + 1 < n; ++i) {
        QuadVertex base = BaseVertex(QuadMode::Ribbon, colors[i]);
        float len = (centres[i + 1] - centres[i]).Length();
        base.sizeX = len;
        base.sizeY = offsets[i].Length() * 2.0f;
        // Neighbouring quads share the centre and offset at their common point, so their edges
        // coincide at bends.
        const Vec3 corners[4] = {centres[i] - offsets[i], centres[i + 1] - offsets[i + 1],
                                 centres[i + 1] + offsets[i + 1], centres[i] + offsets[i]};
        // Start and end corners take their own point's colour, so the colour blends along the
        // segment.
        const uint32_t cols[4] = {PackColor(colors[i]), PackColor(colors[i + 1]), PackColor(colors[i + 1]),
                                  PackColor(colors[i])};
        static constexpr float US[4] = {0, 1, 1, 0};
        static constexpr float VS[4] = {0, 0, 1, 1};
        cmd.quadCount++;
        for (int k = 0; k < 4; ++k) {
            QuadVertex q = base;
            q.position = corners[k];
            q.u = US[k];
            q.v = VS[k];
            q.color = cols[k];
            m_vertices.push_back(q);
        }
    }
}

} // namespace engine
