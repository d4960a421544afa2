// Pattern movement: passes, repeats and ping-pong with the overshoot carried; patterns chaining
// movements; the offset control reading drags.
#include "game/util/splines/Pattern.h"
#include "game/util/splines/IOffsetControllable.h"
#include "game/util/splines/OffsetControl.h"
#include "game/util/splines/PatternMovement.h"
#include "game/util/splines/Spline.h"
#include "game/util/widgets/TouchArea.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

using engine::Vec3;
using TQCore::PatternMovement;

namespace {

constexpr double STEP = 0.1; // seconds a frame: passes of 1 s take ten frames

// Sets a component up by running its Fields on JSON, which lets a test fill members by their field
// names. Call it before the component is played.
void Author(engine::Component* c, const nlohmann::json& fields) {
    engine::FieldSet f(fields, nullptr, "test");
    c->Fields(f);
}

// A POSITION movement from x = 0 to x = 1 in `duration` seconds.
PatternMovement* Mover(engine::GameObject* go, float duration,
                       const nlohmann::json& more = nlohmann::json::object()) {
    // Adds the movement to the given object, so several calls on one object build up a sequence.
    auto* m = go->AddComponent<PatternMovement>();
    nlohmann::json fields{
        {"m_type", 3}, {"m_initial", {0, 0, 0}}, {"m_end", {1, 0, 0}}, {"m_duration", duration}};
    // update overwrites keys that are already there, so anything in `more` wins over the defaults
    // above.
    fields.update(more);
    Author(m, fields);
    return m;
}

} // namespace

TEST(PatternMovement, RepeatsWithPingPongThenCallsBackOnceWithTheOvershoot) {
    engine::World world;
    engine::GameObject* go = engine::GameObject::Create("Mover");
    PatternMovement* m = Mover(go, 1.0f, {{"m_loops", 2}, {"m_pingpong", true}});
    std::vector<float> overshoots;
    // Two loops are repeats after the first pass, making three passes in all.
    m->Play([&](float overshoot) { overshoots.push_back(overshoot); }, 0.05f);
    std::vector<float> xs;
    // The passes need 30 frames; the ten further ones would reveal a second callback or a movement
    // that runs on.
    for (int frame = 0; frame < 40; ++frame) {
        world.Frame(STEP);
        xs.push_back(go->GetTransform()->GetLocalPosition().x);
    }
    // Forwards, backwards, forwards: three passes of ten frames, a 0.05 s head start.
    EXPECT_NEAR(xs[4], 0.55f, 1e-4f);
    // After 15 frames 1.55 s have gone by with the head start. That is 0.55 into the second pass,
    // and going backwards it is 1 - 0.55 = 0.45.
    EXPECT_NEAR(xs[14], 0.45f, 1e-4f) << "the second pass runs backwards";
    EXPECT_NEAR(xs[24], 0.55f, 1e-4f) << "and the third forwards again";
    ASSERT_EQ(overshoots.size(), 1u);
    // Thirty frames plus the head start make 3.05 s against 3 s of passes, so 0.05 s is left to
    // hand on.
    EXPECT_NEAR(overshoots[0], 0.05f, 1e-4f);
    EXPECT_FALSE(m->IsPlaying());
    EXPECT_NEAR(xs.back(), 1.0f, 1e-4f);
}

TEST(PatternMovement, AMovementOfNoLengthEndsAtItsEndAndASplineMovementFollowsItsCurve) {
    engine::World world;
    engine::GameObject* go = engine::GameObject::Create("Mover");
    PatternMovement* m = Mover(go, 0.0f);
    int calls = 0;
    m->Play([&](float) { ++calls; });
    // A frame of no time on a movement of no length: progress taken as elapsed over duration would
    // be 0 / 0, which is why the position is checked for being finite.
    world.Frame(0.0);
    const Vec3 at = go->GetTransform()->GetLocalPosition();
    EXPECT_TRUE(at.IsFinite());
    EXPECT_FLOAT_EQ(at.x, 1.0f);
    EXPECT_EQ(calls, 1);

    auto* spline = engine::GameObject::Create("Path")->AddComponent<TQCore::Spline>();
    engine::GameObject* rider = engine::GameObject::Create("Rider");
    auto* along = rider->AddComponent<PatternMovement>();
    along->SetType(PatternMovement::TYPE::SPLINE);
    along->SetSpline(spline);
    along->SetDuration(1.0f);
    along->SetOrientate(true);
    along->Play({}, 0.0f, 1.0f);
    // Five frames are 0.5 s, half the duration, hence the comparison with the spline's point at
    // 0.5.
    for (int frame = 0; frame < 5; ++frame) {
        world.Frame(STEP);
    }
    EXPECT_NEAR(rider->GetTransform()->GetLocalPosition().x, spline->GetPoint(0.5f).x, 1e-4f);
    const Vec3 facing = rider->GetTransform()->Forward();
    EXPECT_NEAR(facing.x, 1.0f, 1e-4f) << "it looks along the spline";
    along->Stop(true);
    EXPECT_NEAR(rider->GetTransform()->GetLocalPosition().x, 1.0f, 1e-4f) << "reset: back to the start";
}

namespace {

// Three movements on one object, recording which ran in which direction.
struct PatternRig {
    // Members are initialised in the order they are declared, so the world must stay above `go`,
    // whose initialiser creates an object.
    engine::World world;
    engine::GameObject* go = engine::GameObject::Create("Pattern");
    TQCore::Pattern* pattern = nullptr;
    std::vector<PatternMovement*> movements;

