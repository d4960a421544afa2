// The small components that tie the screens to the interface: alpha, text and animator adapters, the
// auto player, the on/off switch, button actions, level texts and stage dots, built as the screen
// templates spell them.
#include "game/core/LogCapture.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/screens/FakeSplashScreen.h"
#include "game/core/screens/ScreenButtonAction.h"
#include "game/core/screens/ScreenFade.h"
#include "game/core/ui/CanvasGroupAlphaTarget.h"
#include "game/core/ui/LevelInfoText.h"
#include "game/core/ui/StageDots.h"
#include "game/core/ui/TextTarget.h"
#include "game/core/ui/ToggleSwitchAnimator.h"
#include "game/core/ui/UIAnimatorAdapter.h"
#include "game/core/ui/UIAnimatorAutoPlay.h"
#include "game/util/animation/AnimatorHelper.h"
#include "game/util/tweens/RoutineUtils.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using namespace TQUserInterface;
using TQCore::UI::IUIAnimator;

constexpr double FRAME = 1.0 / 60.0;

// Builds objects from JSON in a world that the test advances by hand. The log-capturing base
// supplies Lines(), which lets tests check the messages that components write.
class ScreenAdaptersTest : public LogCaptureTest {
protected:
    void SetUp() override {
        LogCaptureTest::SetUp();
        engine::Resources::SetRoot(WC_ASSETS_DIR);
        // Without this system the animators would not advance, and tests that wait for a clip to
        // end would never see its callback.
        m_world.AddSystem(&m_animation);
    }
    // Builds one object tree and fails the test if the builder reports an error. Malformed JSON
    // throws from parse instead. The components may already have woken and logged by the time this
    // returns, which several tests depend on.
    engine::GameObject* Build(const char* json) {
        engine::ObjectBuilder builder("test");
        engine::GameObject* go = builder.Build(nlohmann::json::parse(json), nullptr, nullptr);
        // EXPECT and not ASSERT, because a googletest ASSERT can't be used in a function that
        // returns a value.
        EXPECT_EQ(builder.Errors(), 0);
        return go;
    }
    void Seconds(double s) {
        // The added 0.5 rounds to the nearest frame: 0.1 s becomes 6.5, cut to 6 frames.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) {
            m_world.Frame(FRAME);
        }
    }
    engine::World m_world;
    engine::AnimationSystem m_animation;
};

// ---- alpha and text ----

TEST_F(ScreenAdaptersTest, TheScreenFadeDrivesTheCanvasGroupThroughItsAlphaTarget) {
    engine::GameObject* fade = Build(R"({"name": "Fade", "components": [
        {"type": "CanvasGroup", "m_alpha": 1}, {"type": "CanvasGroupAlphaTarget"}]})");
    auto* group = fade->GetComponent<engine::ui::CanvasGroup>();
    bool ended = false;
    // The coroutine captures nothing and takes what it needs as parameters. Parameters are copied
    // into the coroutine's frame, while captures would live in the lambda object and could be gone
    // when the routine resumes.
    auto run = [](engine::Handle<engine::GameObject> widget, bool* done) -> engine::Routine {
        co_await FadeWidgetRoutine(widget, FadeAction::FADE_OUT, 0.5f, TQCore::TQEase::Type::IN_OUT_SINE);
        *done = true;
    };
    // Run from elsewhere, as a screen does: the fade hides its own object at the end.
    engine::GameObject* screen = Build(R"({"name": "Screen", "components": [{"type": "TextTarget"}]})");
    // TextTarget serves here merely as a component on another object that can host the routine.
    // Hosted on the fading object, the routine would be running on the very object it deactivates.
    screen->GetComponent<TextTarget>()->StartRoutine(run(fade, &ended));
    Seconds(0.25);
    // A sine ease in and out passes 0.5 at its midpoint; the wide bounds leave room for a frame
    // more or less.
    EXPECT_GT(group->GetAlpha(), 0.2f);
    EXPECT_LT(group->GetAlpha(), 0.8f) << "half way through the fade";
    // The total is now 0.65 s, past the 0.5 s fade.
    Seconds(0.4);
    EXPECT_TRUE(ended);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.0f);
    EXPECT_FALSE(fade->IsActiveSelf()) << "a fade out hides its widget";
}

