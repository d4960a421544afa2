#pragma once
// Plain value types shared by the render layer: handles, rectangles, icon shapes.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// Handles are 1-based indices into their owner's table; 0 means none.
struct MeshHandle {
    uint32_t id = 0;
    constexpr bool IsValid() const { return id != 0; }
    constexpr bool operator==(const MeshHandle&) const = default;
};

struct MaterialHandle {
    uint32_t id = 0;
    constexpr bool IsValid() const { return id != 0; }
    constexpr bool operator==(const MaterialHandle&) const = default;
};

// Axis-aligned rectangle; (x, y) is the bottom-left corner, y grows upwards.
struct RectF {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr RectF() = default;
    constexpr RectF(float x_, float y_, float w_, float h_) : x(x_), y(y_), w(w_), h(h_) {}
    constexpr float Right() const { return x + w; }
    constexpr float Top() const { return y + h; }
    constexpr Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    constexpr bool operator==(const RectF&) const = default;
    RectF Intersect(const RectF& o) const {
        float l = std::max(x, o.x), b = std::max(y, o.y);
        float r = std::min(Right(), o.Right()), t = std::min(Top(), o.Top());
        return {l, b, std::max(0.0f, r - l), std::max(0.0f, t - b)};
    }
    RectF Inset(float d) const {
        return {x + d, y + d, std::max(0.0f, w - 2 * d), std::max(0.0f, h - 2 * d)};
    }
};

// Procedural shapes drawn by the quad shader. The custom slots draw nothing of their own: a program
// gives them silhouettes at start-up (IconShapes.h). The numbers are authored in content files, so a
// shape keeps its number for good.
enum class IconShape : uint8_t {
    Circle,
    Ring,
    Star,
    Heart,
    Check,
    Cross,
    Arrow, // points right (+x); rotate the image for other directions
    Lock,
    Plus,
    Custom0,
    Custom1,
    Custom2,
    Triangle,
    Diamond,
    Coin,
    SoftCircle, // blurred disc, for particles and glows
    Custom3,
    Custom4,
    Custom5,
    Custom6,
    Custom7,
    Custom8,
    Custom9,
    Custom10,
    Count
};

// How an image is cut by its fill amount.
enum class FillMode : uint8_t { None, Horizontal, Vertical, Radial };

// Where the fill starts. Horizontal: Left/Right; vertical: Bottom/Top; radial: the side the sweep starts.
enum class FillOrigin : uint8_t { Bottom = 0, Right = 1, Top = 2, Left = 3 };

inline uint32_t PackColor(const Color& c) {
    auto b = [](float v) { return static_cast<uint32_t>(Clamp01(v) * 255.0f + 0.5f); };
    return b(c.r) | (b(c.g) << 8) | (b(c.b) << 16) | (b(c.a) << 24);
}

} // namespace engine
