/*
 * Compares each step's overlapping pairs with the remembered ones and reports the differences.
 * Update replaces the remembered set, while Remove drops pairs between steps, so the next Update
 * does not report their exit twice.
 */
#include "engine/physics/detail/TriggerTracker.h"

#include <algorithm>

namespace engine {
namespace {

TriggerEvent MakeEvent(TriggerEventKind kind, std::uint64_t key) {
    TriggerEvent e;
    e.kind = kind;
    e.a = TriggerTracker::First(key);
    e.b = TriggerTracker::Second(key);
    return e;
}

} // namespace

// The smaller id goes in the upper half, so (7, 3) and (3, 7) share one key. Ids must fit in 32
// bits.
std::uint64_t TriggerTracker::Key(ColliderId a, ColliderId b) {
    auto x = static_cast<std::uint64_t>(a);
    auto y = static_cast<std::uint64_t>(b);
    if (x > y) {
        std::swap(x, y);
    }
    return (x << 32) | y;
}

void TriggerTracker::Update(std::vector<std::uint64_t>& current, std::vector<TriggerEvent>& out) {
    std::sort(current.begin(), current.end());
    current.erase(std::unique(current.begin(), current.end()), current.end());
    std::size_t i = 0;
    std::size_t j = 0;
    // Walks both sorted lists together: remembered {1, 2} against current {2, 3} gives exit 1,
    // stay 2, enter 3.
    while (i < m_pairs.size() || j < current.size()) {
        if (j == current.size() || (i < m_pairs.size() && m_pairs[i] < current[j])) {
            out.push_back(MakeEvent(TriggerEventKind::Exit, m_pairs[i++]));
        } else if (i == m_pairs.size() || current[j] < m_pairs[i]) {
            out.push_back(MakeEvent(TriggerEventKind::Enter, current[j++]));
        } else {
            out.push_back(MakeEvent(TriggerEventKind::Stay, current[j]));
            ++i;
            ++j;
        }
    }
    m_pairs.assign(current.begin(), current.end());
}

void TriggerTracker::Remove(ColliderId id, std::vector<TriggerEvent>& out) {
    auto v = static_cast<std::uint64_t>(id);
    auto gone = [&](std::uint64_t key) { return (key >> 32) == v || (key & 0xffffffffu) == v; };
    for (std::uint64_t key : m_pairs) {
        if (gone(key)) {
            out.push_back(MakeEvent(TriggerEventKind::Exit, key));
        }
    }
    // remove_if keeps the remaining order, which Contains and Update rely on.
    m_pairs.erase(std::remove_if(m_pairs.begin(), m_pairs.end(), gone), m_pairs.end());
}

bool TriggerTracker::Contains(ColliderId a, ColliderId b) const {
    return std::binary_search(m_pairs.begin(), m_pairs.end(), Key(a, b));
}

} // namespace engine
