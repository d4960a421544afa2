/*
 * Switches a component on and off and passes its routines to the world's scheduler with the
 * component as their owner. The enabled flag can change at any time, but OnEnable and OnDisable
 * run only for an awoken component on an active object that is not being destroyed.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

Transform* Component::GetTransform() const {
    return m_gameObject ? m_gameObject->GetTransform() : nullptr;
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) {
        return;
    }
    m_enabled = enabled;
    if (m_gameObject) {
        m_gameObject->GetTransform()->MarkTreeChanged();
    }
    // Done before the early return below, so the callback lists are refreshed even when neither
    // OnEnable nor OnDisable is due.
    if (World::HasCurrent()) {
        World::Current().RefreshCallbacks(this);
    }
    if (!m_gameObject || !m_gameObject->IsActiveInHierarchy() || !m_awoken || m_destroyPending) {
        return;
    }
    if (enabled) {
        OnEnable();
        World::Current().QueueStart(this);
    } else {
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!m_gameObject || !m_gameObject->IsActiveInHierarchy() || m_destroyPending) {
        Log(std::string("routine not started: ") + GetTypeName() + " on " +
            (m_gameObject ? m_gameObject->GetName() : std::string("?")) + " is inactive");
        // The empty handle has id 0 and tests false.
        return {};
    }
    return World::Current().GetScheduler().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) {
    World::Current().GetScheduler().Stop(handle);
}

void Component::StopAllRoutines() {
    World::Current().GetScheduler().StopAllOwnedBy(this);
}

} // namespace engine
