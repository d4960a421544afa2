#pragma once
// Turns each step's set of overlapping trigger pairs into enter / stay / exit notices.
#include "engine/physics/PhysicsTypes.h"

#include <cstdint>
#include <vector>

namespace engine {

class TriggerTracker {
public:
    static std::uint64_t Key(ColliderId a, ColliderId b);

    // `current` holds this step's pairs as keys, in any order, duplicates allowed (it is sorted in place).
    // Enter for new pairs, stay for kept ones, exit for gone ones, in key order. User data is left at 0.
    void Update(std::vector<std::uint64_t>& current, std::vector<TriggerEvent>& out);
    // Exit at once for every pair that holds `id`; the pair is forgotten.
    void Remove(ColliderId id, std::vector<TriggerEvent>& out);
    bool Contains(ColliderId a, ColliderId b) const;
    std::size_t PairCount() const { return m_pairs.size(); }
    // Current pairs as keys, sorted.
    const std::vector<std::uint64_t>& Pairs() const { return m_pairs; }
    static ColliderId First(std::uint64_t key) { return static_cast<ColliderId>(key >> 32); }
    static ColliderId Second(std::uint64_t key) { return static_cast<ColliderId>(key & 0xffffffffu); }

private:
    std::vector<std::uint64_t> m_pairs; // sorted, unique
};

} // namespace engine