TEST_F(ScreenAdaptersTest, TheSplashCoverIsMadeOpaqueEvenBeforeItsAlphaTargetWakes) {
    // Authored see-through, with the cover ahead of its adapter, so the cover's Awake comes first.
    engine::GameObject* cover = Build(R"({"name": "Splash", "components": [
        {"type": "CanvasGroup", "m_alpha": 0}, {"type": "FakeSplashScreen"}, {"type": "CanvasGroupAlphaTarget"}]})");
    // No frame has run since Build, so the cover must be opaque from waking alone; otherwise the
    // first frame could show what lies behind it.
    EXPECT_FLOAT_EQ(cover->GetComponent<engine::ui::CanvasGroup>()->GetAlpha(), 1.0f);
}

TEST_F(ScreenAdaptersTest, AnAlphaTargetWithoutAGroupSaysSoAndReadsOpaque) {
    engine::GameObject* go =
        Build(R"({"name": "Lonely", "components": [{"type": "CanvasGroupAlphaTarget"}]})");
    auto* target = go->GetComponent<CanvasGroupAlphaTarget>();
    // With no group to write to, the value is dropped, and the getter answers 1 rather than 0.3.
    target->SetAlpha(0.3f);
    EXPECT_FLOAT_EQ(target->GetAlpha(), 1.0f);
    // One line in total, although the target was both written and read, so a missing group does
    // not flood the log.
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_NE(Lines()[0].find("no CanvasGroup"), std::string::npos);
}

// Both labels get the same string; without m_upperCase it passes through unchanged, with it the
// letters are raised and the digit and spaces stay.
TEST_F(ScreenAdaptersTest, TextTargetWritesTheTextInTheAuthoredCase) {
    engine::GameObject* go = Build(R"({"name": "Label", "children": [
        {"name": "Plain", "components": [{"type": "Text"}, {"type": "TextTarget"}]},
        {"name": "Caps", "components": [{"type": "Text"}, {"type": "TextTarget", "m_upperCase": true}]}]})");
    for (const char* name : {"Plain", "Caps"}) {
        go->GetTransform()->Find(name)->GetGameObject()->GetComponent<TextTarget>()->SetText("Dusty Flats 2");
    }
    // Reads from the Text component itself, so the check covers what would be drawn and not what
    // the adapter was told.
    auto shown = [&](const char* name) {
        return go->GetTransform()->Find(name)->GetGameObject()->GetComponent<engine::ui::Text>()->GetText();
    };
    EXPECT_EQ(shown("Plain"), "Dusty Flats 2");
    EXPECT_EQ(shown("Caps"), "DUSTY FLATS 2");
}

// ---- animator adapter and auto player ----

// A widget as the screens author it: hidden until "Appear" plays.
constexpr const char* WIDGET = R"({"name": "Widget", "id": "w", "components": [
    {"type": "CanvasGroup"}, {"type": "Animator", "m_controller": "widget"},
    {"type": "AnimatorHelper", "m_animStates": ["Hidden", "Appear", "Idle", "Disappear", "Pulse"]},
    {"type": "UIAnimatorAdapter"}]})";

TEST_F(ScreenAdaptersTest, TheAnimatorAdapterPlaysTheStateAndCallsBackWhenItHasPlayed) {
    engine::GameObject* widget = Build(WIDGET);
    // The animator needs a frame to enter its first state. Hidden then shows as a scale of 0,
    // checked below.
    m_world.Frame(FRAME);
    auto* animator = widget->GetComponent<IUIAnimator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->HasState("Appear"));
    EXPECT_FALSE(animator->HasState("Bounce")) << "only what the helper lists";
    EXPECT_FLOAT_EQ(widget->GetTransform()->GetLocalScale().x, 0.0f);
    int calls = 0;
    // The callback is kept until the clip ends and holds a reference to calls, so that counter
    // must stay in scope while frames run.
    animator->Play("Appear", [&] { ++calls; });
    Seconds(0.1);
    EXPECT_EQ(calls, 0) << "the clip is still playing";
    Seconds(0.5);
    // Exactly one call by 0.6 s, even though frames go on after the clip has ended.
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(widget->GetTransform()->GetLocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(widget->GetComponent<engine::ui::CanvasGroup>()->GetAlpha(), 1.0f);
}

