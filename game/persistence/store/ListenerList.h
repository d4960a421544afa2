#pragma once

#include <functional>
#include <map>
#include <vector>

// Callbacks by subscription id, raised in subscription order on a snapshot, so a listener may
// subscribe or unsubscribe while being called.
template <class... Args> class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    int Add(Listener listener) {
        int id = m_nextId++;
        m_listeners.emplace(id, std::move(listener));
        return id;
    }
    void Remove(int id) { m_listeners.erase(id); }
    bool Empty() const { return m_listeners.empty(); }
    void Clear() { m_listeners.clear(); }

    void Raise(Args... args) const {
        std::vector<Listener> snapshot;
        snapshot.reserve(m_listeners.size());
        for (const auto& entry : m_listeners) {
            snapshot.push_back(entry.second);
        }
        for (const auto& listener : snapshot) {
            listener(args...);
        }
    }

private:
    int m_nextId = 1;
    std::map<int, Listener> m_listeners;
};
