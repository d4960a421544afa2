#pragma once
// An event a widget raises that content can bind without code: authored as
//     {"m_targets": ["hud", "door"], "m_message": "SwipedUp"}
// it tells every IStringEventListener component on the target objects the message; code adds plain
// listeners, heard after the authored ones.
#include "game/util/widgets/EventPropagator.h"

#include <functional>
#include <string>

namespace engine {
class FieldSet;
}

namespace TQCore {

class AuthoredEvent {
public:
    using Listener = std::function<void()>;

    void Fields(engine::FieldSet& f);
    void AddListener(Listener listener);
    void RemoveAllListeners() { m_event.RemoveAllListeners(); }
    void Invoke() const { m_event.Invoke(m_message); }

private:
    EventPropagator::StringEvent m_event;
    std::string m_message;
};

} // namespace TQCore