// Screens wait on this callback before going on, so a Play that can't start anything must still
// call it, or the waiting code would hang.
TEST_F(ScreenAdaptersTest, TheAnimatorAdapterCallsBackAtOnceWhenNothingCanPlay) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*breakIt)(engine::GameObject*);
        const char* state;
    };
    // The first four cases disable or remove something Play needs and ask for a listed state. The
    // last leaves the widget whole and asks for a state its helper does not list.
    const Case cases[] = {
        {"object hidden", [](engine::GameObject* go) { go->SetActive(false); }, "Appear"},
        {"helper off",
         [](engine::GameObject* go) { go->GetComponent<TQCore::AnimatorHelper>()->SetEnabled(false); },
         "Appear"},
        {"animator off",
         [](engine::GameObject* go) { go->GetComponent<engine::AnimatorComponent>()->SetEnabled(false); },
         "Appear"},
        {"animator gone",
         [](engine::GameObject* go) { go->GetComponent<TQCore::AnimatorHelper>()->SetAnimator(nullptr); },
         "Appear"},
        {"state not listed", [](engine::GameObject*) {}, "Bounce"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* widget = Build(WIDGET);
        m_world.Frame(FRAME);
        c.breakIt(widget);
        int calls = 0;
        widget->GetComponent<UIAnimatorAdapter>()->Play(c.state, [&] { ++calls; });
        // No frame runs between Play and this check, so the callback must have come from inside
        // Play.
        EXPECT_EQ(calls, 1);
        // Each case builds a widget with the same id, "w". Destroying it and running a frame
        // clears it away before the next one is built.
        engine::Destroy(widget);
        m_world.Frame(FRAME);
    }
}

// The times add up from the build: at 0.3 s the 0.5 s delay still holds, at 0.7 s Appear is
// playing, and by 1.2 s it has ended and Pulse has taken over.
TEST_F(ScreenAdaptersTest, TheAutoPlayerWaitsItsDelayThenPlaysTheStateAndTheNextOne) {
    engine::GameObject* authored = Build(R"({"name": "Auto", "components": [
        {"type": "CanvasGroup"}, {"type": "Animator", "m_controller": "widget"},
        {"type": "AnimatorHelper", "m_animStates": ["Appear", "Pulse"]}, {"type": "UIAnimatorAdapter"},
        {"type": "UIAnimatorAutoPlay", "m_delay": 0.5, "m_nextState": "Pulse"}]})");
    auto* auto_ = authored->GetComponent<UIAnimatorAutoPlay>();
    // The same pointer is used again after the object has been switched off and on, so this also
    // relies on the runtime animator surviving that.
    auto* runtime = &authored->GetComponent<engine::AnimatorComponent>()->GetAnimator();
    Seconds(0.3);
    EXPECT_EQ(runtime->GetCurrentStateName(0), "Hidden") << "still waiting";
    Seconds(0.4);
    EXPECT_EQ(runtime->GetCurrentStateName(0), "Appear");
    EXPECT_FALSE(auto_->IsDone());
    Seconds(0.5);
    // Done refers to the first state having played; the player does not wait for Pulse to end.
    EXPECT_TRUE(auto_->IsDone());
    EXPECT_EQ(runtime->GetCurrentStateName(0), "Pulse");

    // Shown again: it comes in again.
    authored->SetActive(false);
    authored->SetActive(true);
    // Reactivation clears the done flag at once, before any frame. The 1.2 s that follow match the
    // first run, delay included.
    EXPECT_FALSE(auto_->IsDone());
    Seconds(1.2);
    EXPECT_TRUE(auto_->IsDone());
    EXPECT_EQ(runtime->GetCurrentStateName(0), "Pulse");
}

TEST_F(ScreenAdaptersTest, TheAutoPlayerWaitsForItsNeighboursWhateverTheirOrder) {
    // Authored ahead of the animator and helper it plays.
    engine::GameObject* go = Build(R"({"name": "First", "components": [
        {"type": "UIAnimatorAutoPlay"}, {"type": "UIAnimatorAdapter"}, {"type": "Animator", "m_controller": "widget"},
        {"type": "AnimatorHelper", "m_animStates": ["Appear"]}]})");
    // With no m_delay authored, a single frame is enough. A player that looked for its animator on
    // waking and gave up would fail here, since its neighbours wake later.
    m_world.Frame(FRAME);
    EXPECT_EQ(go->GetComponent<engine::AnimatorComponent>()->GetAnimator().GetCurrentStateName(0), "Appear");
}

TEST_F(ScreenAdaptersTest, TheAutoPlayerFinishesWithoutAnyAnimator) {
    engine::GameObject* go = Build(R"({"name": "Bare", "components": [{"type": "UIAnimatorAutoPlay"}]})");
    Seconds(0.1);
    // With nothing to play, the player must still report itself done, so code that polls IsDone
    // does not wait for ever.
    EXPECT_TRUE(go->GetComponent<UIAnimatorAutoPlay>()->IsDone());
}

