#pragma once
// Resource icons are drawn shapes, named like sprites in the data: "icon_oil_barrel",
// "icon_jerry_can", "icon_canister", and barrel colour variants "icon_oil_barrel_red" and so on.
// The three goods' silhouettes live in the engine's custom icon slots; RegisterShapes() (run before
// main) fills them, so every renderer draws them.
#include "engine/render/RenderTypes.h"

#include <string>

namespace engine::ui {
class Image;
}

namespace ResourceIcons {
// Slot numbers are authored in content ("m_icon": 9 is a barrel): never move them.
constexpr engine::IconShape BARREL = engine::IconShape::Custom0;
constexpr engine::IconShape JERRY_CAN = engine::IconShape::Custom1;
constexpr engine::IconShape CANISTER = engine::IconShape::Custom2;

// Idempotent; names the shapes "Barrel", "JerryCan" and "Canister" for authored particles.
void RegisterShapes();

// Sets the image's icon shape and colour; false (image untouched) for a name it does not know.
bool Apply(engine::ui::Image* image, const std::string& sprite);
} // namespace ResourceIcons
