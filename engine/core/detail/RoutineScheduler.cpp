/*
 * Drives coroutines one step at a time: Start takes over a handle and runs its first step at once,
 * and ResumeFrame and ResumeEndOfFrame run later steps once the wait is over. Routines end through
 * Finish, which may be reached from inside the routine's own step, so Step destroys the coroutine
 * after resume has returned. Ended entries stay in m_entries until Compact, which holds off while
 * m_stack is not empty, so indexes and Entry references survive routines that start or stop
 * others.
 */
#include "engine/core/detail/RoutineScheduler.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : m_entries) {
        if (e->handle) {
            e->handle.destroy();
        }
    }
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    if (!routine.IsValid()) {
        return {};
    }
    auto entry = std::make_unique<Entry>();
    entry->id = m_nextId++;
    entry->handle = routine.Release();
    if (owner) {
        entry->owner = owner->GetTracker();
        entry->hasOwner = true;
        ++owner->m_routineCount;
    }
    Entry* e = entry.get();
    // May reallocate the vector while an outer pass or Step is running; entries are held by
    // pointer, so references to them stay good.
    m_entries.push_back(std::move(entry));
    Step(*e);
    return {e->id};
}

RoutineScheduler::Entry* RoutineScheduler::Find(uint64_t id) {
    for (auto& e : m_entries) {
        if (e->id == id) {
            return e.get();
        }
    }
    return nullptr;
}

const RoutineScheduler::Entry* RoutineScheduler::Find(uint64_t id) const {
    return const_cast<RoutineScheduler*>(this)->Find(id);
}

// Can run twice for one entry: a routine that stops itself is marked here while running, then may
// reach its end and come back from Step. Clearing hasOwner keeps the owner's count from dropping
// twice.
void RoutineScheduler::Finish(Entry& e) {
    if (e.stopped && !e.handle) {
        return;
    }
    e.stopped = true;
    m_dirty = true;
    if (e.hasOwner && e.owner->object) {
        if (auto* c = dynamic_cast<Component*>(e.owner->object)) {
            --c->m_routineCount;
        }
    }
    e.hasOwner = false;
    // A running coroutine must not be destroyed under its own feet; Step does it afterwards.
    if (!e.running && e.handle) {
        e.handle.destroy();
        e.handle = nullptr;
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (Entry* e = Find(handle.id)) {
        Finish(*e);
    }
}

void RoutineScheduler::StopAllOwnedBy(const Component* owner) {
    // The count spares a scan of all entries for components without routines.
    if (!owner || owner->m_routineCount == 0) {
        return;
    }
    for (auto& e : m_entries) {
        if (e->hasOwner && e->owner->object == owner) {
            Finish(*e);
        }
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Entry* e = Find(handle.id);
    return e && !e->stopped;
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const auto& e) { return !e->stopped; }));
}

Component* RoutineScheduler::CurrentOwner() const {
    if (m_stack.empty() || !m_stack.back()->hasOwner) {
        return nullptr;
    }
    return static_cast<Component*>(m_stack.back()->owner->object);
}

void RoutineScheduler::Step(Entry& e) {
    e.running = true;
    m_stack.push_back(&e);
    e.handle.resume();
    m_stack.pop_back();
    e.running = false;
    if (e.handle.done()) {
        Finish(e);
    }
    if (e.stopped && e.handle) {
        e.handle.destroy();
        e.handle = nullptr;
    }
}

bool RoutineScheduler::Ready(const Entry& e) const {
    const WaitState& w = e.handle.promise().wait;
    const int64_t frame = Time::FrameCount();
    switch (w.kind) {
    case WaitKind::NONE:
        return true;
    case WaitKind::FRAMES:
        return frame >= w.untilFrame;
    case WaitKind::SECONDS:
        // The frame test makes even a wait of zero seconds last until a later frame: registered in
        // frame 10, it is ready in frame 11 at the earliest.
        return frame > w.registeredFrame && Time::TimeAsDouble() >= w.untilTime;
    case WaitKind::REAL_SECONDS:
        return frame > w.registeredFrame && Time::RealtimeAsDouble() >= w.untilTime;
    case WaitKind::PREDICATE:
        return frame > w.registeredFrame && (!w.predicate || w.predicate());
    case WaitKind::END_OF_FRAME:
        return false;
    case WaitKind::ROUTINE:
        // An awaited routine that was already compacted away is not found and so counts as over.
        // If the waiter sits before it in m_entries, the waiter resumes one pass after it ends.
        return !IsRunning({w.routine});
    }
    return true;
}

void RoutineScheduler::ResumeFrame() {
    // Routines started during this pass already ran their first step.
    const size_t count = m_entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *m_entries[i];
        if (e.stopped) {
            continue;
        }
        if (e.hasOwner && !e.owner->object) {
            Finish(e);
            continue;
        }
        if (Ready(e)) {
            Step(e);
        }
    }
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    // One pass: a routine that waits for the end of the frame again resumes at the next frame's end.
    const size_t count = m_entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *m_entries[i];
        // A routine whose owner is gone is only skipped here; the next ResumeFrame finishes it.
        if (e.stopped || (e.hasOwner && !e.owner->object)) {
            continue;
        }
        if (e.handle.promise().wait.kind == WaitKind::END_OF_FRAME) {
            Step(e);
        }
    }
    Compact();
}

void RoutineScheduler::Compact() {
    if (!m_dirty || !m_stack.empty()) {
        return;
    }
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [](const auto& e) { return e->stopped && !e->handle; }),
                    m_entries.end());
    m_dirty = false;
}

} // namespace engine
