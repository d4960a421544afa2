/*
 * Pins down when the state machine switches and which callbacks run. A recorder registers
 * callbacks that write their names to a trace, short scripts of requests, frames and fixed steps
 * drive it, and a table compares the trace, the states and both clocks. The rule behind the table
 * is that a request is only stored; the next update runs the old state's exit, the new state's
 * enter and then its update, while fixed steps never switch. The remaining tests cover interface
 * states, empty callbacks, log lines and rejected input.
 */
#include "game/core/StateMachine.h"
#include "game/core/IState.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using TQGameplay::StateMachine;

// COUNT gives the machine its number of states, so as an index it is also the first one out of
// range.
enum class S { A, B, C, COUNT };
constexpr float DT = 0.1f;
// Differs from DT so that a mix-up of the frame clock and the fixed clock would show in the
// expected times.
constexpr float FIXED = 0.02f;

const char* Name(S s) {
    return s == S::A ? "A" : s == S::B ? "B" : "C";
}

// Each state's callbacks append "enter A", "update A", ... to the trace; a hook makes one of them
// request a state, as owners do from inside their callbacks.
struct Recorder {
    StateMachine machine{S::COUNT};
    std::vector<std::string> trace;
    std::map<std::string, S> hooks;

    Recorder() {
        for (S s : {S::A, S::B, S::C}) {
            machine.RegisterState(s, Callback("enter", s), Callback("update", s), Callback("exit", s),
                                  Callback("fixed", s));
        }
    }
    StateMachine::Function Callback(const char* what, S s) {
        std::string key = std::string(what) + " " + Name(s);
        // The callbacks capture this, so a Recorder must not be copied or moved: the copy's
        // machine would still write to the original's trace.
        return [this, key] {
            trace.push_back(key);
            // Hooks are looked up when the callback runs, not when it is registered, so a test can
            // set them after construction.
            if (auto it = hooks.find(key); it != hooks.end()) {
                machine.SetState(it->second);
            }
        };
    }
    // "A", "B", "C" request a state; "u" is one frame; "f" one fixed step.
    void Run(const std::string& script) {
        std::istringstream words(script);
        for (std::string w; words >> w;) {
            if (w == "u") {
                machine.Update(DT);
            } else if (w == "f") {
                machine.FixedUpdate(FIXED);
            } else {
                // Any word other than those above counts as C, so a typo in a script silently
                // requests C.
                machine.SetState(w == "A" ? S::A : w == "B" ? S::B : S::C);
            }
        }
    }
    std::string Trace() const {
        std::string joined;
        for (const std::string& t : trace) {
            joined += (joined.empty() ? "" : ", ") + t;
        }
        return joined;
    }
};

// State and lastState are -1 while there is none. Both times count from the last transition.
struct Case {
    const char* name;
    std::map<std::string, S> hooks;
    const char* script;
    const char* trace;
    int state;
    int lastState;
    float time;
    float timeFixed;
};

