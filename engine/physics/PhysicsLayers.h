#pragma once
// Named physics layers and the matrix of which layer pairs meet (contacts and triggers alike).
#include "engine/physics/PhysicsTypes.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PhysicsLayers {
public:
    // The plane solver filters with 16-bit categories.
    static constexpr int MAX_LAYERS = 16;
    static constexpr int DEFAULT_LAYER = 0;

    // Starts with "Default" alone; further layers come by name through Add, meeting every layer.
    PhysicsLayers();

    // Index of the named layer, adding it (meeting every layer) when new; -1 when the table is full.
    int Add(std::string_view name);
    int IndexOf(std::string_view name) const;   // -1 when unknown
    const std::string& NameOf(int index) const; // "" when out of range
    int Count() const { return static_cast<int>(m_names.size()); }
    bool IsValid(int index) const { return index >= 0 && index < Count(); }

    void SetCollision(int a, int b, bool meet);
    bool Collide(int a, int b) const;
    // Layers that meet `layer`.
    LayerMask CollisionMask(int layer) const;
    // Mask of the named layers; unknown names are skipped.
    LayerMask Mask(std::initializer_list<std::string_view> names) const;
    static constexpr LayerMask Bit(int layer) { return layer >= 0 && layer < 32 ? (1u << layer) : 0u; }

private:
    std::vector<std::string> m_names;
    std::array<LayerMask, MAX_LAYERS> m_matrix{};
};

} // namespace engine
