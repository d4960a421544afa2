// Counts heap allocations made while animators run, through a replaced global operator new.
#include "engine/anim/Animator.h"

#include "AnimationTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// On only around the measured loop, so that setup, JSON parsing and the test framework are left
// out of the count.
std::atomic<bool> g_counting{false};
std::atomic<int> g_allocations{0};
} // namespace

// The replacement holds for the whole test program, and the default array form forwards here too.
// A size of 0 asks malloc for one byte, because malloc(0) may return null while operator new must
// not.
void* operator new(std::size_t size) {
    if (g_counting) {
        ++g_allocations;
    }
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (g_counting) {
        ++g_allocations;
    }
    return std::malloc(size ? size : 1);
}
// Memory from the replaced operator new comes from malloc, so both delete forms must hand it to
// free.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace engine {
namespace {

// Only counts, since storing event names as EventRecorder does could itself allocate during the
// measured frames.
class CountingSink : public IAnimationEventSink {
public:
    void OnAnimationEvent(const AnimationEvent&) override { ++count; }
    int count = 0;
};

// The controller combines a triggered blend, a return by exit time, events in both base states and
// a half-weight second layer, so the measured frames exercise all of these.
TEST(AnimatorAllocation, FramesAllocateNothing) {
    Animator animator(test::MakeController(R"({
        "parameters": [{"name": "Go", "type": "trigger"}],
        "layers": [{"states": [
            {"name": "A", "clip": {"length": 0.5, "loop": true, "events": [{"time": 0.25, "function": "Tick"}],
                "tracks": [{"path": "", "property": "rotation", "components": "z", "keys": [{"t": 0, "v": 0}, {"t": 0.5, "v": 90}]},
                           {"path": "", "property": "position", "keys": [{"t": 0, "v": 0}, {"t": 0.5, "v": 1}]}]},
             "transitions": [{"to": "B", "duration": 0.1, "conditions": [{"parameter": "Go"}]}]},
            {"name": "B", "clip": {"length": 0.3, "events": [{"time": 0.1, "function": "Hit"}],
                "tracks": [{"path": "", "property": "scale", "components": "y", "keys": [{"t": 0, "v": 1}, {"t": 0.3, "v": 2}]}]},
             "transitions": [{"to": "A", "exitTime": 1, "duration": 0.1}]}]},
            {"weight": 0.5, "states": [{"name": "Over", "clip": {"length": 1, "loop": true,
                "tracks": [{"path": "", "property": "position", "components": "x", "keys": [{"t": 0, "v": 3}]}]}}]}]
    })"));
    test::FakeTarget target;
    CountingSink sink;
    animator.Bind(&target);
    animator.SetEventSink(&sink);
    animator.Update(0.02f); // warm-up: buffers reach their working size

    g_allocations = 0;
    g_counting = true;
    // 600 frames make ten seconds. The intervals of 50, 170 and 230 coincide only at frame 0, so
    // the later trigger, cross-fade and play calls interrupt the animator at different points.
    for (int frame = 0; frame < 600; ++frame) {
        if (frame % 50 == 0) {
            animator.SetTrigger("Go");
        }
        if (frame % 170 == 0) {
            animator.CrossFade("A", 0.2f);
        }
        if (frame % 230 == 0) {
            animator.Play("B", 0, 0.5f);
        }
        animator.Update(1.0f / 60.0f);
    }
    // Stops before the expectations, which may allocate themselves.
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);
    EXPECT_GT(sink.count, 10); // events were delivered meanwhile
}

} // namespace
} // namespace engine
