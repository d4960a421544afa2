// The full-screen press area and the drag reader on top of it.
#include "game/util/widgets/DragControl.h"
#include "game/util/widgets/IDragControllable.h"
#include "game/util/widgets/TouchArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using TQCore::DragControl;
using TQCore::TouchArea;
using Press = TouchArea::PressType;

namespace {

constexpr double FPS60 = 1.0 / 60.0;

// Hears the areas' shared input event as "D" and "U".
struct InputLog {
    std::string events;
    // The input event is static and outlives this log, so the log has to take itself off again.
    // Delegate() makes a new lambda at each call, so the shared this is what ties the two ends
    // together.
    InputLog() { TouchArea::SubscribeInput(Delegate()); }
    ~InputLog() { TouchArea::UnsubscribeInput(Delegate()); }
    TouchArea::InputDelegate Delegate() {
        return TouchArea::InputDelegate::Bind(this,
                                              [this](Press p) { events += p == Press::DOWN ? "D" : "U"; });
    }
};

// A screen canvas covered by a touch area, driven through the interface's own pointer routing.
struct AreaRig {
    World world;
    ui::UiSystem ui;
    GameObject* areaObject = nullptr;
    TouchArea* area = nullptr;

    AreaRig() {
        Input::Reset();
        world.AddSystem(&ui);
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<ui::RectTransform>();
        canvas->AddComponent<ui::Canvas>();
        areaObject = GameObject::Create("TouchArea", canvas->GetTransform());
        auto* rect = areaObject->AddComponent<ui::RectTransform>();
        // Anchors on opposite corners with no extra size stretch the area over the canvas, so the
        // points used by Finger land on it.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        areaObject->AddComponent<ui::Image>()->SetColor(Color::Clear());
        area = areaObject->AddComponent<TouchArea>();
    }
    ~AreaRig() { Input::Reset(); }

    // Changes one finger and runs the one frame in which the ui system routes it. Each id has its
    // own spot: finger 0 at x 100, finger 1 at x 150.
    void Finger(int id, bool down) {
        Input::BeginFrame();
        const Vec2 at{100.0f + 50.0f * id, 300};
        if (down) {
            Input::PointerDown(id, at);
        } else {
            Input::PointerUp(id, at);
        }
        world.Frame(FPS60);
    }
};

} // namespace

TEST(TouchArea, PressesAndReleasesWithAndWithoutMultiTouch) {
    const struct {
        bool multiTouch;
        const char* events; // after each of: finger 0 down, finger 1 down, finger 1 up, finger 0 up
        // What IsInputDown should give after the same steps. With multi-touch it is already false
        // at the third step, though finger 0 is still down: the release of finger 1 clears it.
        bool pressed[4];
    } cases[] = {
        {false, "D--U", {true, true, true, false}}, // the second finger changes nothing
        {true, "DDUU", {true, true, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.multiTouch ? "multi-touch" : "single touch");
        AreaRig rig;
        rig.area->SetSupportMultiTouch(c.multiTouch);
        InputLog log;
        const std::pair<int, bool> steps[] = {{0, true}, {1, true}, {1, false}, {0, false}};
        std::string events;
        for (int i = 0; i < 4; ++i) {
            // Cuts out what this step alone added: with "D" logged before and nothing new, the
            // step counts as "-"; if the log grows to "DD", it counts as "D".
            const size_t before = log.events.size();
            rig.Finger(steps[i].first, steps[i].second);
            events += log.events.size() > before ? log.events.substr(before) : "-";
            EXPECT_EQ(TouchArea::IsInputDown(), c.pressed[i]) << "step " << i;
        }
        EXPECT_EQ(events, c.events);
    }
}

TEST(TouchArea, DisablingAPressedAreaReleasesItOnce) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
        AreaRig rig;
        InputLog log;
        rig.Finger(0, true);
        ASSERT_TRUE(TouchArea::IsInputDown());
        if (destroy) {
            Destroy(rig.areaObject);
        } else {
            rig.areaObject->SetActive(false);
        }
        // No frame has run since the area was switched off or destroyed, so the release has to
        // come from that call itself.
        EXPECT_FALSE(TouchArea::IsInputDown());
        EXPECT_EQ(log.events, "DU");
        rig.Finger(0, false);
        EXPECT_EQ(log.events, "DU");
    }
}

