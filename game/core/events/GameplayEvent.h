#pragma once
// One multicast event. The listener list is an immutable vector swapped in whole by compare-and-swap,
// so concurrent subscribes cannot lose each other and a raise runs the list as it stood when it began.
// The list pointer is only touched through the shared_ptr atomic free functions: libstdc++ 12's
// std::atomic<std::shared_ptr> releases its internal lock with relaxed ordering after a load, which is
// a data race on weakly ordered CPUs (and ThreadSanitizer reports it).
#include "game/core/events/GameplayDelegate.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

// The name and raise count of an event, readable without knowing its signature.
class GameplayEventCounter {
public:
    constexpr explicit GameplayEventCounter(const char* name) : m_name(name) {}
    GameplayEventCounter(const GameplayEventCounter&) = delete;
    GameplayEventCounter& operator=(const GameplayEventCounter&) = delete;

    const char* Name() const { return m_name; }
    std::uint64_t RaiseCount() const { return m_raiseCount.load(std::memory_order_relaxed); }
    void ResetRaiseCount() { m_raiseCount.store(0, std::memory_order_relaxed); }

protected:
    void CountRaise() { m_raiseCount.fetch_add(1, std::memory_order_relaxed); }

private:
    const char* m_name;
    std::atomic<std::uint64_t> m_raiseCount{0};
};

template <class... Args> class GameplayEvent : public GameplayEventCounter {
public:
    using Callback = GameplayDelegate<Args...>;

    constexpr explicit GameplayEvent(const char* name) : GameplayEventCounter(name) {}

    // Appends; the same callback subscribed twice is called twice. Empty callbacks are ignored.
    void Subscribe(const Callback& callback) {
        if (!callback) {
            return;
        }
        Replace([&](const List& current) {
            auto next = std::make_shared<List>(current);
            next->push_back(callback);
            return next;
        });
    }

    // Removes the last entry equal to callback; without one the list stays as it is.
    void Unsubscribe(const Callback& callback) {
        Replace([&](const List& current) -> std::shared_ptr<List> {
            auto found = std::find(current.rbegin(), current.rend(), callback);
            if (found == current.rend()) {
                return nullptr;
            }
            auto next = std::make_shared<List>(current);
            next->erase(next->begin() + (std::distance(found, current.rend()) - 1));
            return next;
        });
    }

    // Counted even with no listener. Listeners run in subscription order, synchronously; changes they
    // make to the list take effect from the next raise.
    void Raise(Args... args) {
        CountRaise();
        std::shared_ptr<const List> listeners = std::atomic_load(&m_list);
        if (!listeners) {
            return;
        }
        for (const Callback& callback : *listeners) {
            callback(args...);
        }
    }

    std::size_t ListenerCount() const {
        std::shared_ptr<const List> listeners = std::atomic_load(&m_list);
        return listeners ? listeners->size() : 0;
    }

private:
    using List = std::vector<Callback>;

    // edit builds the new list from the current one, or answers nullptr for no change.
    template <class Edit> void Replace(Edit edit) {
        static const List EMPTY;
        std::shared_ptr<const List> current = std::atomic_load(&m_list);
        for (;;) {
            std::shared_ptr<List> next = edit(current ? *current : EMPTY);
            if (!next) {
                return;
            }
            std::shared_ptr<const List> stored;
            if (!next->empty()) {
                stored = std::move(next);
            }
            if (std::atomic_compare_exchange_weak(&m_list, &current, stored)) {
                return;
            }
        }
    }

    std::shared_ptr<const List> m_list; // atomic access only
};
