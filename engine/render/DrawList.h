#pragma once
// The per-frame list of meshes to draw. Renderer components append one item each per frame.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTypes.h"

namespace engine {

struct MeshDrawItem {
    Mat4 world;
    MeshHandle mesh;
    MaterialHandle material;
    PropertyBlock properties; // per-renderer colour overrides
    bool castShadows = true;
    bool receiveShadows = true;
    // Where something else hides this mesh, its outline shows through in this flat colour; alpha 0
    // (the default) never.
    Color xray{0, 0, 0, 0};
};

class DrawList {
public:
    void Clear() { m_items.clear(); }
    void Reserve(size_t n) { m_items.reserve(n); }
    MeshDrawItem& Add(MeshHandle mesh, MaterialHandle material, const Mat4& world) {
        MeshDrawItem& item = m_items.emplace_back();
        item.world = world;
        item.mesh = mesh;
        item.material = material;
        return item;
    }
    const std::vector<MeshDrawItem>& Items() const { return m_items; }
    size_t Size() const { return m_items.size(); }

private:
    std::vector<MeshDrawItem> m_items;
};

} // namespace engine
