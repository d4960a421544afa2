#pragma once
// The enabled components of one kind in the order they were enabled; each lists itself in
// OnEnable and takes itself off in OnDisable, OnDestroy and its destructor.
#include <algorithm>
#include <vector>

namespace engine {

template <class T> class EnabledList {
public:
    void Add(T* item) {
        if (std::find(m_items.begin(), m_items.end(), item) == m_items.end()) {
            m_items.push_back(item);
        }
    }
    void Remove(T* item) { m_items.erase(std::remove(m_items.begin(), m_items.end(), item), m_items.end()); }
    const std::vector<T*>& Items() const { return m_items; }

private:
    std::vector<T*> m_items;
};

} // namespace engine
