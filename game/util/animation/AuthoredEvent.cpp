/*
 * Loads an event's targets and message from fields and wraps listeners that take no argument to
 * fit the string event underneath.
 */
#include "game/util/animation/AuthoredEvent.h"

#include "engine/core/Fields.h"

namespace TQCore {

void AuthoredEvent::Fields(engine::FieldSet& f) {
    f.Field("m_targets", m_event.targets);
    f.Field("m_message", m_message);
}

void AuthoredEvent::AddListener(Listener listener) {
    if (listener) {
        m_event.AddListener([listener = std::move(listener)](const std::string&) { listener(); });
    }
}

} // namespace TQCore
