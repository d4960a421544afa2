/*
 * Drives the animator helper through requests and checks when, and how often, their callbacks run.
 * A table of cases shares one hand-written controller; each case gets a new rig, which steps a
 * world of its own at 60 frames a second and records marked callbacks with the engine time. Timed
 * cases note the time before a request and compare the delay with the clip's length. Two further
 * tests build the helper from scene JSON against the game's widget controller, and follow string
 * events from a direct call or a clip through the propagator to its listeners.
 */
#include "game/util/animation/AnimatorHelper.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorComponent.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/util/widgets/EventPropagator.h"
#include "game/util/widgets/IStringEventListener.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace {

using TQCore::AnimatorHelper;

constexpr double FRAME = 1.0 / 60.0;
// It comes to 0.05 s, well under the 0.25 s of the shortest clip timed here, so an end taken from
// another clip does not pass.
constexpr float SLACK = 3.0f / 60.0f; // the helper sees a step one frame late, and a cut shows its start once

std::shared_ptr<const engine::AnimatorController> Controller(const char* json) {
    return std::make_shared<const engine::AnimatorController>(
        engine::AnimatorController::FromJsonText(json, nullptr, "test"));
}

// Every clip scales the object; the lengths are what matter.
const char* CONTROLLER = R"({"layers": [
  {"name": "Base", "defaultState": "Idle", "states": [
    {"name": "Idle", "clip": {"length": 1, "loop": true, "tracks": [{"property": "scale", "keys": [{"t": 0, "v": 1}]}]}},
    {"name": "Short", "clip": {"length": 0.5, "tracks": [{"property": "scale", "keys": [{"t": 0, "v": 1}, {"t": 0.5, "v": 2}]}]}},
    {"name": "Long", "clip": {"length": 1, "tracks": [{"property": "scale", "keys": [{"t": 0, "v": 1}, {"t": 1, "v": 2}]}]}},
    {"name": "Loop", "clip": {"length": 0.5, "loop": true, "tracks": [{"property": "scale", "keys": [{"t": 0, "v": 1}]}]}},
    {"name": "Zero", "clip": {"tracks": [{"property": "scale", "keys": [{"t": 0, "v": 0}]}]},
     "transitions": [{"to": "Idle", "exitTime": 1}]}
  ]},
  {"name": "Top", "defaultState": "Rest", "states": [
    {"name": "Rest", "clip": {"length": 1, "tracks": [{"property": "position", "keys": [{"t": 0, "v": 0}]}]}},
    {"name": "Wave", "clip": {"length": 0.25, "tracks": [{"property": "position", "keys": [{"t": 0, "v": 0}]}]}}
  ]}
]})";

// An object with an animator and a helper, in a world of its own; records when callbacks run.
struct Rig {
    engine::World world;
    engine::AnimationSystem animation;
    engine::GameObject* go = nullptr;
    engine::AnimatorComponent* animator = nullptr;
    AnimatorHelper* helper = nullptr;
    std::vector<std::pair<std::string, float>> fired;
    std::vector<std::string> log;

    Rig() {
        engine::SetLogSink([this](const std::string& line) { log.push_back(line); });
        world.AddSystem(&animation);
        go = engine::GameObject::Create("Rig");
        animator = go->AddComponent<engine::AnimatorComponent>();
        animator->SetController(Controller(CONTROLLER));
        helper = go->AddComponent<AnimatorHelper>();
        // "Ghost" is listed but the animator lacks it.
        helper->SetStates({"Idle", "Short", "Long", "Loop", "Zero", "Wave", "Ghost"});
        world.Frame(FRAME); // the helper starts watching
    }
    // The sink captures this rig, so it has to go before the rig does.
    ~Rig() { engine::SetLogSink(nullptr); }

    // The label is copied into the callback, which runs frames later; the rig itself must still be
    // alive then.
    AnimatorHelper::Callback Mark(std::string label) {
        return [this, label] { fired.emplace_back(label, engine::Time::GetTime()); };
    }
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest whole frame: 0.25 s is 15 frames, and a quotient just
        // under a whole number does not lose one.
        for (int i = 0, n = static_cast<int>(seconds / FRAME + 0.5); i < n; ++i) {
            world.Frame(FRAME);
        }
    }
    int Count(const std::string& label) const {
        int n = 0;
        for (const auto& f : fired) {
            n += f.first == label;
        }
        return n;
    }
    // Seconds from `since` to the first run of the callback; -1 when it never ran.
    float FiredAfter(const std::string& label, float since) const {
        for (const auto& f : fired) {
            if (f.first == label) {
                return f.second - since;
            }
        }
        return -1;
    }
    std::string_view AnimatorState(int layer = 0) const {
        return animator->GetAnimator().GetCurrentStateName(layer);
    }
};

