#pragma once
// States are the members of the owner's enumeration, numbered 0..count-1. A requested state takes
// effect at the owner's next Update, so every state-driven owner sees a one-frame lag.
#include <concepts>
#include <functional>
#include <type_traits>
#include <vector>

namespace TQGameplay {

class IState;

template <class E>
concept StateEnum = std::is_enum_v<E>;

class StateMachine {
public:
    using Function = std::function<void()>;

    // nStates is the owner's count member (the last, whose value is the number of states).
    template <StateEnum E>
    explicit StateMachine(E nStates) : StateMachine(static_cast<int>(nStates), false) {}
    StateMachine(int nStates, bool debug);

    // Replaces the state's callbacks; empty ones are skipped when due.
    template <StateEnum E>
    void RegisterState(E state, Function onEnter, Function onUpdate, Function onExit = {},
                       Function onFixedUpdate = {}) {
        RegisterStateIndex(static_cast<int>(state), std::move(onEnter), std::move(onUpdate),
                           std::move(onExit), std::move(onFixedUpdate));
    }
    // The interface object must outlive the machine's use of the state.
    template <StateEnum E> void RegisterState(E state, IState* stateInterface) {
        RegisterStateIndex(static_cast<int>(state), stateInterface);
    }

    template <StateEnum E> void SetState(E state) { SetStateIndex(static_cast<int>(state)); }
    // True only once the state has been entered; a pending request does not count.
    template <StateEnum E> bool IsState(E state) const { return m_currentState == static_cast<int>(state); }

    int GetState() const { return m_currentState; } // -1 until the first state is entered
    int GetLastState() const { return m_lastState; }
    float GetStateTime() const { return m_time; }
    float GetStateTimeFixed() const { return m_timeFixed; }

    // Once per frame with the frame's scaled game delta: performs at most one pending transition,
    // then runs the current state's update.
    void Update(float deltaTime);
    // On each fixed step with the step length; never performs a transition.
    void FixedUpdate(float fixedDeltaTime);

    static void Execute(const Function& f);

    void RegisterStateIndex(int state, Function onEnter, Function onUpdate, Function onExit,
                            Function onFixedUpdate);
    void RegisterStateIndex(int state, IState* stateInterface);
    void SetStateIndex(int state);

private:
    bool IsValid(int state) const { return state >= 0 && state < static_cast<int>(m_onEnterFunc.size()); }
    void Transition();

    int m_currentState = -1;
    int m_NextState = -1;
    int m_lastState = -1;
    bool m_debug = false;
    std::vector<Function> m_onEnterFunc;
    std::vector<Function> m_onExitFunc;
    std::vector<Function> m_onUpdateFunc;
    std::vector<Function> m_onFixedUpdateFunc;
    float m_time = 0;
    float m_timeFixed = 0;
};

} // namespace TQGameplay
