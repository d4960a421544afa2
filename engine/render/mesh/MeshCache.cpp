/*
 * Hands out numeric handles for meshes kept in one growing list. Get finds or registers a
 * primitive by its normalised description, and Data builds its geometry the first time it is asked
 * for; Add and Update take finished geometry instead. Entries are not removed, so a handle stays
 * valid for the life of the cache.
 */
#include "engine/render/mesh/MeshCache.h"

#include <cstring>

namespace engine {

size_t MeshCache::DescHash::operator()(const MeshDesc& d) const {
    // The mix depends on order, so swapping size.x and size.y normally changes the hash.
    auto mix = [](size_t h, uint32_t v) { return h ^ (v + 0x9e3779b9u + (h << 6) + (h >> 2)); };
    auto bits = [](float f) {
        uint32_t u;
        std::memcpy(&u, &f, sizeof u);
        return u;
    };
    size_t h = static_cast<size_t>(d.kind);
    for (float f : {d.size.x, d.size.y, d.size.z, d.radius, d.radius2, d.height}) {
        h = mix(h, bits(f));
    }
    h = mix(h, static_cast<uint32_t>(d.segments));
    return mix(h, static_cast<uint32_t>(d.detail));
}

MeshHandle MeshCache::Get(const MeshDesc& desc) {
    MeshDesc key = desc.Normalized();
    auto it = m_byDesc.find(key);
    if (it != m_byDesc.end()) {
        return it->second;
    }
    Entry e;
    e.desc = key;
    e.generated = true;
    m_entries.push_back(std::move(e));
    // The id is the index plus one: the first entry gets 1, which leaves 0 to mean no mesh.
    MeshHandle h{static_cast<uint32_t>(m_entries.size())};
    m_byDesc.emplace(key, h);
    return h;
}

MeshHandle MeshCache::Add(MeshData data) {
    Entry e;
    e.built = true;
    e.data = std::move(data);
    e.data.RecomputeBounds();
    m_entries.push_back(std::move(e));
    return MeshHandle{static_cast<uint32_t>(m_entries.size())};
}

bool MeshCache::Update(MeshHandle handle, MeshData data) {
    Entry* e = Find(handle);
    if (e == nullptr) {
        return false;
    }
    e->data = std::move(data);
    e->data.RecomputeBounds();
    // Marking it built stops Data from overwriting the new geometry with the generated primitive.
    // A handle from Get is shared, so its other holders see the change too.
    e->built = true;
    ++e->version;
    return true;
}

const MeshData* MeshCache::Data(MeshHandle handle) {
    Entry* e = Find(handle);
    if (e == nullptr) {
        return nullptr;
    }
    if (!e->built) {
        e->data = MeshFactory::Build(e->desc);
        e->built = true;
    }
    // The pointer leads into m_entries, so a later Get or Add may move the entry and leave it
    // dangling.
    return &e->data;
}

uint32_t MeshCache::Version(MeshHandle handle) const {
    const Entry* e = Find(handle);
    // Versions start at 1, so 0 can only mean a bad handle until the counter wraps.
    return e != nullptr ? e->version : 0;
}

bool MeshCache::IsBuilt(MeshHandle handle) const {
    const Entry* e = Find(handle);
    return e != nullptr && e->built;
}

MeshCache::Entry* MeshCache::Find(MeshHandle handle) {
    return handle.id == 0 || handle.id > m_entries.size() ? nullptr : &m_entries[handle.id - 1];
}

const MeshCache::Entry* MeshCache::Find(MeshHandle handle) const {
    return handle.id == 0 || handle.id > m_entries.size() ? nullptr : &m_entries[handle.id - 1];
}

} // namespace engine