// ---- on/off switch ----

constexpr const char* SWITCH = R"({"name": "Switch", "id": "s", "components": [
    {"type": "ToggleSwitchAnimator", "m_knob": "s/Knob", "m_track": "s/Track", "m_label": "s/Label",
     "m_onColor": "#00FF00", "m_offColor": "#808080", "m_knobTravel": 50, "m_slideTime": 0.2}],
    "children": [
      {"name": "Track", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
      {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
      {"name": "Knob", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})";

// Off and On are the ends of a position from 0 to 1. With m_knobTravel at 50 the knob sits at x =
// -50 for off and x = 50 for on, so it covers 100 in all. Plain state names jump there; the Slide
// names take m_slideTime.
TEST_F(ScreenAdaptersTest, TheSwitchSetsAtOnceOrSlidesAndLabelsItsSide) {
    engine::GameObject* go = Build(SWITCH);
    auto* toggle = go->GetComponent<ToggleSwitchAnimator>();
    auto* knob = go->GetTransform()->Find("Knob")->GetGameObject()->GetComponent<engine::ui::RectTransform>();
    auto* track = go->GetTransform()->Find("Track")->GetGameObject()->GetComponent<engine::ui::Image>();
    auto* label = go->GetTransform()->Find("Label")->GetGameObject()->GetComponent<engine::ui::Text>();
    int calls = 0;
    toggle->Play("Off", [&] { ++calls; });
    // An immediate set calls back before Play returns; no frame has run yet.
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(knob->GetAnchoredPosition().x, -50.0f);
    EXPECT_EQ(track->GetColor(), engine::Color::Hex(0x808080));
    EXPECT_EQ(label->GetText(), "OFF");

    toggle->Play("SlideOn", [&] { ++calls; });
    EXPECT_EQ(calls, 1) << "a slide calls back when it ends";
    // Half of the 0.2 s slide, so the position must be strictly between the ends. Another 0.2 s
    // takes it past the end.
    Seconds(0.1);
    EXPECT_GT(toggle->GetPosition(), 0.0f);
    EXPECT_LT(toggle->GetPosition(), 1.0f);
    Seconds(0.2);
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(knob->GetAnchoredPosition().x, 50.0f);
    EXPECT_EQ(track->GetColor(), engine::Color::Hex(0x00FF00));
    EXPECT_EQ(label->GetText(), "ON");

    // Closed mid-slide: it lands and still calls back.
    toggle->Play("SlideOff", [&] { ++calls; });
    m_world.Frame(FRAME);
    // The slide is one frame old. Switching the object off stops its frames, so the landing and
    // the callback have to happen inside SetActive itself.
    go->SetActive(false);
    EXPECT_EQ(calls, 3);
    EXPECT_FLOAT_EQ(toggle->GetPosition(), 0.0f);
    // The switch answers HasState for its own states, and a widget state such as Appear is not
    // among them.
    EXPECT_FALSE(toggle->HasState("Appear"));
}

// ---- button actions ----

TEST_F(ScreenAdaptersTest, AButtonActionNeedsAButtonAKnownNameAndSomethingAboveThatHasIt) {
    // A misspelt action name is a matter for the component's log, not a builder error, so Build
    // still reports none here.
    engine::GameObject* go = Build(R"({"name": "Screen", "children": [
        {"name": "Good", "components": [{"type": "Button"}, {"type": "ScreenButtonAction", "m_action": "ResetGame"}]},
        {"name": "Typo", "components": [{"type": "Button"}, {"type": "ScreenButtonAction", "m_action": "ResetGmae"}]},
        {"name": "NoButton", "components": [{"type": "ScreenButtonAction", "m_action": "OnPress"}]}]})");
    auto action = [&](const char* name) {
        return go->GetTransform()->Find(name)->GetGameObject()->GetComponent<ScreenButtonAction>();
    };
    EXPECT_TRUE(action("Good")->IsWired());
    // Being wired depends on having a Button, not on the name being known, so the misspelt action
    // is wired as well as reported.
    EXPECT_TRUE(action("Typo")->IsWired());
    EXPECT_FALSE(action("NoButton")->IsWired());
    // One line each for Typo and NoButton, in child order. Good stays silent, because whether
    // anything above answers its action is looked up on the click.
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_NE(Lines()[0].find("unknown action \"ResetGmae\""), std::string::npos);
    EXPECT_NE(Lines()[1].find("NoButton: ScreenButtonAction has no Button"), std::string::npos);
    // No stage-complete or game-over screen above it: the click says so and does nothing.
    EXPECT_FALSE(action("Good")->Invoke());
    // Invoke adds its message after the two from the build, hence the last line.
    EXPECT_NE(Lines().back().find("nothing here answers button action \"ResetGame\""), std::string::npos);
}

