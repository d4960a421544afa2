#pragma once
// Forwards a named string event to authored listeners, so an animation (or a control) can announce
// a moment to objects it does not know. As an animation event receiver it answers clip events whose
// function is "PropagateEvent", passing on their string parameter.
//
// Authored field: "m_event", a list of object references; every component on those objects that
// implements IStringEventListener hears each event (enabled or not, as a direct call would), in
// list order, then the listeners added in code.
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

class EventPropagator : public engine::Component, public engine::IAnimationEventReceiver {
    WC_TYPE_NAME(EventPropagator)
public:
    static constexpr const char* PROPAGATE_FUNCTION = "PropagateEvent";

    // Listeners taking one string: authored targets first, then those added in code.
    class StringEvent {
    public:
        void AddListener(std::function<void(const std::string&)> listener);
        void RemoveAllListeners() { m_listeners.clear(); }
        void Invoke(const std::string& value) const;

        std::vector<engine::Handle<engine::GameObject>> targets;

    private:
        std::vector<std::function<void(const std::string&)>> m_listeners;
    };

    void Fields(engine::FieldSet& f) override;

    void PropagateEvent(const std::string& eventName);
    StringEvent& GetEvent() { return m_event; }

    void OnAnimationEvent(std::string_view functionName, std::string_view stringParameter,
                          float floatParameter, int intParameter) override;

private:
    StringEvent m_event;
};