TEST(StateMachineTest, TransitionsFollowTheRequestAtTheNextUpdate) {
    // The entering update runs at time 0 and adds nothing, so "A u u" ends at DT, not at 2 * DT. A
    // request made inside exit is read before any enter, so with exit A asking for C, state B is
    // never entered. A request from enter or update stays pending, and the current state still
    // gets its update in that frame.
    const Case cases[] = {
        {"nothing requested, nothing runs", {}, "u f", "", -1, -1, DT, 0},
        {"a request alone does nothing", {}, "A f", "", -1, -1, 0, 0},
        {"first update enters then updates at time 0", {}, "A u", "enter A, update A", 0, -1, 0, 0},
        {"second update only updates", {}, "A u u", "enter A, update A, update A", 0, -1, DT, 0},
        {"one transition, not repeated",
         {},
         "A u B u u",
         "enter A, update A, exit A, enter B, update B, update B",
         1,
         0,
         DT,
         0},
        {"requesting the current state changes nothing",
         {},
         "A u A u",
         "enter A, update A, update A",
         0,
         -1,
         DT,
         0},
        {"requesting back the current state cancels",
         {},
         "A u B A u",
         "enter A, update A, update A",
         0,
         -1,
         DT,
         0},
        {"of two requests the last wins",
         {},
         "A u B C u",
         "enter A, update A, exit A, enter C, update C",
         2,
         0,
         0,
         0},
        {"exit redirects the transition",
         {{"exit A", S::C}},
         "A u B u",
         "enter A, update A, exit A, enter C, update C",
         2,
         0,
         0,
         0},
        {"exit asking for its own state re-enters it",
         {{"exit A", S::A}},
         "A u B u",
         "enter A, update A, exit A, enter A, update A",
         0,
         0,
         0,
         0},
        {"request from enter waits a frame",
         {{"enter A", S::B}},
         "A u u",
         "enter A, update A, exit A, enter B, update B",
         1,
         0,
         0,
         0},
        {"request from update waits a frame", {{"update A", S::B}}, "A u", "enter A, update A", 0, -1, 0, 0},
        {"fixed step runs the current state only",
         {},
         "A u f f",
         "enter A, update A, fixed A, fixed A",
         0,
         -1,
         0,
         2 * FIXED},
        {"fixed step never transitions", {}, "A u B f", "enter A, update A, fixed A", 0, -1, 0, FIXED},
        {"a transition resets the fixed time",
         {},
         "A u f B u",
         "enter A, update A, fixed A, exit A, enter B, update B",
         1,
         0,
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder r;
        r.hooks = c.hooks;
        r.Run(c.script);
        EXPECT_EQ(r.Trace(), c.trace);
        EXPECT_EQ(r.machine.GetState(), c.state);
        EXPECT_EQ(r.machine.GetLastState(), c.lastState);
        EXPECT_FLOAT_EQ(r.machine.GetStateTime(), c.time);
        EXPECT_FLOAT_EQ(r.machine.GetStateTimeFixed(), c.timeFixed);
    }
}

TEST(StateMachineTest, IsStateOnlyAfterTheTransition) {
    Recorder r;
    // The script ends with B requested but no update, so A is still the current state.
    r.Run("A u B");
    EXPECT_TRUE(r.machine.IsState(S::A));
    EXPECT_FALSE(r.machine.IsState(S::B));
    r.Run("u");
    EXPECT_TRUE(r.machine.IsState(S::B));
}

TEST(StateMachineTest, EmptyCallbacksAreSkippedAndInterfaceStatesAreRouted) {
    // One letter per call, so the order of calls can be read from a single string.
    struct Counting : TQGameplay::IState {
        std::string calls;
        void OnEnter() override { calls += "E"; }
        void OnUpdate() override { calls += "U"; }
        void OnFixedUpdate() override { calls += "F"; }
        void OnExit() override { calls += "X"; }
    } state;
    StateMachine machine(S::COUNT);
    machine.RegisterState(S::A, &state);
    // Empty enter and update, with exit and fixed step left out: running B must skip them, as
    // calling an empty std::function throws.
    machine.RegisterState(S::B, {}, {});
    machine.SetState(S::A);
    machine.Update(DT);
    machine.FixedUpdate(FIXED);
    machine.SetState(S::B);
    machine.Update(DT);
    machine.FixedUpdate(FIXED);
    machine.Update(DT);
    // E and U come from the first update, F from the fixed step and X from the switch to B; B
    // itself adds nothing.
    EXPECT_EQ(state.calls, "EUFX");
    EXPECT_TRUE(machine.IsState(S::B));
}

using StateMachineLogTest = LogCaptureTest;

TEST_F(StateMachineLogTest, DebugMachineWritesRequestsAndTransitions) {
    StateMachine machine(static_cast<int>(S::COUNT), true);
    machine.SetState(S::C);
    machine.Update(DT);
    machine.SetState(S::A);
    machine.Update(DT);
    // The SET line is written at the request and the plain line at the switch, so each change
    // gives two lines. The first starts from -1, no state.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"SET From -1 to 2", "From -1 to 2", "SET From 2 to 0",
                                                 "From 2 to 0"}));
}

TEST_F(StateMachineLogTest, QuietMachineWritesNothing) {
    StateMachine machine(S::COUNT);
    machine.SetState(S::B);
    machine.Update(DT);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(StateMachineLogTest, OutOfRangeStatesAreRejectedWithALogLine) {
    Recorder r;
    r.Run("A u");
    // Drops earlier lines, so the count of four below covers just the four rejected calls.
    Lines().clear();
    r.machine.SetState(S::COUNT);
    r.machine.SetStateIndex(-1);
    r.machine.RegisterState(
        S::COUNT, [] {}, [] {});
    // B is a valid index, so here it is the null interface that gets rejected.
    r.machine.RegisterState(S::B, nullptr);
    r.Run("u");
    EXPECT_EQ(Lines().size(), 4u);
    // The rejected requests left nothing pending: the update just ran A again.
    EXPECT_EQ(r.machine.GetState(), 0);
    EXPECT_EQ(r.Trace(), "enter A, update A, update A");
    // B's callbacks survived the rejected interface registration.
    r.Run("B u");
    EXPECT_EQ(r.trace.back(), "update B");
}

} // namespace
