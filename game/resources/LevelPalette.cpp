#include "game/resources/LevelPalette.h"

const BarrelMaterialsData* LevelPalette::BarrelMaterials() {
    return nullptr;
}

const MaterialColourData* LevelPalette::EnvironmentColours() {
    return nullptr;
}
