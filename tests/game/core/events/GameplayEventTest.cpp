// Ordering and identity guarantees of one event's listener list.
#include "game/core/events/GameplayEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using IntEvent = GameplayEvent<int>;
using Log = std::vector<std::string>;

// Has two methods so tests can vary the object and the method separately. Main and Other build a
// new callback on each call, so unsubscribing works only if callbacks compare by what they are
// bound to, not by instance.
struct Listener {
    Log* log = nullptr;
    std::string name;
    void OnEvent(int value) { log->push_back(name + std::to_string(value)); }
    void OnOther(int value) { log->push_back(name + "-other" + std::to_string(value)); }
    IntEvent::Callback Main() { return IntEvent::Callback::Bind(this, &Listener::OnEvent); }
    IntEvent::Callback Other() { return IntEvent::Callback::Bind(this, &Listener::OnOther); }
};

class GameplayEventTest : public ::testing::Test {
protected:
    // Clears the log first and returns a copy, so each result holds the calls of one raise only.
    Log Raise(int value = 1) {
        m_log.clear();
        m_event.Raise(value);
        return m_log;
    }

    IntEvent m_event{"Test"};
    Log m_log;
    Listener m_a{&m_log, "a"};
    Listener m_b{&m_log, "b"};
};

TEST_F(GameplayEventTest, RunsListenersInSubscriptionOrderWithTheArguments) {
    m_event.Subscribe(m_b.Main());
    m_event.Subscribe(m_a.Main());
    m_event.Subscribe(m_a.Other());
    EXPECT_EQ(Raise(7), (Log{"b7", "a7", "a-other7"}));
}

TEST_F(GameplayEventTest, DoubleSubscribeRunsTwiceAndUnsubscribeRemovesOne) {
    m_event.Subscribe(m_a.Main());
    m_event.Subscribe(m_a.Main());
    EXPECT_EQ(Raise(), (Log{"a1", "a1"}));
    // This callback is a new object equal to both entries, yet only one of them may go.
    m_event.Unsubscribe(m_a.Main());
    EXPECT_EQ(Raise(), (Log{"a1"}));
    m_event.Unsubscribe(m_a.Main());
    EXPECT_EQ(Raise(), Log{});
    EXPECT_EQ(m_event.ListenerCount(), 0u);
}

TEST_F(GameplayEventTest, UnsubscribeRemovesTheLastEqualEntry) {
    m_event.Subscribe(m_a.Main());
    m_event.Subscribe(m_b.Main());
    m_event.Subscribe(m_a.Main());
    // The list a, b, a becomes a, b.
    m_event.Unsubscribe(m_a.Main());
    // Removing the first a would leave b before a.
    EXPECT_EQ(Raise(), (Log{"a1", "b1"}));
}

TEST_F(GameplayEventTest, UnsubscribeOfAnUnequalOrUnknownCallbackLeavesTheListAsItWas) {
    Listener stranger{&m_log, "s"};
    m_event.Subscribe(m_a.Main());
    m_event.Subscribe(m_b.Other());
    m_event.Unsubscribe(m_a.Other());     // same object, other method
    m_event.Unsubscribe(m_b.Main());      // b subscribed another method
    m_event.Unsubscribe(stranger.Main()); // same method, other object
    // Each of the three near misses shares only the object or the method with an entry, so nothing
    // may be removed.
    EXPECT_EQ(m_event.ListenerCount(), 2u);
    EXPECT_EQ(Raise(), (Log{"a1", "b-other1"}));
}

TEST_F(GameplayEventTest, ARaiseRunsTheListAsItStoodWhenItBegan) {
    // Removes itself while being called. A raise that walked the live list could skip the next
    // listener or use an invalid position.
    struct SelfRemover {
        IntEvent* event;
        Log* log;
        void OnEvent(int) {
            log->push_back("self");
            event->Unsubscribe(IntEvent::Callback::Bind(this, &SelfRemover::OnEvent));
        }
    } self{&m_event, &m_log};
    Listener late{&m_log, "late"};
    const auto lateCallback = late.Main();
    // b drops the later listener and adds a new one mid-raise: neither change affects this raise.
    auto bCallback = IntEvent::Callback::Bind(&m_b, [&](int) {
        m_log.push_back("b");
        m_event.Unsubscribe(m_a.Main());
        m_event.Subscribe(lateCallback);
    });
    m_event.Subscribe(IntEvent::Callback::Bind(&self, &SelfRemover::OnEvent));
    m_event.Subscribe(bCallback);
    m_event.Subscribe(m_a.Main());

    // a still runs although b has just unsubscribed it, and late does not run yet. Afterwards the
    // list holds b and late.
    EXPECT_EQ(Raise(), (Log{"self", "b", "a1"}));
    // b would subscribe late once more on the next raise, so it is taken out first.
    m_event.Unsubscribe(bCallback);
    EXPECT_EQ(Raise(), (Log{"late1"}));
}

