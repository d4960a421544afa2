#pragma once
// The colour data the game manager holds for this build's environment.
struct BarrelMaterialsData;
struct MaterialColourData;

namespace LevelPalette {
// Null when not authored; callers keep their authored colours.
const BarrelMaterialsData* BarrelMaterials();
const MaterialColourData* EnvironmentColours();
} // namespace LevelPalette