namespace {

// What a controllable was told; kept outside it so it can be read after the controllable is gone.
struct ControlLog {
    int starts = 0, stops = 0;
    std::vector<Vec2> changes;
};

// Passes each callback on to the log. The log pointer is not checked, so it must be set before the
// target is registered.
class FakeControllable : public Component, public TQCore::IDragControllable {
    WC_TYPE_NAME(FakeControllable)
public:
    ControlLog* log = nullptr;
    void ControlStart() override { ++log->starts; }
    void ControlChanged(Vec2 offset) override { log->changes.push_back(offset); }
    void ControlStop() override { ++log->stops; }
};

struct DragRig {
    World world;
    DragControl* drag = GameObject::Create("Drag")->AddComponent<DragControl>();
    FakeControllable* target = GameObject::Create("Target")->AddComponent<FakeControllable>();
    ControlLog log;
    Vec2 pointer{100, 500};

    DragRig() {
        target->log = &log;
        Input::Reset();
        Input::SetScreenSize({1000, 2000});
        drag->RegisterControllable(target);
    }
    ~DragRig() {
        // Ends a drag that a test left pressed while the log is still there to take the stop;
        // members go only after this body.
        TouchArea::SendInputEvent(Press::UP);
        Input::Reset();
    }
    void Down() {
        // The pointer is placed before the event goes out, so whoever reads Input during the event
        // finds the finger in position.
        Input::PointerDown(0, pointer);
        TouchArea::SendInputEvent(Press::DOWN);
    }
    // One frame with the pointer moved by (dx, dy) pixels.
    void Move(float dx, float dy) {
        Input::BeginFrame();
        pointer += Vec2{dx, dy};
        Input::PointerMove(0, pointer);
        world.Frame(FPS60);
    }
};

void ExpectOffset(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-5f);
    EXPECT_NEAR(got.y, want.y, 1e-5f);
}

} // namespace

TEST(DragControl, ReportsNothingInsideTheDeadZoneThenTheWholeOffsetThenEachFramesOwn) {
    for (float factor : {1.0f, 2.0f}) {
        SCOPED_TRACE(factor);
        DragRig rig;
        rig.drag->SetFactor(factor);
        rig.Down();
        EXPECT_EQ(rig.log.starts, 1);
        // Five moves make 50 of 1000 pixels, 0.05. The factor plays no part in the dead zone: at 2
        // the scaled offset would be 0.10, and still nothing is reported.
        for (int frame = 1; frame <= 5; ++frame) {
            rig.Move(10, 0); // 1 % of the screen width
        }
        EXPECT_TRUE(rig.log.changes.empty()) << "5 % is not past the dead zone";
        EXPECT_FALSE(rig.drag->IsMoving());
        // The sixth move makes 0.06, and all of it is reported, not just the 0.01 beyond the zone.
        rig.Move(10, 0);
        ASSERT_EQ(rig.log.changes.size(), 1u);
        ExpectOffset(rig.log.changes[0], {0.06f * factor, 0});
        rig.Move(10, 0);
        rig.Move(0, -10);
        ASSERT_EQ(rig.log.changes.size(), 3u);
        ExpectOffset(rig.log.changes[1], {0.01f * factor, 0});
        // Vertical movement is measured against the width as well: 10 / 1000 gives 0.01, where the
        // height of 2000 would give 0.005.
        ExpectOffset(rig.log.changes[2], {0, -0.01f * factor});

        TouchArea::SendInputEvent(Press::UP);
        EXPECT_EQ(rig.log.stops, 1);
        // 100 pixels is 0.1 of the width, which would be reported if the drag were still on.
        rig.Move(100, 0);
        EXPECT_EQ(rig.log.changes.size(), 3u) << "nothing after the release";
    }
}

TEST(DragControl, IgnoresPressesWithoutALiveControllable) {
    DragRig rig;
    rig.drag->DeregisterControllble();
    rig.Down();
    rig.Move(100, 0);
    EXPECT_EQ(rig.log.starts, 0);
    EXPECT_TRUE(rig.log.changes.empty());

    rig.drag->RegisterControllable(rig.target);
    Destroy(rig.target->GetGameObject());
    rig.world.Frame(FPS60); // gone at the end of this frame
    // Closes the press from the first half, so that the next Down starts a new one.
    TouchArea::SendInputEvent(Press::UP);
    rig.Down();
    rig.Move(100, 0);
    EXPECT_EQ(rig.log.starts, 0) << "a destroyed controllable is not told";
    EXPECT_TRUE(rig.log.changes.empty());
}
