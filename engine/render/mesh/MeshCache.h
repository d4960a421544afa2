#pragma once
// Owns every mesh by handle. Primitives are cached by kind and parameters and generated on first use,
// so a headless run that never draws never builds them.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderTypes.h"
#include "engine/render/mesh/MeshFactory.h"

namespace engine {

class MeshCache {
public:
    // Same parameters (after normalising) give the same handle.
    MeshHandle Get(const MeshDesc& desc);
    // A mesh built by the caller (a rope, a custom model); each call makes a new handle.
    MeshHandle Add(MeshData data);
    // Replaces a mesh's data and bumps its version so GPU copies refresh. False for a bad handle.
    bool Update(MeshHandle handle, MeshData data);

    // Null for an invalid handle.
    const MeshData* Data(MeshHandle handle);
    uint32_t Version(MeshHandle handle) const;
    size_t Count() const { return m_entries.size(); }
    bool IsBuilt(MeshHandle handle) const;

private:
    struct Entry {
        MeshDesc desc;
        bool generated = false; // from desc; else custom
        bool built = false;
        uint32_t version = 1;
        MeshData data;
    };
    struct DescHash {
        size_t operator()(const MeshDesc& d) const;
    };
    Entry* Find(MeshHandle handle);
    const Entry* Find(MeshHandle handle) const;

    std::vector<Entry> m_entries;
    std::unordered_map<MeshDesc, MeshHandle, DescHash> m_byDesc;
};

} // namespace engine
