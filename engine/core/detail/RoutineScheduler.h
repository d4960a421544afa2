#pragma once
#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace engine {

// Runs routines in the order they were started. Each routine runs its first step when started.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // owner may be null: the routine then belongs to no object.
    RoutineHandle Start(Routine routine, Component* owner);
    void Stop(RoutineHandle handle);
    void StopAllOwnedBy(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t RunningCount() const;

    // The routine phase of the frame: resumes every routine whose wait is over.
    void ResumeFrame();
    void ResumeEndOfFrame();

    // The routine whose step is running right now (its owner is inherited by routines it awaits).
    Component* CurrentOwner() const;

private:
    struct Entry {
        uint64_t id = 0;
        Routine::Handle handle;
        std::shared_ptr<ObjectTracker> owner;
        bool hasOwner = false;
        bool stopped = false;
        bool running = false;
    };
    void Step(Entry& e);
    bool Ready(const Entry& e) const;
    void Finish(Entry& e);
    void Compact();
    Entry* Find(uint64_t id);
    const Entry* Find(uint64_t id) const;

    std::vector<std::unique_ptr<Entry>> m_entries;
    uint64_t m_nextId = 1;
    std::vector<Entry*> m_stack;
    bool m_dirty = false;
};

} // namespace engine
