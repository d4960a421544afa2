#include "engine/ui/UiEvent.h"

#include <algorithm>

namespace engine::ui {

int UiEvent::AddListener(Listener listener) {
    int id = m_nextId++;
    m_listeners.push_back({id, std::move(listener)});
    return id;
}

void UiEvent::RemoveListener(int id) {
    m_listeners.erase(
        std::remove_if(m_listeners.begin(), m_listeners.end(), [id](const Entry& e) { return e.id == id; }),
        m_listeners.end());
}

void UiEvent::Invoke() {
    // A copy: a listener may change the list, or destroy what owns this event, mid-way.
    std::vector<Entry> run = m_listeners;
    for (Entry& e : run) {
        if (e.fn) {
            e.fn();
        }
    }
}

} // namespace engine::ui