// Requests from a routine arrive after the helper's Update and before the animator's step.
engine::Routine PlayFromRoutine(AnimatorHelper* helper, std::string state, AnimatorHelper::Callback done) {
    // The name and the callback are taken by value because the routine suspends here, and
    // references could outlive what the caller passed.
    co_await engine::NextFrame{};
    helper->Play(state, std::move(done));
}

struct Case {
    const char* name;
    std::function<void(Rig&)> run;
};

const Case CASES[] = {
    {"absent names play nothing and finish at once, leaving the running request alone",
     [](Rig& r) {
         const float t0 = engine::Time::GetTime();
         r.helper->Play("Long", r.Mark("long"));
         r.helper->Play("Missing", r.Mark("unlisted"));
         r.helper->Play("Ghost", r.Mark("not in animator"));
         r.helper->Play("Missing", r.Mark("unlisted again"));
         EXPECT_EQ(r.AnimatorState(), "Long");
         r.Run(FRAME);
         EXPECT_EQ(r.Count("unlisted"), 1);
         EXPECT_EQ(r.Count("not in animator"), 1);
         EXPECT_EQ(r.Count("unlisted again"), 1);
         EXPECT_EQ(r.helper->GetCurrentStateName(), "Long");
         r.Run(1.2f);
         EXPECT_NEAR(r.FiredAfter("long", t0), 1.0f, SLACK);
         // Long's own callback plus three from the absent names; "Missing" was asked for twice but
         // logged once.
         EXPECT_EQ(r.fired.size(), 4u);
         EXPECT_EQ(r.log.size(), 2u) << "one line per missing name";
     }},
    {"gated requests never call back and do not restart the running state",
     [](Rig& r) {
         const float t0 = engine::Time::GetTime();
         r.helper->Play("Long", r.Mark("first"));
         r.Run(0.25f);
         // The last argument refuses the request while the state is already playing. Long is at
         // about 0.25 by then, so a time still above 0.2 a frame later shows there was no restart.
         r.helper->Play("Long", r.Mark("already playing"), 0, true);
         r.Run(FRAME);
         EXPECT_GT(r.helper->GetCurrentStateNormalisedTime(), 0.2f);
         r.Run(1.0f);
         EXPECT_NEAR(r.FiredAfter("first", t0), 1.0f, SLACK);
         r.helper->StopAnimator();
         r.helper->Play("Short", r.Mark("animator off"));
         r.Run(1.0f);
         EXPECT_EQ(r.fired.size(), 1u);
     }},
    {"a later request on the layer replaces the earlier one's callback",
     [](Rig& r) {
         r.helper->Play("Long", r.Mark("replaced"));
         r.Run(0.2f);
         const float t1 = engine::Time::GetTime();
         r.helper->Play("Short", r.Mark("replacement"));
         // Long would have ended 1 s after its request and this run reaches 1.7 s, so a count of 0
         // means its callback was dropped, not that it is still to come.
         r.Run(1.5f);
         EXPECT_EQ(r.Count("replaced"), 0);
         EXPECT_EQ(r.Count("replacement"), 1);
         EXPECT_NEAR(r.FiredAfter("replacement", t1), 0.5f, SLACK);
     }},
    {"a hard cut starts at the start time",
     [](Rig& r) {
         const float t0 = engine::Time::GetTime();
         r.helper->Play("Long", r.Mark("half"), 0.5f);
         r.Run(1.0f);
         EXPECT_NEAR(r.FiredAfter("half", t0), 0.5f, SLACK);
     }},
    {"a cross-fade ignores the start time and is pending until the blend ends",
     [](Rig& r) {
         const float t0 = engine::Time::GetTime();
         r.helper->Play("Long", r.Mark("faded"), 0.5f, false, 0.2f);
         // During the blend the helper reports no current state, even though Long is already
         // advancing as the animator's next state.
         EXPECT_EQ(r.helper->GetCurrentStateName(), "");
         r.Run(2 * FRAME);
         // Two frames in, Long stands near 0.033; had the start time counted, it would be past
         // 0.5.
         EXPECT_LT(r.animator->GetAnimator().GetNextStateInfo(0).normalizedTime, 0.05f);
         EXPECT_EQ(r.helper->GetCurrentStateName(), "");
         r.Run(0.3f);
         EXPECT_EQ(r.helper->GetCurrentStateName(), "Long");
         r.Run(1.0f);
         // Long's clock starts with the blend, so the end comes at 1.0 s, not at 1.2 s.
         EXPECT_NEAR(r.FiredAfter("faded", t0), 1.0f, SLACK);
     }},
    {"a looping state calls back once, after its first cycle, and keeps looping",
     [](Rig& r) {
         const float t0 = engine::Time::GetTime();
         r.helper->Play("Loop", r.Mark("loop"));
         // 1.6 s is 3.2 cycles of 0.5 s: three cycles end but only the first calls back, and the
         // normalised time counts on past 1.
         r.Run(1.6f);
         EXPECT_EQ(r.Count("loop"), 1);
         EXPECT_NEAR(r.FiredAfter("loop", t0), 0.5f, SLACK);
         EXPECT_EQ(r.AnimatorState(), "Loop");
         EXPECT_GT(r.helper->GetCurrentStateNormalisedTime(), 3.0f);
     }},
    {"a zero-length state that leaves by its own transition still calls back",
     [](Rig& r) {
         // Zero has no length and its transition leaves at the end of the clip, so the animator
         // can be back in Idle before the helper's next Update; the callback must not depend on
         // the helper seeing the state.
         r.world.GetScheduler().Start(PlayFromRoutine(r.helper, "Zero", r.Mark("zero")), nullptr);
         r.Run(4 * FRAME);
         EXPECT_EQ(r.Count("zero"), 1);
         EXPECT_EQ(r.AnimatorState(), "Idle");
     }},
    {"callbacks chain requests on the same and other layers",
     [](Rig& r) {
         const float t0 = engine::Time::GetTime();
         // This callback asks for Long on the layer whose request is just ending, so the new
         // request must survive that ending. Long runs from 0.5 s to 1.5 s and Wave, on layer 1,
         // from 0.5 s to 0.75 s; two waits in a row double the slack.
         r.helper->Play("Short", [&r] {
             r.Mark("short")();
             r.helper->Play("Long", r.Mark("long"));
             r.helper->Play("Wave", r.Mark("wave"), 0, false, 0, 1);
         });
         r.Run(2.0f);
         EXPECT_NEAR(r.FiredAfter("short", t0), 0.5f, SLACK);
         EXPECT_NEAR(r.FiredAfter("long", t0), 1.5f, 2 * SLACK);
         EXPECT_NEAR(r.FiredAfter("wave", t0), 0.75f, 2 * SLACK);
         EXPECT_EQ(r.fired.size(), 3u);
     }},
    {"disabling half way and enabling again resumes the state and still calls back",
     [](Rig& r) {
         r.helper->Play("Long", r.Mark("resumed"));
         r.Run(0.5f);
         r.go->SetActive(false);
         // The 2 s spent inactive must not count: enabling finds Long at 0.5 again, before a frame
         // runs, and the callback comes 0.5 s later.
         r.Run(2.0f);
         EXPECT_EQ(r.Count("resumed"), 0);
         const float t1 = engine::Time::GetTime();
         r.go->SetActive(true);
         EXPECT_EQ(r.AnimatorState(), "Long");
         EXPECT_NEAR(r.helper->GetCurrentStateNormalisedTime(), 0.5f, 0.05f);
         r.Run(1.0f);
         EXPECT_EQ(r.Count("resumed"), 1);
         EXPECT_NEAR(r.FiredAfter("resumed", t1), 0.5f, 2 * SLACK);
     }},
};

