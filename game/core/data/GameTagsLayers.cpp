#include "game/core/data/GameTagsLayers.h"

#include "engine/core/Layers.h"
#include "engine/physics/PhysicsSystem.h"

void GameTagsLayers::Register() {
    // Slots are fixed so a layer's number means the same in every run.
    const char* names[] = {
        LAYER_WORLD,       LAYER_PLAYER, LAYER_RESOURCE_ITEM, LAYER_PIPELINE, LAYER_CONNECTOR,
        LAYER_INTERACTION, LAYER_UI,     LAYER_WORKER,        LAYER_VEHICLE,  LAYER_ITEM_REACH};
    int slot = 1;
    for (const char* name : names) {
        engine::Layers::Define(slot++, name);
    }
    // Items and interaction zones only ever wait for characters: they never meet one another.
    const char* quiet[] = {LAYER_RESOURCE_ITEM, LAYER_PIPELINE, LAYER_CONNECTOR, LAYER_INTERACTION};
    for (const char* a : quiet) {
        for (const char* b : quiet) {
            engine::PhysicsSystem::SetDefaultLayerCollision(a, b, false);
        }
    }
    // A hired worker's trigger, and the player's reach for items, only have to meet the items they pick
    // up: zones, rope ends, the player and other workers would all be turned away contact by contact.
    const char* notForItemsOnly[] = {"Default",      LAYER_WORLD,     LAYER_PLAYER,
                                     LAYER_PIPELINE, LAYER_CONNECTOR, LAYER_INTERACTION,
                                     LAYER_WORKER,   LAYER_VEHICLE,   LAYER_ITEM_REACH};
    for (const char* itemsOnly : {LAYER_WORKER, LAYER_ITEM_REACH}) {
        for (const char* other : notForItemsOnly) {
            engine::PhysicsSystem::SetDefaultLayerCollision(itemsOnly, other, false);
        }
    }
}

namespace {
// Before main: scenes may be loaded by any program that links the game (the game, the content check,
// the tests), and all of them need the names.
const bool g_registered = (GameTagsLayers::Register(), true);
} // namespace
