/*
 * Passes one string to every authored target and then to the callables added in code. An animation
 * event with the matching function name and a direct PropagateEvent call both end in
 * StringEvent::Invoke. That method works on copies, so listeners may change the event while it
 * runs.
 */
#include "game/util/widgets/EventPropagator.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/util/widgets/IStringEventListener.h"

WC_REGISTER_COMPONENT(EventPropagator);

void EventPropagator::StringEvent::AddListener(std::function<void(const std::string&)> listener) {
    // Empty callables are dropped here because Invoke calls each one unchecked.
    if (listener) {
        m_listeners.push_back(std::move(listener));
    }
}

void EventPropagator::StringEvent::Invoke(const std::string& value) const {
    // Copies: a listener may edit this event or destroy what it lists.
    const std::vector<engine::Handle<engine::GameObject>> objects = targets;
    for (const auto& handle : objects) {
        std::vector<IStringEventListener*> listeners;
        // Resolved only when its turn comes, so an object destroyed by an earlier listener is
        // skipped.
        if (engine::GameObject* go = handle.Get()) {
            go->GetComponents(listeners);
        }
        for (IStringEventListener* listener : listeners) {
            // An earlier listener on the same object may have queued this one for destruction
            // since the list was filled.
            if (!dynamic_cast<engine::Component*>(listener)->IsDestroyQueued()) {
                listener->OnStringEvent(value);
            }
        }
    }
    // Copied after the targets have run: a callable that a target adds is still called for this
    // event, one added by another callable is not.
    const auto callables = m_listeners;
    for (const auto& listener : callables) {
        listener(value);
    }
}

void EventPropagator::Fields(engine::FieldSet& f) {
    f.Field("m_event", m_event.targets);
}

void EventPropagator::PropagateEvent(const std::string& eventName) {
    m_event.Invoke(eventName);
}

void EventPropagator::OnAnimationEvent(std::string_view functionName, std::string_view stringParameter,
                                       float /*floatParameter*/, int /*intParameter*/) {
    if (functionName == PROPAGATE_FUNCTION) {
        PropagateEvent(std::string(stringParameter));
    }
}