TEST(AnimatorHelper, RequestsAndCallbacks) {
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        Rig rig;
        c.run(rig);
    }
}

class Heard : public engine::Component, public IStringEventListener {
    WC_TYPE_NAME(Heard)
public:
    void OnStringEvent(const std::string& value) override { values.push_back(value); }
    std::vector<std::string> values;
};
// Lets the builder make the component from the type name "Heard" in the JSON below.
WC_REGISTER_COMPONENT(Heard);

// The fields as a scene spells them, driving the game's own widget controller.
TEST(AnimatorHelper, AuthoredHelperPlaysTheWidgetControllerAndPropagatorReachesItsListener) {
    engine::Resources::SetRoot(WC_ASSETS_DIR);
    engine::World world;
    engine::AnimationSystem animation;
    world.AddSystem(&animation);
    // m_animator names the very object that holds it and m_event names a child that comes later in
    // the tree, so the ids can only be resolved once the objects they name exist.
    const auto node = nlohmann::json::parse(R"({
      "name": "Badge", "id": "badge",
      "components": [
        {"type": "Animator", "m_controller": "widget"},
        {"type": "AnimatorHelper", "m_animator": "badge", "m_animStates": ["Appear", "Idle"],
         "m_continueAnimationOnEnable": false},
        {"type": "EventPropagator", "m_event": ["ear"]}
      ],
      "children": [{"name": "Ear", "id": "ear", "components": [{"type": "Heard"}]}]
    })");
    engine::ObjectBuilder builder("test");
    engine::GameObject* badge = builder.Build(node, nullptr, nullptr);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(builder.Errors(), 0);
    auto* helper = badge->GetComponent<AnimatorHelper>();
    ASSERT_EQ(helper->GetAnimator(), badge->GetComponent<engine::AnimatorComponent>());
    EXPECT_TRUE(helper->HasAnimationStateWithName("Appear"));
    EXPECT_FALSE(helper->HasAnimationStateWithName("appear"));

    world.Frame(FRAME);
    EXPECT_FLOAT_EQ(badge->GetTransform()->GetLocalScale().x, 0.0f) << "the widget starts hidden";
    bool shown = false;
    helper->Play("Appear", [&] { shown = true; });
    // 30 frames are 0.5 s, enough for Appear to end and the controller to move on to Idle by
    // itself; the callback has to come all the same.
    for (int i = 0; i < 30; ++i) {
        world.Frame(FRAME);
    }
    EXPECT_TRUE(shown);
    EXPECT_EQ(badge->GetComponent<engine::AnimatorComponent>()->GetAnimator().GetCurrentStateName(0), "Idle");
    EXPECT_FLOAT_EQ(badge->GetTransform()->GetLocalScale().x, 1.0f);

    badge->GetComponent<EventPropagator>()->PropagateEvent("shown");
    EXPECT_EQ(badge->GetTransform()->Find("Ear")->GetGameObject()->GetComponent<Heard>()->values,
              std::vector<std::string>{"shown"});
}

