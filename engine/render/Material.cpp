/*
 * Maps property names to small integer ids and stores colours under those ids. Material keeps its
 * colours in a list that can grow, while PropertyBlock has a fixed capacity. Both search linearly
 * and hold one entry per id, so setting an id again overwrites its colour.
 */
#include "engine/render/Material.h"

#include <unordered_map>

namespace engine {

namespace {

struct PropertyTable {
    std::unordered_map<std::string, PropertyId> ids;
    // Slot 0 is filled from the start, so the first registered name gets id 1 and PropertyName can
    // answer unknown ids with slot 0.
    std::vector<std::string> names{std::string()};
};

PropertyTable& Table() {
    static PropertyTable table;
    return table;
}

} // namespace

PropertyId PropertyIdOf(std::string_view name) {
    PropertyTable& t = Table();
    auto it = t.ids.find(std::string(name));
    if (it != t.ids.end()) {
        return it->second;
    }
    // The id is the index the name is about to take, so it must be read before the name is
    // appended.
    auto id = static_cast<PropertyId>(t.names.size());
    t.names.emplace_back(name);
    t.ids.emplace(std::string(name), id);
    return id;
}

// The reference points into a vector that may move when a new name is registered, so don't hold it
// across PropertyIdOf calls.
const std::string& PropertyName(PropertyId id) {
    const PropertyTable& t = Table();
    return id < t.names.size() ? t.names[id] : t.names[0];
}

PropertyId ColorProperty() {
    static const PropertyId id = PropertyIdOf("_Color");
    return id;
}

PropertyId EmissionProperty() {
    static const PropertyId id = PropertyIdOf("_EmissionColor");
    return id;
}

Material::Material(std::string name, const Color& color) : m_name(std::move(name)) {
    SetMainColor(color);
}

bool Material::HasColor(PropertyId id) const {
    for (const auto& [pid, c] : m_colors) {
        if (pid == id) {
            return true;
        }
    }
    return false;
}

Color Material::GetColor(PropertyId id, const Color& fallback) const {
    for (const auto& [pid, c] : m_colors) {
        if (pid == id) {
            return c;
        }
    }
    return fallback;
}

void Material::SetColor(PropertyId id, const Color& c) {
    for (auto& [pid, col] : m_colors) {
        if (pid == id) {
            col = c;
            return;
        }
    }
    m_colors.emplace_back(id, c);
}

bool PropertyBlock::SetColor(PropertyId id, const Color& c) {
    for (int i = 0; i < m_count; ++i) {
        if (m_ids[i] == id) {
            m_colors[i] = c;
            return true;
        }
    }
    // A full block still accepts new colours for ids it already holds, since the search comes
    // first; only a new id is refused.
    if (m_count == CAPACITY) {
        return false;
    }
    m_ids[m_count] = id;
    m_colors[m_count] = c;
    ++m_count;
    return true;
}

// The pointer refers to the block's own storage, so a later SetColor for that id changes what it
// shows.
const Color* PropertyBlock::Find(PropertyId id) const {
    for (int i = 0; i < m_count; ++i) {
        if (m_ids[i] == id) {
            return &m_colors[i];
        }
    }
    return nullptr;
}

} // namespace engine
