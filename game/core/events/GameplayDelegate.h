#pragma once
// A callback that knows what it calls, so an unsubscribe can find the entry its subscribe made.
// Two member bindings are equal when they name the same object and the same method; two function
// bindings when they name the same function; two callable bindings when they carry the same token.
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

template <class... Args> class GameplayDelegate {
public:
    GameplayDelegate() = default;

    template <class T, class C> static GameplayDelegate Bind(T* target, void (C::*method)(Args...)) {
        static_assert(sizeof(method) <= METHOD_SIZE, "member function pointer does not fit");
        GameplayDelegate d;
        C* object = target; // a base-class method binds to the base subobject
        if (object && method) {
            d.m_target = object;
            d.m_invoke = &InvokeMember<C>;
            std::memcpy(d.m_method, &method, sizeof(method));
            // Scene objects are held weakly: a destroyed listener is skipped, never called.
            if constexpr (std::is_base_of_v<engine::Object, T>) {
                d.m_owner = target->GetTracker();
            }
        }
        return d;
    }

    static GameplayDelegate Bind(void (*function)(Args...)) {
        GameplayDelegate d;
        if (function) {
            d.m_function = function;
            d.m_invoke = &InvokeFunction;
        }
        return d;
    }

    // For lambdas and other callables, which cannot be compared: the token names the subscription.
    static GameplayDelegate Bind(const void* token, std::function<void(Args...)> callable) {
        GameplayDelegate d;
        if (callable) {
            d.m_target = token;
            d.m_callable = std::move(callable);
            d.m_invoke = &InvokeCallable;
        }
        return d;
    }

    explicit operator bool() const { return m_invoke != nullptr; }

    void operator()(Args... args) const {
        if (m_owner && !m_owner->object) {
            return;
        }
        m_invoke(*this, args...);
    }

    bool operator==(const GameplayDelegate& other) const {
        return m_invoke == other.m_invoke && m_target == other.m_target && m_function == other.m_function &&
               std::memcmp(m_method, other.m_method, METHOD_SIZE) == 0;
    }

    // The bound object or token; nullptr for a free function.
    const void* Target() const { return m_target; }

private:
    struct Probe;
    static constexpr std::size_t METHOD_SIZE = sizeof(void(Probe::*)());
    using Invoker = void (*)(const GameplayDelegate&, Args...);

    template <class C> static void InvokeMember(const GameplayDelegate& d, Args... args) {
        void (C::*method)(Args...);
        std::memcpy(&method, d.m_method, sizeof(method));
        (static_cast<C*>(const_cast<void*>(d.m_target))->*method)(args...);
    }
    static void InvokeFunction(const GameplayDelegate& d, Args... args) { d.m_function(args...); }
    static void InvokeCallable(const GameplayDelegate& d, Args... args) { d.m_callable(args...); }

    const void* m_target = nullptr;
    Invoker m_invoke = nullptr;
    alignas(std::max_align_t) unsigned char m_method[METHOD_SIZE] = {};
    void (*m_function)(Args...) = nullptr;
    std::function<void(Args...)> m_callable;
    std::shared_ptr<engine::ObjectTracker> m_owner;
};
