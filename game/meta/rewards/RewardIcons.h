#pragma once
// The collectables' own icon shapes, in the engine's custom icon slots: "Key" (prize-box keys),
// "Shirt" (the worker's looks) and "Hat" (hats in the customisation shop). RegisterShapes() runs
// before main, so every renderer draws them; pictures name them (ItemPicture), images by slot number.
#include "engine/render/RenderTypes.h"

namespace RewardIcons {
// Slot numbers are authored in content: never move them.
constexpr engine::IconShape KEY = engine::IconShape::Custom10;
constexpr engine::IconShape SHIRT = engine::IconShape::Custom9;
constexpr engine::IconShape HAT = engine::IconShape::Custom8;

// Idempotent.
void RegisterShapes();
} // namespace RewardIcons
