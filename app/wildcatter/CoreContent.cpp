/*
 * Tests the boot content in order and returns the reason for the first failure: the scene file
 * must be readable, then parse to a JSON object, and only for the main scene must the item folder
 * yield at least one item.
 */
#include "CoreContent.h"

#include "engine/core/Resources.h"
#include "game/core/GameManager.h"
#include "game/core/data/ResourceItemData.h"

#include <nlohmann/json.hpp>

namespace {
constexpr const char* GAME_SCENE = "Main";
}

std::string CheckCoreContent(const std::string& bootScene) {
    const std::string sceneFile = "scenes/" + bootScene + ".json";
    std::string text;
    // Read as text only to tell a missing file from a broken one; the text itself is not used.
    if (!engine::Resources::ReadText(sceneFile, text)) {
        return "unknown scene \"" + bootScene + "\": there is no " + engine::Resources::PathOf(sceneFile);
    }
    const nlohmann::json* scene = engine::Resources::LoadJson(sceneFile);
    if (!scene || !scene->is_object()) {
        return "the scene file " + engine::Resources::PathOf(sceneFile) + " is not a valid scene";
    }
    if (bootScene == GAME_SCENE &&
        engine::Resources::LoadAll<ResourceItemData>(GameManager::RESOURCE_ITEM_FOLDER).empty()) {
        return "no resource items in " +
               engine::Resources::PathOf(std::string("resources/") + GameManager::RESOURCE_ITEM_FOLDER);
    }
    return std::string();
}
