#pragma once
// Oil barrels take the colour variant of the build's environment; every other resource keeps its icon.
#include <string>

struct BarrelMaterial;
struct BarrelMaterialsData;
struct MaterialColourData;
struct ResourceItemData;

// The first barrel entry whose colour is the environment's barrel colour; nullptr when either asset is
// missing or no entry matches, and the object keeps its authored material.
const BarrelMaterial* SelectBarrelMaterial(const BarrelMaterialsData* materials,
                                           const MaterialColourData* environment);

// The icon of a resource: for OIL_BARREL the selected entry's Sprite, otherwise (or with no selection)
// the record's own sprite.
const std::string& SelectResourceIcon(const ResourceItemData& data, const BarrelMaterialsData* materials,
                                      const MaterialColourData* environment);
