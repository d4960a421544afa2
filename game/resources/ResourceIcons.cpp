/*
 * Turns sprite names into drawn icons. A table maps each name to a shape and a colour, and Apply
 * looks the name up and sets both on an image. The barrel, jerry can and canister shapes are
 * shader snippets registered with the engine during static initialisation, while the coin uses a
 * shape the engine already has.
 */
#include "game/resources/ResourceIcons.h"

#include "engine/core/Math.h"
#include "engine/render/IconShapes.h"
#include "engine/ui/Image.h"

#include <array>
#include <string_view>

namespace {
using namespace ResourceIcons;
struct Icon {
    std::string_view name;
    engine::IconShape shape;
    std::uint32_t colour;
};

// The barrel rows share one shape and differ only in colour. Keep the size in step with the rows:
// one row too many does not compile, one too few leaves a blank entry.
constexpr std::array<Icon, 10> ICONS = {{
    {"icon_oil_barrel", BARREL, 0x2F7DD1},
    {"icon_oil_barrel_red", BARREL, 0xD84A3A},
    {"icon_oil_barrel_purple", BARREL, 0x8E5BD6},
    {"icon_oil_barrel_pink", BARREL, 0xF06FA8},
    {"icon_oil_barrel_green", BARREL, 0x3FAF5A},
    {"icon_oil_barrel_orange", BARREL, 0xF28C28},
    {"icon_oil_barrel_yellow", BARREL, 0xF2C12E},
    {"icon_jerry_can", JERRY_CAN, 0xD84A3A},
    {"icon_canister", CANISTER, 0x2BB39B},
    {"icon_coin", engine::IconShape::Coin, 0xF2C12E},
}};
// Silhouettes in -1..1, y up, negative inside (see engine/render/IconShapes.h).
constexpr const char* BARREL_SILHOUETTE = R"(
    float bulge = 1.0 + 0.1 * (1.0 - p.y * p.y);
    return sdBox(vec2(p.x / bulge, p.y), vec2(0.6, 0.92), 0.18);)";
constexpr const char* BARREL_DETAIL = R"(
    return min(abs(p.y - 0.42), abs(p.y + 0.42)) - 0.07;)";
// min joins body and spout; max with -hole cuts the grip opening out, since -hole is positive
// inside it.
constexpr const char* JERRY_CAN_SILHOUETTE = R"(
    float body = sdBox(p - vec2(0.04, -0.1), vec2(0.64, 0.82), 0.16);
    float spout = sdBox(rot(p - vec2(-0.5, 0.78), -0.6), vec2(0.13, 0.2), 0.05);
    float hole = sdBox(p - vec2(0.16, 0.5), vec2(0.26, 0.09), 0.09);
    return max(min(body, spout), -hole);)";
// Two crossing diagonal strokes, each 0.07 to either side of its segment.
constexpr const char* JERRY_CAN_DETAIL = R"(
    return min(sdSegment(p, vec2(-0.36, -0.7), vec2(0.44, 0.22)),
               sdSegment(p, vec2(0.44, -0.7), vec2(-0.36, 0.22))) - 0.07;)";
// abs(...) - 0.06 keeps only a rim around the handle's outline, so the handle is a loop rather
// than a solid block.
constexpr const char* CANISTER_SILHOUETTE = R"(
    float body = sdBox(p - vec2(0.0, -0.14), vec2(0.5, 0.8), 0.48);
    float valve = sdBox(p - vec2(0.0, 0.76), vec2(0.15, 0.16), 0.04);
    float handle = abs(sdBox(p - vec2(0.0, 0.8), vec2(0.34, 0.1), 0.1)) - 0.06;
    return min(min(body, valve), handle);)";
// One band from y = 0.24 to y = 0.36.
constexpr const char* CANISTER_DETAIL = R"(
    return abs(p.y - 0.3) - 0.06;)";

// Before main, so the shapes are there before any renderer starts.
const bool g_shapesRegistered = (ResourceIcons::RegisterShapes(), true);
} // namespace

// The snippets are constexpr, so they are ready even though this runs before main.
void ResourceIcons::RegisterShapes() {
    engine::IconShapes::Register(BARREL, "Barrel", BARREL_SILHOUETTE, BARREL_DETAIL);
    engine::IconShapes::Register(JERRY_CAN, "JerryCan", JERRY_CAN_SILHOUETTE, JERRY_CAN_DETAIL);
    engine::IconShapes::Register(CANISTER, "Canister", CANISTER_SILHOUETTE, CANISTER_DETAIL);
}

bool ResourceIcons::Apply(engine::ui::Image* image, const std::string& sprite) {
    if (!image) {
        return false;
    }
    for (const Icon& icon : ICONS) {
        if (icon.name == sprite) {
            image->SetIcon(icon.shape);
            image->SetPreserveAspect(true);
            image->SetColor(engine::Color::Hex(icon.colour));
            return true;
        }
    }
    // The image has not been touched at this point; false tells the caller the name is not in the
    // table.
    return false;
}
