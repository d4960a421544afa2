#pragma once
// Resumable routines on C++20 coroutines. A routine is a function returning engine::Routine that
// co_awaits the waits below. Take parameters by value: a lambda's captures die with the lambda.
#include "engine/core/Component.h"

#include <coroutine>
#include <functional>

namespace engine {

enum class WaitKind { NONE, FRAMES, SECONDS, REAL_SECONDS, PREDICATE, END_OF_FRAME, ROUTINE };

struct WaitState {
    WaitKind kind = WaitKind::NONE;
    int64_t untilFrame = 0;
    double untilTime = 0;
    std::function<bool()> predicate;
    uint64_t routine = 0;
    int64_t registeredFrame = 0;
};

class Routine {
public:
    struct promise_type {
        WaitState wait;
        bool failed = false;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_handle(h) {}
    Routine(Routine&& o) noexcept : m_handle(o.m_handle) { o.m_handle = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(m_handle); }
    Handle Release() {
        Handle h = m_handle;
        m_handle = nullptr;
        return h;
    }

    // Awaiting a routine runs it on the awaiting routine's owner and resumes when it ends.
    bool await_ready() const noexcept { return !m_handle; }
    bool await_suspend(Handle awaiting);
    void await_resume() const noexcept {}

private:
    Handle m_handle;
};

namespace detail {
void SetWait(Routine::Handle h, WaitState w);
}

// Resumes after n frames (1 = next frame).
struct WaitFrames {
    int frames = 1;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct NextFrame : WaitFrames {
    NextFrame() : WaitFrames{1} {}
};
// Scaled game time.
struct WaitSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitRealSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
// Checked once per frame, from the next frame on.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
// After the frame has been drawn.
struct WaitEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
// Until another running routine has ended.
struct WaitRoutine {
    RoutineHandle routine;
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

} // namespace engine
