/*
 * Connects co_await to the routine scheduler. Each awaitable describes what it waits for in a
 * WaitState, which SetWait stores in the suspended routine's promise. Awaiting a Routine starts it
 * as a child and waits for its id.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/detail/RoutineScheduler.h"

namespace engine {

// Returning normally lets the coroutine go on to its final suspend point, so the exception does
// not reach whoever resumed it.
void Routine::promise_type::unhandled_exception() {
    failed = true;
    Log("routine ended by an exception");
}

Routine& Routine::operator=(Routine&& o) noexcept {
    // Without this check, self-assignment would destroy the very frame it is meant to keep.
    if (this != &o) {
        if (m_handle) {
            m_handle.destroy();
        }
        m_handle = o.m_handle;
        o.m_handle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) {
        m_handle.destroy();
    }
}

// Ownership of the child passes to the scheduler. If it is no longer running after Start,
// returning false resumes the awaiting routine at once, with no wait stored.
bool Routine::await_suspend(Handle awaiting) {
    RoutineScheduler& s = World::Current().GetScheduler();
    RoutineHandle child = s.Start(std::move(*this), s.CurrentOwner());
    if (!s.IsRunning(child)) {
        return false;
    }
    WaitState w;
    w.kind = WaitKind::ROUTINE;
    w.routine = child.id;
    detail::SetWait(awaiting, std::move(w));
    return true;
}

namespace detail {
void SetWait(Routine::Handle h, WaitState w) {
    w.registeredFrame = Time::FrameCount();
    h.promise().wait = std::move(w);
}
} // namespace detail

void WaitFrames::await_suspend(Routine::Handle h) const {
    WaitState w;
    w.kind = WaitKind::FRAMES;
    // Waits at least one frame: at frame 10, a count of 0 gives 11 and 3 gives 13.
    w.untilFrame = Time::FrameCount() + (frames < 1 ? 1 : frames);
    detail::SetWait(h, std::move(w));
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    WaitState w;
    w.kind = WaitKind::SECONDS;
    w.untilTime = Time::TimeAsDouble() + seconds;
    detail::SetWait(h, std::move(w));
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const {
    WaitState w;
    w.kind = WaitKind::REAL_SECONDS;
    w.untilTime = Time::RealtimeAsDouble() + seconds;
    detail::SetWait(h, std::move(w));
}

void WaitUntil::await_suspend(Routine::Handle h) {
    WaitState w;
    w.kind = WaitKind::PREDICATE;
    // Moved out, so this awaitable can be waited on just once.
    w.predicate = std::move(predicate);
    detail::SetWait(h, std::move(w));
}

void WaitEndOfFrame::await_suspend(Routine::Handle h) const {
    WaitState w;
    w.kind = WaitKind::END_OF_FRAME;
    detail::SetWait(h, std::move(w));
}

bool WaitRoutine::await_ready() const noexcept {
    // A routine that has already ended causes no suspension.
    return !World::Current().GetScheduler().IsRunning(routine);
}

void WaitRoutine::await_suspend(Routine::Handle h) const {
    WaitState w;
    w.kind = WaitKind::ROUTINE;
    w.routine = routine.id;
    detail::SetWait(h, std::move(w));
}

} // namespace engine
