// The component forms of the colour and alpha tweens, on real interface graphics, groups and renderers.
#include "game/util/tweens/AutoExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/util/TweenProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace engine;
using TQCore::AutoExtensions;
using TQCore::TQEase;
using tweentest::Recorder;

namespace {

constexpr double FPS60 = 1.0 / 60.0;
// At 1/60 s a frame the tween lasts about six frames, so the twelve-frame loops below run for
// roughly twice its length.
constexpr float DURATION = 0.1f;
const Color FROM{1, 0, 0, 1};
const Color TO{0, 0, 1, 0.5f};

std::vector<float> Floats(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// Adds its component to the object, starts a tween on it through the shortcuts with the recorder
// attached, and reads the component's value back in the recorder's shape.
struct Case {
    const char* name;
    // Returns the handle of the running tween, which the tests use to ask the scheduler whether it
    // still runs. The component has to be the last one added to the object, because the
    // destruction test finds it by that position.
    std::function<RoutineHandle(GameObject*, Recorder&)> start;
    // Must give as many floats as the recorder stores for one step, four for a colour and one for
    // an alpha, since the tests compare the two vectors directly.
    std::function<std::vector<float>(GameObject*)> read;
    std::vector<float> end;
};

const Case CASES[] = {
    {"image colour",
     [](GameObject* go, Recorder& r) {
         auto* image = go->AddComponent<ui::Image>();
         return AutoExtensions::AutoLerpColourTo(image, FROM, TO, DURATION, TQEase::Type::LINEAR, r.Colour(),
                                                 r.Finished());
     },
     [](GameObject* go) { return Floats(go->GetComponent<ui::Image>()->GetColor()); }, Floats(TO)},
    {"text colour",
     [](GameObject* go, Recorder& r) {
         auto* text = go->AddComponent<ui::Text>();
         return AutoExtensions::AutoLerpColourTo(text, FROM, TO, DURATION, TQEase::Type::LINEAR, r.Colour(),
                                                 r.Finished());
     },
     [](GameObject* go) { return Floats(go->GetComponent<ui::Text>()->GetColor()); }, Floats(TO)},
    {"image alpha keeps the image's colour",
     [](GameObject* go, Recorder& r) {
         auto* image = go->AddComponent<ui::Image>();
         // A colour with three different channels, set before the tween starts, so that a swapped
         // or overwritten channel shows up when the value is read back.
         image->SetColor({0.2f, 0.4f, 0.6f, 1});
         return AutoExtensions::AutoLerpAlphaTo(image, 1, 0.25f, DURATION, TQEase::Type::LINEAR, r.Float(),
                                                r.Finished());
     },
     [](GameObject* go) {
         const Color c = go->GetComponent<ui::Image>()->GetColor();
         // Zeroing alpha on both sides leaves only red, green and blue to compare. As this sits in
         // the read function, the check is repeated on every frame of the tween and not just at
         // its end.
         EXPECT_EQ(Floats(c.WithAlpha(0)), Floats(Color(0.2f, 0.4f, 0.6f, 0)));
         return std::vector<float>{c.a};
     },
     {0.25f}},
    {"renderer main colour",
     [](GameObject* go, Recorder& r) {
         auto* renderer = go->AddComponent<MeshRenderer>();
         return AutoExtensions::AutoLerpColourTo(renderer, FROM, TO, DURATION, TQEase::Type::LINEAR,
                                                 r.Colour(), r.Finished());
     },
     [](GameObject* go) {
         Color c;
         // The tween's colour is looked for under the "_Color" property, so the lookup has to
         // succeed from the first read, before any frame has run.
         EXPECT_TRUE(go->GetComponent<MeshRenderer>()->TryGetColor("_Color", c));
         return Floats(c);
     },
     Floats(TO)},
    {"renderer alpha keeps its base colour",
     [](GameObject* go, Recorder& r) {
         auto* renderer = go->AddComponent<MeshRenderer>();
         renderer->SetBaseColor({0.5f, 0.5f, 0, 1});
         return AutoExtensions::AutoLerpAlphaTo(renderer, 1, 0, DURATION, TQEase::Type::LINEAR, r.Float(),
                                                r.Finished());
     },
     [](GameObject* go) {
         Color c = go->GetComponent<MeshRenderer>()->GetBaseColor();
         // The base colour is the starting value and a "_Color" entry, if there is one, takes its
         // place. The result is left unchecked here, unlike in the main colour case, and the
         // comparison below holds the colour to the base colour's channels.
         go->GetComponent<MeshRenderer>()->TryGetColor("_Color", c);
         EXPECT_EQ(Floats(c.WithAlpha(0)), Floats(Color(0.5f, 0.5f, 0, 0)));
         return std::vector<float>{c.a};
     },
     {0.0f}},
    {"group alpha",
     [](GameObject* go, Recorder& r) {
         auto* group = go->AddComponent<ui::CanvasGroup>();
         return AutoExtensions::AutoLerpAlphaTo(group, 0, 1, DURATION, TQEase::Type::LINEAR, r.Float(),
                                                r.Finished());
     },
     [](GameObject* go) { return std::vector<float>{go->GetComponent<ui::CanvasGroup>()->GetAlpha()}; },
     {1.0f}},
};

} // namespace

TEST(TweenAdapters, EachComponentFormWritesItsComponentEveryStepAndEndsOnTheEndValue) {
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        World world;
        GameObject* go = GameObject::Create("Target");
        Recorder r;
        RoutineHandle h = c.start(go, r);
        ASSERT_TRUE(h);
        for (int frame = 0; frame < 12; ++frame) {
            // On the first pass no frame has run yet, so starting the tween must itself write and
            // report the first value.
            ASSERT_FALSE(r.values.empty());
            // Read before the frame advances, so each pass compares the component with the latest
            // value the step callback was given.
            EXPECT_EQ(c.read(go), r.values.back()) << "frame " << frame;
            world.Frame(FPS60);
        }
        // An exact comparison: the last step has to land on the end value itself, not on an
        // interpolated value close to it.
        EXPECT_EQ(c.read(go), c.end);
        EXPECT_EQ(r.finishedCalls, 1);
        EXPECT_FALSE(world.GetScheduler().IsRunning(h));
    }
}