TEST(EventPropagator, ForwardsPropagateEventsOfClipsToItsListeners) {
    engine::World world;
    engine::AnimationSystem animation;
    world.AddSystem(&animation);
    engine::GameObject* listener = engine::GameObject::Create("Listener");
    Heard* heard = listener->AddComponent<Heard>();
    engine::GameObject* go = engine::GameObject::Create("Announcer");
    auto* animator = go->AddComponent<engine::AnimatorComponent>();
    auto* propagator = go->AddComponent<EventPropagator>();
    propagator->GetEvent().targets.push_back(listener);
    std::vector<std::string> inCode;
    propagator->GetEvent().AddListener([&](const std::string& v) { inCode.push_back(v); });
    // The controller is set once both listeners are in place. Its clip ends at 0.2 s and the loop
    // below runs 0.5 s, so both events pass; only the one whose function is PropagateEvent is
    // forwarded, and once.
    animator->SetController(Controller(R"({"layers": [{"name": "Base", "states": [{"name": "Go", "clip": {
        "length": 0.2, "events": [{"time": 0.1, "function": "PropagateEvent", "string": "landed"},
                                  {"time": 0.15, "function": "Other", "string": "ignored"}]}}]}]})"));
    for (int i = 0; i < 30; ++i) {
        world.Frame(FRAME);
    }
    EXPECT_EQ(heard->values, std::vector<std::string>{"landed"});
    EXPECT_EQ(inCode, std::vector<std::string>{"landed"});
}

} // namespace
