#pragma once
// The components one per-frame callback (Update, LateUpdate or FixedUpdate) goes to: only those whose
// type overrides it and that are live now (started, enabled, on an active object, not being
// destroyed). Kept in the order the components joined the world, which is the order they are called
// in, as the world changes them; a pass walks it without looking at any other component.
#include "engine/core/Component.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

class CallbackList {
public:
    void Insert(Component* c) {
        auto at = std::upper_bound(m_items.begin(), m_items.end(), c->m_worldSeq, BySeq{});
        m_items.insert(at, c);
        ++m_changes;
    }
    void Erase(Component* c) {
        auto at = std::lower_bound(m_items.begin(), m_items.end(), c->m_worldSeq, BySeqLower{});
        if (at != m_items.end() && *at == c) {
            m_items.erase(at);
            ++m_changes;
        }
    }
    // Drops every component being freed at the end of the frame.
    template <class Pred> void EraseIf(Pred pred) {
        m_items.erase(std::remove_if(m_items.begin(), m_items.end(), pred), m_items.end());
        ++m_changes;
    }
    size_t Size() const { return m_items.size(); }

    // Calls f on each live member that joined the world no later than lastSeq, in joining order.
    // Callbacks may enable, disable or destroy anything: after a change the walk finds its place again
    // by joining order, so a component enabled further on is still called and one switched off is not.
    template <class F> void Run(uint64_t lastSeq, F&& f) {
        size_t i = 0;
        while (i < m_items.size()) {
            Component* c = m_items[i];
            const uint64_t seq = c->m_worldSeq;
            if (seq > lastSeq) {
                return; // joined during this pass: waits for the next
            }
            const uint32_t stamp = m_changes;
            if (c->IsLiveForCallbacks()) {
                f(c);
            }
            if (m_changes == stamp) {
                ++i;
            } else {
                i = static_cast<size_t>(std::upper_bound(m_items.begin(), m_items.end(), seq, BySeq{}) -
                                        m_items.begin());
            }
        }
    }

private:
    struct BySeq {
        bool operator()(uint64_t seq, const Component* c) const { return seq < c->m_worldSeq; }
    };
    struct BySeqLower {
        bool operator()(const Component* c, uint64_t seq) const { return c->m_worldSeq < seq; }
    };

    std::vector<Component*> m_items;
    uint32_t m_changes = 0;
};

} // namespace engine
