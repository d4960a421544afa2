// The library's own marked checks of splines and pattern movement, run by the showcase's test page.
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "game/devtools/testing/TQUnitTestRegistry.h"
#include "game/devtools/testing/selfchecks/SelfCheckObject.h"
#include "game/util/splines/PatternMovement.h"
#include "game/util/splines/Spline.h"

#include <memory>

namespace TQCore::UnitTest {

class SplineChecks {
public:
    // The default spline is a straight run along x, so t 0.5 lies halfway between 1 and 4, at 2.5.
    // The request for t = 2 checks that values past the end stay at the end point.
    static void DefaultEnds(TQUnitTestCallback& callback) {
        SelfCheckObject go("SplineCheck");
        auto* spline = go->AddComponent<Spline>();
        spline->Reset();
        callback.Check(Near(spline->GetPoint(0), {1, 0, 0}) && Near(spline->GetPoint(0.5f), {2.5f, 0, 0}) &&
                       Near(spline->GetPoint(1), {4, 0, 0}) && Near(spline->GetPoint(2), {4, 0, 0}));
    }

    static void EvenEvaluation(TQUnitTestCallback& callback) {
        SelfCheckObject go("SplineCheck");
        auto* spline = go->AddComponent<Spline>();
        // The first curve is three times as long as the second.
        spline->SetPoints(
            {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3.33f, 0, 0}, {3.67f, 0, 0}, {4, 0, 0}});
        spline->SetDistributedEvaluation(true);
        // The curves are 3 and 1 units long, so t 0.75 of the total 4 is x = 3, where they join.
        // If each curve took half of t instead, 0.75 would be the middle of the second curve, at x
        // = 3.5.
        callback.Check(Near(spline->GetPoint(0.75f), {3, 0, 0}, 0.02f));
    }

    static void MirroredHandle(TQUnitTestCallback& callback) {
        SelfCheckObject go("SplineCheck");
        auto* spline = go->AddComponent<Spline>();
        spline->SetPoints({{0, 0, 0}, {1, 0, 1}, {2, 0, 1}, {3, 0, 0}, {4, 0, -1}, {5, 0, -1}, {6, 0, 0}});
        // The mode is set before the handle moves, so the move itself has to carry the opposite
        // handle along. The starting handles are already mirrored about the anchor at (3,0,0).
        spline->SetControlPointMode(3, BezierControlPointMode::Mirrored);
        spline->SetControlPoint(2, {2, 0, 2});
        // Handle 2 now sits at (-1,0,2) from the anchor, so handle 4 must sit at (1,0,-2) from it,
        // which is (4,0,-2).
        callback.Check(Near(spline->GetControlPoint(4), {4, 0, -2}));
    }

    // Frames pass while the object travels; the check reports when the movement calls back.
    static void MovementReachesItsEnd(TQUnitTestCallback& callback) {
        // Shared ownership keeps both objects in the world after this method returns; as plain
        // locals they would be destroyed before the movement could finish.
        auto path = std::make_shared<SelfCheckObject>("SplineCheckPath");
        auto* spline = (*path)->AddComponent<Spline>();
        spline->Reset();
        auto mover = std::make_shared<SelfCheckObject>("SplineCheckMover");
        auto* movement = (*mover)->AddComponent<PatternMovement>();
        movement->SetType(PatternMovement::TYPE::SPLINE);
        movement->SetSpline(spline);
        movement->SetDuration(0.25f);
        // The count is shared by the movement's callback and Watch, both of which outlast this
        // call.
        auto calls = std::make_shared<int>(0);
        movement->Play([calls](float) { ++*calls; });
        movement->StartRoutine(Watch(path, mover, calls, callback));
    }

private:
    // Parameters are taken by value, so the suspended routine holds its own shares of the objects
    // and the count. They are let go when the routine ends.
    static engine::Routine Watch(std::shared_ptr<SelfCheckObject> path,
                                 std::shared_ptr<SelfCheckObject> mover, std::shared_ptr<int> calls,
                                 TQUnitTestCallback callback) {
        float waited = 0;
        // The limit of 2 s is well above the 0.25 s movement and below the manager's
        // MAX_TEST_SECONDS, so a movement that never calls back is failed by the check below, with
        // its own position in the detail.
        while (*calls == 0 && waited < 2.0f) {
            co_await engine::NextFrame{};
            waited += engine::Time::DeltaTime();
        }
        // One frame more: a second call back would come now.
        co_await engine::NextFrame{};
        // Exactly one call is accepted, the mover must stand at the default spline's end, and the
        // path object must still exist.
        const bool ok =
            *calls == 1 && Near((*mover)->GetTransform()->GetLocalPosition(), {4, 0, 0}) && path->Get();
        callback.Check(ok);
    }
};

TQ_UNIT_TEST(SplineChecks, DefaultEnds, UnitTestType::EDIT_MODE, "Splines",
             "A default spline runs from (1,0,0) to (4,0,0)", 1);
TQ_UNIT_TEST(SplineChecks, EvenEvaluation, UnitTestType::EDIT_MODE, "Splines",
             "Even evaluation puts t 0.75 at the end of a long first curve", 2);
TQ_UNIT_TEST(SplineChecks, MirroredHandle, UnitTestType::EDIT_MODE, "Splines",
             "A mirrored anchor mirrors the handle moved", 3);
// Priority 4 puts the test that takes frames after the three that report at once.
TQ_UNIT_TEST(SplineChecks, MovementReachesItsEnd, UnitTestType::EDIT_MODE, "Splines",
             "A movement along a spline ends there and calls back once", 4);

} // namespace TQCore::UnitTest
