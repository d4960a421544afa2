/*
 * Reads both colour tables through the game manager and yields null while no manager exists, so
 * callers must check.
 */
#include "game/resources/LevelPalette.h"

#include "game/core/GameManager.h"

const BarrelMaterialsData* LevelPalette::BarrelMaterials() {
    return GameManager::Exist() ? GameManager::Instance()->GetBarrelMaterialData() : nullptr;
}

const MaterialColourData* LevelPalette::EnvironmentColours() {
    return GameManager::Exist() ? GameManager::Instance()->GetEnvironmentColourData() : nullptr;
}
