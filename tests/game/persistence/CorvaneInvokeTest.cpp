// The facade's delayed and repeated calls, on game time through the shared routine runner.
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/persistence/Corvane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class CorvaneInvokeTest : public ::testing::Test {
protected:
    // Steps the world in frames of 1/60 s, so 1.4 s is 84 frames and a further 0.2 s is 12 more.
    void RunFor(double seconds) {
        const int frames = static_cast<int>(std::lround(seconds * 60));
        for (int i = 0; i < frames; ++i) {
            m_world.Frame(1.0 / 60);
        }
    }
    Corvane::Action Record() {
        return [this] { m_runs.push_back(std::lround(engine::Time::TimeAsDouble())); };
    }
    bool Running(engine::RoutineHandle h) { return m_world.GetScheduler().IsRunning(h); }

    engine::World m_world;
    std::vector<long> m_runs; // whole seconds of game time at which the action ran
};

TEST_F(CorvaneInvokeTest, InvokeRunsOnceAfterItsDelay) {
    const engine::RoutineHandle h = Corvane::Invoke(Record(), 1.5f);
    RunFor(1.4);
    EXPECT_TRUE(m_runs.empty());
    RunFor(0.2);
    // The run falls near 1.5 s, between the checks at 1.4 s and 1.6 s, and lround records it as 2.
    EXPECT_EQ(m_runs, std::vector<long>{2});
    RunFor(3);
    EXPECT_EQ(m_runs.size(), 1u);
    EXPECT_FALSE(Running(h));
}

TEST_F(CorvaneInvokeTest, InvokeRepeatingRunsItsCountThenEndsAfterTheLastWait) {
    const engine::RoutineHandle h = Corvane::InvokeRepeating(Record(), 1, 2, 3);
    RunFor(6.9);
    // After a 1 s delay the runs come 2 s apart: 1, 3 and 5. The third run has its wait too, so
    // the routine ends near 7 s, between the checks at 6.9 s and 7.1 s.
    EXPECT_EQ(m_runs, (std::vector<long>{1, 3, 5}));
    EXPECT_TRUE(Running(h)) << "the last wait is still going";
    RunFor(0.2);
    EXPECT_FALSE(Running(h));

    m_runs.clear();
    const engine::RoutineHandle forever = Corvane::InvokeRepeating(Record(), 0, 1, 0);
    RunFor(10);
    // With no delay and 1 s between runs, ten seconds hold at least ten; one more may land on the
    // last frame.
    EXPECT_GE(m_runs.size(), 10u) << "0 repeats without end";
    EXPECT_TRUE(Running(forever));
}

} // namespace
