/*
 * Keeps layer names in the order they were added, a name's position being its index, and one row
 * of bits per layer. SetCollision writes both halves of a pair, so a single row answers Collide
 * and CollisionMask. Names are only ever appended, so an index keeps its meaning.
 */
#include "engine/physics/PhysicsLayers.h"

namespace engine {

PhysicsLayers::PhysicsLayers() {
    m_matrix.fill(0);
    Add("Default");
}

int PhysicsLayers::Add(std::string_view name) {
    int existing = IndexOf(name);
    if (existing >= 0) {
        return existing;
    }
    if (Count() >= MAX_LAYERS) {
        return -1;
    }
    int index = Count();
    m_names.emplace_back(name);
    // Runs up to the new index itself, so a layer also meets its own members: adding index 2 sets
    // pairs 2-0, 2-1 and 2-2.
    for (int i = 0; i <= index; ++i) {
        SetCollision(index, i, true);
    }
    return index;
}

int PhysicsLayers::IndexOf(std::string_view name) const {
    for (int i = 0; i < Count(); ++i) {
        if (m_names[i] == name) {
            return i;
        }
    }
    return -1;
}

const std::string& PhysicsLayers::NameOf(int index) const {
    static const std::string EMPTY;
    return IsValid(index) ? m_names[index] : EMPTY;
}

void PhysicsLayers::SetCollision(int a, int b, bool meet) {
    if (a < 0 || b < 0 || a >= MAX_LAYERS || b >= MAX_LAYERS) {
        return;
    }
    if (meet) {
        m_matrix[a] |= Bit(b);
        m_matrix[b] |= Bit(a);
    } else {
        m_matrix[a] &= ~Bit(b);
        m_matrix[b] &= ~Bit(a);
    }
}

bool PhysicsLayers::Collide(int a, int b) const {
    return a >= 0 && a < MAX_LAYERS && (m_matrix[a] & Bit(b)) != 0;
}

LayerMask PhysicsLayers::CollisionMask(int layer) const {
    return layer >= 0 && layer < MAX_LAYERS ? m_matrix[layer] : 0;
}

LayerMask PhysicsLayers::Mask(std::initializer_list<std::string_view> names) const {
    LayerMask mask = 0;
    for (std::string_view n : names) {
        // IndexOf gives -1 for an unknown name and Bit(-1) is 0, so the mask stays unchanged.
        mask |= Bit(IndexOf(n));
    }
    return mask;
}

} // namespace engine