// ---- level texts and stage dots ----

TEST(LevelInfoText, FormatsTheTokensAndLeavesTheRest) {
    // In order: level, stage, number of stages, name, as the expected texts below show.
    const LevelInfoText::Values v{2, 3, 5, "Frost Hollow"};
    struct Case {
        const char* format;
        bool upper;
        const char* expected;
    };
    // The last row guards the parser's edges: {levels} starts like {level} but is no known token,
    // and a lone opening brace has no end, so both are copied as they stand. An empty format gives
    // an empty text.
    const Case cases[] = {
        {"LEVEL {level}", false, "LEVEL 2"}, {"STAGE {stage}/{stages}", false, "STAGE 3/5"},
        {"{name}", true, "FROST HOLLOW"},    {"{name} - {level}", false, "Frost Hollow - 2"},
        {"{levels} {", false, "{levels} {"}, {"", false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LevelInfoText::Format(c.format, v, c.upper), c.expected) << c.format;
    }
}

// StateOf takes the dot's index, the current stage and the number of stages. With stage 1 of 3,
// index 0 is done, 1 is current, 2 is still to come, and 3 lies past the end and is hidden.
TEST_F(ScreenAdaptersTest, StageDotsMarkDoneCurrentAndLaterStagesAndHideTheRest) {
    using State = StageDots::DotState;
    EXPECT_EQ(StageDots::StateOf(0, 1, 3), State::DONE);
    EXPECT_EQ(StageDots::StateOf(1, 1, 3), State::CURRENT);
    EXPECT_EQ(StageDots::StateOf(2, 1, 3), State::TODO);
    EXPECT_EQ(StageDots::StateOf(3, 1, 3), State::HIDDEN);
    // Index and current stage are equal here, which alone would mean CURRENT, so the test against
    // the number of stages must come first.
    EXPECT_EQ(StageDots::StateOf(0, 0, 0), State::HIDDEN) << "no level data: no dots";

    std::string json = R"({"name": "Dots", "components": [{"type": "StageDots", "m_doneColor": "#00FF00",
        "m_currentColor": "#FFFF00", "m_todoColor": "#FFFFFF", "m_currentScale": 1.5}], "children": [)";
    for (int i = 0; i < 5; ++i) {
        // The index is spliced between two raw strings: the first stops inside the name, and the
        // second opens with the quote that closes it. The comma goes before every dot but the
        // first, since JSON allows no trailing one.
        json += std::string(i ? "," : "") + R"({"name": "Dot)" + std::to_string(i) +
                R"(", "components": [{"type": "Image"}], "children": [{"name": "Tick"}]})";
    }
    // The joined string is a temporary that lives until the end of this statement, long enough
    // because Build parses it before returning.
    engine::GameObject* row = Build((json + "]}").c_str());
    // Five dots are authored but just three stages exist: dot 0 is done, dot 1 current, dot 2 to
    // come, and dots 3 and 4 are switched off.
    row->GetComponent<StageDots>()->Show(1, 3);
    const engine::Color expected[] = {engine::Color::Hex(0x00FF00), engine::Color::Hex(0xFFFF00),
                                      engine::Color::Hex(0xFFFFFF)};
    for (int i = 0; i < 5; ++i) {
        engine::Transform* dot = row->GetTransform()->GetChild(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(dot->GetGameObject()->IsActiveSelf(), i < 3);
        // This also keeps the index inside expected, which has three entries.
        if (i < 3) {
            EXPECT_EQ(dot->GetGameObject()->GetComponent<engine::ui::Image>()->GetColor(), expected[i]);
            EXPECT_EQ(dot->GetChild(0)->GetGameObject()->IsActiveSelf(), i == 0)
                << "the tick marks done stages";
            // The enlarged scale belongs to the current dot; the others must read 1, not the
            // authored 1.5.
            EXPECT_FLOAT_EQ(dot->GetLocalScale().x, i == 1 ? 1.5f : 1.0f);
        }
    }
}

} // namespace
