/*
 * Keeps materials in a growing vector and hands out handles equal to index plus one, which leaves
 * id 0 for the invalid handle. Entries are not removed or reordered, so handles stay good, but a
 * pointer from Get may dangle once Create or Clone grows the vector.
 */
#include "engine/render/MaterialLibrary.h"

namespace engine {

MaterialHandle MaterialLibrary::Create(Material material) {
    m_materials.push_back(std::move(material));
    return MaterialHandle{static_cast<uint32_t>(m_materials.size())};
}

MaterialHandle MaterialLibrary::Clone(MaterialHandle source) {
    const Material* m = Get(source);
    if (m == nullptr) {
        return {};
    }
    Material copy = *m;
    return Create(std::move(copy));
}

MaterialHandle MaterialLibrary::Find(std::string_view name) const {
    for (size_t i = 0; i < m_materials.size(); ++i) {
        if (m_materials[i].Name() == name) {
            return MaterialHandle{static_cast<uint32_t>(i + 1)};
        }
    }
    return {};
}

Material* MaterialLibrary::Get(MaterialHandle handle) {
    return handle.id == 0 || handle.id > m_materials.size() ? nullptr : &m_materials[handle.id - 1];
}

const Material* MaterialLibrary::Get(MaterialHandle handle) const {
    return handle.id == 0 || handle.id > m_materials.size() ? nullptr : &m_materials[handle.id - 1];
}

} // namespace engine
