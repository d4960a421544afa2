#pragma once
#include <string>

namespace engine {

// Named object layers (0..31), a process-wide table. The engine names only layer 0, "Default"; the
// game defines its own layers at start-up (before any scene loads), so authored files can name them.
class Layers {
public:
    static constexpr int COUNT = 32;
    // -1 when the name is unknown.
    static int NameToLayer(const std::string& name);
    static const std::string& LayerToName(int layer);
    static void Define(int layer, const std::string& name);
    static unsigned Mask(int layer) { return layer >= 0 && layer < COUNT ? 1u << layer : 0u; }
};

} // namespace engine