TEST(TweenAdapters, ATweenEndsQuietlyWhenItsComponentOrItsObjectIsDestroyed) {
    for (bool wholeObject : {false, true}) {
        for (const Case& c : CASES) {
            SCOPED_TRACE(std::string(c.name) +
                         (wholeObject ? ", object destroyed" : ", component destroyed"));
            World world;
            GameObject* go = GameObject::Create("Target");
            Recorder r;
            RoutineHandle h = c.start(go, r);
            // One frame after the start gives at least two recorded values, one from the start and
            // one from the frame, so the tween is known to be under way when its target goes.
            world.Frame(FPS60);
            const size_t written = r.values.size();
            ASSERT_GE(written, 2u);
            if (wholeObject) {
                Destroy(go);
            } else {
                // The component the tween writes: the last one added.
                Destroy(go->GetComponentList().back().get());
            }
            // Long enough for the whole 0.1 s tween, so one that ignored the destruction would
            // record more values and call its finished callback.
            for (int frame = 0; frame < 12; ++frame) {
                world.Frame(FPS60);
            }
            EXPECT_FALSE(world.GetScheduler().IsRunning(h));
            // With two values written before the destruction, three are expected in total: the
            // step of that frame still runs, and the tween stops after it.
            EXPECT_EQ(r.values.size(), written + 1)
                << "one more step in the frame of the destruction, then none";
            EXPECT_EQ(r.finishedCalls, 0);
        }
    }
}

// The casts give the null pointers a type so that the overloads for a graphic and for a group are
// picked. Neither the step callback nor the finished callback may run, even after the time the
// tween would have taken.
TEST(TweenAdapters, ANullComponentStartsNothingThatWrites) {
    World world;
    Recorder r;
    AutoExtensions::AutoLerpColourTo(static_cast<ui::Graphic*>(nullptr), FROM, TO, DURATION,
                                     TQEase::Type::LINEAR, r.Colour(), r.Finished());
    AutoExtensions::AutoLerpAlphaTo(static_cast<ui::CanvasGroup*>(nullptr), 0, 1, DURATION,
                                    TQEase::Type::LINEAR, r.Float(), r.Finished());
    for (int frame = 0; frame < 12; ++frame) {
        world.Frame(FPS60);
    }
    EXPECT_TRUE(r.values.empty());
    EXPECT_EQ(r.finishedCalls, 0);
}
