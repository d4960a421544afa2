#pragma once
// Tag and layer names of scene objects, compared literally by trigger handling. The engine knows
// only "Default": Register() (run once at start-up, before any scene loads) gives the engine's layer
// table the game's names at fixed slots, so authored scenes and templates can name them, and states
// which layer pairs never meet.

class GameTagsLayers {
public:
    static constexpr const char* LAYER_WORLD = "World";
    static constexpr const char* LAYER_PLAYER = "Player";
    static constexpr const char* LAYER_RESOURCE_ITEM = "ResourceItem";
    static constexpr const char* LAYER_PIPELINE = "Pipeline";
    static constexpr const char* LAYER_CONNECTOR = "Connector";
    static constexpr const char* LAYER_INTERACTION = "Interactable";
    static constexpr const char* LAYER_UI = "UI";
    static constexpr const char* LAYER_WORKER = "Worker";
    static constexpr const char* LAYER_VEHICLE = "Vehicle";
    // The player's reach for items, a little wider than its body: it meets nothing but items.
    static constexpr const char* LAYER_ITEM_REACH = "ItemReach";

    // Idempotent; runs by itself at program start in every program that links the game.
    static void Register();
};
