// The framework's own marked checks: a test that takes frames to report, run by the showcase's page.
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "game/devtools/testing/TQUnitTestRegistry.h"
#include "game/util/tweens/RoutineRunner.h"

namespace TQCore::UnitTest {

class FrameworkChecks {
public:
    static constexpr int FRAMES = 3;

    // Without a runner nothing could report later, so the test fails at once instead of waiting
    // for the time limit.
    static void ReportsFramesLater(TQUnitTestCallback& callback) {
        RoutineRunner* runner = RoutineRunner::Instance();
        if (!runner) {
            callback.Failed();
            return;
        }
        runner->Run(WaitFrames(engine::Time::FrameCount(), callback));
    }

private:
    // The callback is taken by value so that the suspended routine holds its own copy, not a
    // reference into the call that started it.
    static engine::Routine WaitFrames(std::int64_t startFrame, TQUnitTestCallback callback) {
        for (int i = 0; i < FRAMES; ++i) {
            co_await engine::NextFrame{};
        }
        // Started on frame 100, the check must run on frame 103; a skipped or an extra frame fails
        // it.
        callback.Check(engine::Time::FrameCount() - startFrame == FRAMES);
    }
};

TQ_UNIT_TEST(FrameworkChecks, ReportsFramesLater, UnitTestType::EDIT_MODE, "Framework",
             "A test may report frames after it was started", 1);

} // namespace TQCore::UnitTest
