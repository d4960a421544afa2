/*
 * Finds a sprite name in a fixed table by linear search and gives the image the shape and colour
 * of the matching row. The barrel variants share one shape and differ in colour alone.
 */
#include "game/resources/ResourceIcons.h"

#include "engine/core/Math.h"
#include "engine/ui/Image.h"

#include <array>
#include <string_view>

namespace {
struct Icon {
    std::string_view name;
    engine::IconShape shape;
    std::uint32_t colour;
};

// Names are compared exactly, including case, and the first match wins, so a repeated name would
// hide the later row. The array size must follow the number of rows: too many do not compile, and
// too few leave rows with an empty name, which would match an empty sprite name.
constexpr std::array<Icon, 10> ICONS = {{
    {"icon_oil_barrel", engine::IconShape::Barrel, 0x2F7DD1},
    {"icon_oil_barrel_red", engine::IconShape::Barrel, 0xD84A3A},
    {"icon_oil_barrel_purple", engine::IconShape::Barrel, 0x8E5BD6},
    {"icon_oil_barrel_pink", engine::IconShape::Barrel, 0xF06FA8},
    {"icon_oil_barrel_green", engine::IconShape::Barrel, 0x3FAF5A},
    {"icon_oil_barrel_orange", engine::IconShape::Barrel, 0xF28C28},
    {"icon_oil_barrel_yellow", engine::IconShape::Barrel, 0xF2C12E},
    {"icon_jerry_can", engine::IconShape::JerryCan, 0xD84A3A},
    {"icon_canister", engine::IconShape::Canister, 0x2BB39B},
    {"icon_coin", engine::IconShape::Coin, 0xF2C12E},
}};
} // namespace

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
    return false;
}