TEST_F(GameplayEventTest, RaisesAreCountedWithOrWithoutListeners) {
    m_event.Raise(1);
    m_event.Subscribe(m_a.Main());
    m_event.Raise(2);
    // The first raise had no listeners and still counts.
    EXPECT_EQ(m_event.RaiseCount(), 2u);
    m_event.ResetRaiseCount();
    EXPECT_EQ(m_event.RaiseCount(), 0u);
}

TEST_F(GameplayEventTest, EmptyCallbacksAreNeverSubscribed) {
    // Three ways to be empty: a default callback, a method without an object, and a callable with
    // nothing in it.
    m_event.Subscribe(IntEvent::Callback{});
    m_event.Subscribe(IntEvent::Callback::Bind(static_cast<Listener*>(nullptr), &Listener::OnEvent));
    m_event.Subscribe(IntEvent::Callback::Bind(nullptr, std::function<void(int)>{}));
    EXPECT_EQ(m_event.ListenerCount(), 0u);
    EXPECT_EQ(Raise(), Log{});
}

TEST_F(GameplayEventTest, ConcurrentSubscribesAndUnsubscribesLoseNothing) {
    constexpr int THREADS = 4;
    constexpr int PER_THREAD = 500;
    // Sized once and never grown, because the callbacks hold the address of their listener and a
    // reallocation would break them.
    std::vector<Listener> listeners(THREADS * PER_THREAD, Listener{&m_log, "x"});
    auto run = [&](bool subscribe) {
        std::vector<std::thread> threads;
        for (int t = 0; t < THREADS; ++t) {
            threads.emplace_back([&, t] {
                for (int i = 0; i < PER_THREAD; ++i) {
                    // Each thread has its own range, so no listener is shared: thread 2 covers
                    // 1000 to 1499.
                    auto callback = listeners[static_cast<std::size_t>(t * PER_THREAD + i)].Main();
                    subscribe ? m_event.Subscribe(callback) : m_event.Unsubscribe(callback);
                }
            });
        }
        // The counts below mean something only after each thread has finished.
        for (std::thread& thread : threads) {
            thread.join();
        }
    };
    // Nothing is raised in this test, so the threads never write to the shared log.
    run(true);
    EXPECT_EQ(m_event.ListenerCount(), listeners.size());
    run(false);
    EXPECT_EQ(m_event.ListenerCount(), 0u);
}

// Identity rules of the delegate itself.
struct Base {
    // One virtual and one plain method, so equality is tested for both kinds of method pointer.
    virtual ~Base() = default;
    virtual void Handle() {}
    void Plain() {}
};
// Overrides Handle so that binding &Base::Handle to a Derived goes through virtual dispatch.
struct Derived : Base {
    void Handle() override {}
};
void FreeA() {}
void FreeB() {}

TEST(GameplayDelegateTest, EqualityFollowsTargetAndMethod) {
    using D = GameplayDelegate<>;
    Derived x;
    Derived y;
    // The tokens serve only through their addresses; their values play no part.
    int tokenA = 0;
    int tokenB = 0;
    EXPECT_EQ(D::Bind(&x, &Base::Handle), D::Bind(&x, &Base::Handle));
    // Binding through a Derived or a Base pointer to the same object must give equal delegates, or
    // an unsubscribe from base-class code would miss.
    EXPECT_EQ(D::Bind(&x, &Base::Plain), D::Bind(static_cast<Base*>(&x), &Base::Plain));
    EXPECT_FALSE(D::Bind(&x, &Base::Handle) == D::Bind(&y, &Base::Handle));
    EXPECT_FALSE(D::Bind(&x, &Base::Handle) == D::Bind(&x, &Base::Plain));
    EXPECT_EQ(D::Bind(&FreeA), D::Bind(&FreeA));
    EXPECT_FALSE(D::Bind(&FreeA) == D::Bind(&FreeB));
    // Callables compare by their token only.
    EXPECT_EQ(D::Bind(&tokenA, [] {}), D::Bind(&tokenA, [] {}));
    EXPECT_FALSE(D::Bind(&tokenA, [] {}) == D::Bind(&tokenB, [] {}));
    // A callable that uses x as its token is not equal to a method bound to x: sharing the address
    // is not enough across kinds.
    EXPECT_FALSE(D::Bind(&x, [] {}) == D::Bind(&x, &Base::Plain));
}

} // namespace
