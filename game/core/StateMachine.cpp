/*
 * Runs an owner's states from four callback tables indexed by state number. SetStateIndex only
 * records a request; the next Update carries it out through Transition, calling exit, then enter,
 * and then runs the update callback of the state now current. FixedUpdate runs the current state's
 * fixed callback and leaves pending requests alone. Until a first state is entered the current
 * state is -1 and no callback runs.
 */
#include "game/core/StateMachine.h"

#include "game/core/GameLog.h"
#include "game/core/IState.h"

#include <string>

namespace TQGameplay {

namespace {

std::string FromTo(int from, int to) {
    return "From " + std::to_string(from) + " to " + std::to_string(to);
}

} // namespace

StateMachine::StateMachine(int nStates, bool debug) : m_debug(debug) {
    // A negative count becomes 0, and every state is then rejected. The four tables share one
    // size, which is why IsValid need only look at one.
    std::size_t count = nStates > 0 ? static_cast<std::size_t>(nStates) : 0;
    m_onEnterFunc.resize(count);
    m_onExitFunc.resize(count);
    m_onUpdateFunc.resize(count);
    m_onFixedUpdateFunc.resize(count);
}

void StateMachine::RegisterStateIndex(int state, Function onEnter, Function onUpdate, Function onExit,
                                      Function onFixedUpdate) {
    if (!IsValid(state)) {
        GameLog("StateMachine: RegisterState with state " + std::to_string(state) + " outside 0.." +
                std::to_string(static_cast<int>(m_onEnterFunc.size()) - 1) + "; ignored");
        return;
    }
    auto i = static_cast<std::size_t>(state);
    m_onEnterFunc[i] = std::move(onEnter);
    m_onUpdateFunc[i] = std::move(onUpdate);
    m_onExitFunc[i] = std::move(onExit);
    m_onFixedUpdateFunc[i] = std::move(onFixedUpdate);
}

void StateMachine::RegisterStateIndex(int state, IState* stateInterface) {
    if (!stateInterface) {
        GameLog("StateMachine: RegisterState with no state object for state " + std::to_string(state) +
                "; ignored");
        return;
    }
    RegisterStateIndex(
        state, [stateInterface] { stateInterface->OnEnter(); },
        [stateInterface] { stateInterface->OnUpdate(); }, [stateInterface] { stateInterface->OnExit(); },
        [stateInterface] { stateInterface->OnFixedUpdate(); });
}

void StateMachine::SetStateIndex(int state) {
    // Rejected here so that an out-of-range state can never become current.
    if (!IsValid(state)) {
        GameLog("StateMachine: SetState with state " + std::to_string(state) + " outside 0.." +
                std::to_string(static_cast<int>(m_onEnterFunc.size()) - 1) + "; ignored");
        return;
    }
    // The last request before Update wins, and requesting the current state cancels a pending
    // change.
    m_NextState = state;
    if (m_debug) {
        GameLog("SET " + FromTo(m_currentState, m_NextState));
    }
}

void StateMachine::Update(float deltaTime) {
    // Added before the transition, which zeroes it, so a state's first update sees a time of 0.
    m_time += deltaTime;
    if (m_currentState != m_NextState) {
        Transition();
    }
    if (m_currentState >= 0) {
        Execute(m_onUpdateFunc[static_cast<std::size_t>(m_currentState)]);
    }
}

void StateMachine::Transition() {
    if (m_currentState >= 0) {
        // The exit callback may request another state; the re-read below follows it.
        Execute(m_onExitFunc[static_cast<std::size_t>(m_currentState)]);
    }
    if (m_debug) {
        GameLog(FromTo(m_currentState, m_NextState));
    }
    // If state 0 is leaving for 1 and its exit callback requests 2, state 2 is entered, 1 is
    // skipped and the last state is 0.
    m_lastState = m_currentState;
    m_currentState = m_NextState;
    Execute(m_onEnterFunc[static_cast<std::size_t>(m_currentState)]);
    // Reset after the enter callback, which therefore still reads the previous state's times. A
    // state requested by that callback waits for the next Update.
    m_time = 0;
    m_timeFixed = 0;
}

void StateMachine::FixedUpdate(float fixedDeltaTime) {
    if (m_currentState < 0) {
        return;
    }
    m_timeFixed += fixedDeltaTime;
    Execute(m_onFixedUpdateFunc[static_cast<std::size_t>(m_currentState)]);
}

void StateMachine::Execute(const Function& f) {
    if (f) {
        f();
    }
}

} // namespace TQGameplay