    PatternRig(const std::vector<float>& durations, bool pingpong) {
        pattern = go->AddComponent<TQCore::Pattern>();
        // Playing on start is switched off so that each test chooses when and how the pattern
        // begins.
        Author(pattern, {{"m_pingpong", pingpong}, {"m_playOnStart", false}});
        for (float d : durations) {
            // Their own repeats are the pattern's business: a movement on a pattern drops them.
            movements.push_back(Mover(go, d, {{"m_loops", 5}, {"m_pingpong", true}}));
        }
        // Components added by code wake as they are added; the pattern gathers them here.
        pattern->Awake();
        for (PatternMovement* m : movements) {
            m->Awake();
        }
    }
    // Which movement plays, frame by frame ("0+" forwards, "2-" backwards).
    std::vector<std::string> Run(int frames) {
        // A state is stored just when it differs from the last one, so the list is the order of
        // passes, not a frame count. It is sampled after each frame; a pass that begins and ends
        // within one frame leaves no entry.
        std::vector<std::string> seen;
        for (int i = 0; i < frames; ++i) {
            world.Frame(STEP);
            const int c = pattern->GetCurrent();
            const std::string now = std::to_string(c) + (pattern->IsGoingBackwards() ? "-" : "+");
            if (seen.empty() || seen.back() != now) {
                seen.push_back(now);
            }
        }
        return seen;
    }
};

} // namespace

TEST(Pattern, PlaysItsMovementsInTurnAndWithPingPongBackFromTheLast) {
    // Passes of 0.5 s take five frames. Eight of them fill the 40 frames, so the ninth entry
    // arrives with the last frame. The last movement plays forwards and then backwards before the
    // one ahead of it gets its turn, and the first does the same at the other end.
    PatternRig rig({0.5f, 0.5f, 0.5f}, true);
    rig.pattern->PlayPattern();
    const std::vector<std::string> order = rig.Run(40);
    const std::vector<std::string> want{"0+", "1+", "2+", "2-", "1-", "0-", "0+", "1+", "2+"};
    // This has to stop the test on a short list, because the next line builds a range of
    // want.size() entries from it.
    ASSERT_GE(order.size(), want.size());
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + static_cast<long>(want.size())), want);
}

TEST(Pattern, MovementsOfNoLengthOrNoneAtAllDoNotHangIt) {
    {
        // Each movement is over as soon as it starts, so a pattern that went straight on to the
        // next could chain without end.
        PatternRig rig({0.0f, 0.0f}, false);
        rig.pattern->PlayNext();
        rig.Run(3);
        EXPECT_FALSE(rig.movements[0]->IsPlaying());
        EXPECT_FALSE(rig.movements[1]->IsPlaying());
    }
    {
        // With no movements there is nothing to select: playing and stopping must both cope, and
        // the current index stays at -1.
        PatternRig rig({}, true);
        rig.pattern->PlayNext();
        rig.pattern->StopPattern();
        EXPECT_EQ(rig.pattern->GetCurrent(), -1);
    }
}

namespace {

// Counts the start and stop calls and keeps each reported offset. It is a component so that it can
// sit on an object, and an IOffsetControllable so that the control can register it.
struct OffsetLog : engine::Component, TQCore::IOffsetControllable {
    WC_TYPE_NAME(OffsetLog)
public:
    int starts = 0, stops = 0;
    std::vector<engine::Vec2> changes;
    void ControlStart() override { ++starts; }
    void ControlChanged(engine::Vec2 offset) override { changes.push_back(offset); }
    void ControlStop() override { ++stops; }
};

} // namespace

TEST(OffsetControl, ReportsTheOffsetFromThePressOncePastTheDeadZoneUntilRelease) {
    engine::World world;
    // Input is shared by the whole program, so it is reset here and again at the end to keep the
    // held pointer out of other tests.
    engine::Input::Reset();
    // A width of 1000 makes 10 pixels an offset of 0.01.
    engine::Input::SetScreenSize({1000, 2000});
    auto* control = engine::GameObject::Create("Control")->AddComponent<TQCore::OffsetControl>();
    auto* log = engine::GameObject::Create("Target")->AddComponent<OffsetLog>();
    control->RegisterControllable(log);
    engine::Vec2 pointer{100, 500};
    // The input frame opens first, then the pointer moves, then the world runs, so the control
    // sees the new position in that same frame. dx adds to the previous position.
    auto move = [&](float dx) {
        engine::Input::BeginFrame();
        pointer.x += dx;
        engine::Input::PointerMove(0, pointer);
        world.Frame(1.0 / 60.0);
    };
    // The pointer goes down before the event is sent, so the press position is there to measure
    // offsets from.
    engine::Input::PointerDown(0, pointer);
    TQCore::TouchArea::SendInputEvent(TQCore::TouchArea::PressType::DOWN);
    EXPECT_EQ(log->starts, 1);
    for (int i = 0; i < 4; ++i) {
        move(10);
    }
    EXPECT_TRUE(log->changes.empty()) << "4 % of the screen width is inside the dead zone";
    // The drag now totals 60 pixels, or 0.06, and is reported in full, without the dead zone taken
    // off. The next move brings it back to 30 pixels, or 0.03.
    move(20);
    move(-30);
    ASSERT_EQ(log->changes.size(), 2u);
    EXPECT_NEAR(log->changes[0].x, 0.06f, 1e-5f);
    EXPECT_NEAR(log->changes[1].x, 0.03f, 1e-5f) << "once moving, small offsets count too";
    // Input still holds the pointer down at this point; it is the touch area's UP event that ends
    // the drag, so the following move reports nothing.
    TQCore::TouchArea::SendInputEvent(TQCore::TouchArea::PressType::UP);
    move(100);
    EXPECT_EQ(log->changes.size(), 2u);
    EXPECT_EQ(log->stops, 1);
    engine::Input::Reset();
}
