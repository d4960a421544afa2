#pragma once
// A list of parameterless listeners (a button's click). Listeners may add or remove listeners
// while it is invoked; such changes take effect from the next invoke.
#include <functional>
#include <vector>

namespace engine::ui {

class UiEvent {
public:
    using Listener = std::function<void()>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener);
    void RemoveListener(int id);
    void RemoveAllListeners() { m_listeners.clear(); }
    size_t ListenerCount() const { return m_listeners.size(); }
    void Invoke();

private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> m_listeners;
    int m_nextId = 1;
};

} // namespace engine::ui
