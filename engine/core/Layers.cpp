/*
 * Keeps layer names in one fixed table indexed by layer number, with only slot 0 filled at the
 * start.
 */
#include "engine/core/Layers.h"

#include <array>

namespace engine {

namespace {
std::array<std::string, Layers::COUNT>& Names() {
    static std::array<std::string, Layers::COUNT> names = [] {
        std::array<std::string, Layers::COUNT> n;
        n[0] = "Default";
        return n;
    }();
    return names;
}
} // namespace

int Layers::NameToLayer(const std::string& name) {
    for (int i = 0; i < COUNT; ++i) {
        // An empty name would otherwise match the first unnamed slot, such as 1 before the game
        // defines any.
        if (!name.empty() && Names()[static_cast<size_t>(i)] == name) {
            return i;
        }
    }
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string empty;
    // Out of range yields a shared empty string.
    return layer >= 0 && layer < COUNT ? Names()[static_cast<size_t>(layer)] : empty;
}

void Layers::Define(int layer, const std::string& name) {
    if (layer >= 0 && layer < COUNT) {
        Names()[static_cast<size_t>(layer)] = name;
    }
}

} // namespace engine
