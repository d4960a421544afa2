#pragma once
// Tag and layer names of scene objects, compared literally by trigger handling.

class GameTagsLayers {
public:
    static constexpr const char* LAYER_WORLD = "World";
    static constexpr const char* LAYER_PLAYER = "Player";
    static constexpr const char* LAYER_RESOURCE_ITEM = "ResourceItem";
    static constexpr const char* LAYER_PIPELINE = "Pipeline";
    static constexpr const char* LAYER_CONNECTOR = "Connector";
    static constexpr const char* LAYER_INTERACTION = "Interactable";
    static constexpr const char* LAYER_WORKER = "Worker";
};
