// The object layers these tests name, defined before main the way a game defines its own: the engine
// itself knows only "Default". Items and zones never meet one another, as a game would state it.
#include "engine/core/Layers.h"
#include "engine/physics/PhysicsSystem.h"

namespace {
bool DefineTestLayers() {
    const char* names[] = {"World",     "Player",       "ResourceItem", "Pipeline",
                           "Connector", "Interactable", "UI",           "Worker"};
    int slot = 1;
    for (const char* name : names) {
        engine::Layers::Define(slot++, name);
    }
    const char* quiet[] = {"ResourceItem", "Pipeline", "Connector", "Interactable"};
    for (const char* a : quiet) {
        for (const char* b : quiet) {
            engine::PhysicsSystem::SetDefaultLayerCollision(a, b, false);
        }
    }
    return true;
}
const bool g_defined = DefineTestLayers();
} // namespace
