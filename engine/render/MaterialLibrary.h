#pragma once
// Owns materials by handle. A renderer's "own" material is a Clone of a shared one.
#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class MaterialLibrary {
public:
    MaterialHandle Create(Material material);
    MaterialHandle Create(std::string name, const Color& color) {
        return Create(Material(std::move(name), color));
    }
    // A copy with its own handle; changes to it leave the source alone.
    MaterialHandle Clone(MaterialHandle source);
    // First material with that name; invalid handle when none.
    MaterialHandle Find(std::string_view name) const;

    // Null for an invalid handle.
    Material* Get(MaterialHandle handle);
    const Material* Get(MaterialHandle handle) const;
    size_t Count() const { return m_materials.size(); }

private:
    std::vector<Material> m_materials;
};

} // namespace engine
