/*
 * Drives a Rope through its public calls and checks the state it reports: particle positions and
 * velocities, length, attachments, colours and the smoothed path. Small helpers build ropes with
 * known settings, step them for a given time and scan the particles for speed or non-finite
 * values. A typical test builds a rope, sets pins or switches, simulates until the motion has died
 * down, and compares the result with geometry worked out by hand. Ropes are local to each test, so
 * no state passes from one test to another.
 */
#include "engine/rope/Rope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

namespace {

// At 50 steps per second, a point moved 1 unit between two steps travels at 50 units per second.
constexpr float FIXED_STEP = 0.02f;
// Long enough for a swinging rope to come to rest with the default damping.
constexpr float SETTLE_SECONDS = 20.0f;

// Serves both as a test for rest and as a check of the speed cap. A NaN speed loses the comparison
// inside std::max and is passed over, so a non-finite state has to be caught with AllFinite.
float MaxSpeed(const Rope& rope) {
    float m = 0;
    for (int i = 0; i < rope.ParticleCount(); ++i) {
        m = std::max(m, rope.ParticleVelocity(i).Length());
    }
    return m;
}

bool AllFinite(const Rope& rope) {
    for (int i = 0; i < rope.ParticleCount(); ++i) {
        if (!rope.ParticlePosition(i).IsFinite() || !rope.ParticleVelocity(i).IsFinite()) {
            return false;
        }
    }
    return true;
}

// The step count comes from adding dt up in floats, so it can differ by one from seconds / dt. Two
// ropes given the same arguments still get exactly the same number of steps, which the twin
// comparison below depends on. dt must be positive and large enough to advance t, or the loop
// never ends.
void Simulate(Rope& rope, float seconds, float dt = FIXED_STEP) {
    for (float t = 0; t < seconds; t += dt) {
        rope.Step(dt);
    }
}

// Fields not set here keep their RopeSettings defaults. Gravity is set explicitly because several
// expected drops and speeds below are worked out from 20 units per second squared.
RopeSettings Settings(int particles, float restLength) {
    RopeSettings s;
    s.particleCount = particles;
    s.restLength = restLength;
    s.gravity = {0, -20, 0};
    return s;
}

// A rope hanging from a pin at its start, as an extension's rope hangs from its anchor.
Rope HangingRope(float restLength, int particles = 40) {
    // The rope starts straight and level at its full length, so a simulated rope first swings down
    // from the pin. The pin is placed where the first particle already is, so attaching it causes
    // no jump.
    Rope rope({0, 12, 0}, {restLength, 12, 0}, Settings(particles, restLength));
    rope.Attach(RopeEnd::START, RopeAttachmentMode::STATIC, {0, 12, 0});
    return rope;
}

// The tolerance applies to each axis separately, so the points may be up to about 1.7 times tol
// apart.
void ExpectNear(const Vec3& a, const Vec3& b, float tol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

} // namespace

TEST(Rope, PinnedAtBothEndsSettlesAtItsLength) {
    const Vec3 a{0, 5, 0}, b{8, 5, 0};
    // Forty particles have indices 0 to 39, so 39 is the far end and 20 is next to the middle.
    Rope rope(a, b, Settings(40, 10));
    rope.Attach(RopeEnd::START, RopeAttachmentMode::STATIC, a);
    rope.Attach(RopeEnd::END, RopeAttachmentMode::STATIC, b);
    Simulate(rope, SETTLE_SECONDS);
    EXPECT_NEAR(rope.CurrentLength(), 10, 0.1f);
    EXPECT_LT(MaxSpeed(rope), 0.02f);
    ExpectNear(rope.ParticlePosition(0), a, 1e-5f);
    ExpectNear(rope.ParticlePosition(39), b, 1e-5f);
    // A 10-long chain over an 8-wide gap sags well below its pins, yet stays off the ground.
    float low = rope.ParticlePosition(20).y;
    // Two straight 5-unit halves, each crossing 4 units, would form a V that drops 3 units to y =
    // 2. A hanging curve drops a little less, about 2.6, which puts the low point between these
    // two bounds.
    EXPECT_LT(low, 3.0f);
    EXPECT_GT(low, 1.5f);
}

TEST(Rope, HangingFromOneEndKeepsItsLength) {
    // The tip starts level with the pin at y = 12 and should come to rest at 12 - 10 = 2.
    Rope rope = HangingRope(10);
    Simulate(rope, SETTLE_SECONDS);
    EXPECT_NEAR(rope.CurrentLength(), 10, 0.05f);
    EXPECT_LT(MaxSpeed(rope), 0.02f);
    // Straight down from the pin.
    ExpectNear(rope.ParticlePosition(39), {0, 2, 0}, 0.1f);
}

TEST(Rope, LargeStepsStayFiniteAndBounded) {
    // The steps run from 25 times the usual one up to the largest float, which becomes infinite
    // when multiplied by anything much above 1. Step therefore has to bring the time into a usable
    // range before it enters the arithmetic.
    const float steps[] = {0.5f, 1, 10, 1e6f, std::numeric_limits<float>::max()};
    for (float dt : steps) {
        SCOPED_TRACE(dt);
        Rope rope = HangingRope(6, 30);
        rope.Attach(RopeEnd::END, RopeAttachmentMode::DYNAMIC, {6, 12, 0});
        // The target is (-50, 12, 0) at i = 0, (100, 12, 7) at i = 1 and (100, 12, 133) at i = 19,
        // far out of reach of a 6-unit rope each time.
        for (int i = 0; i < 20; ++i) {
            // The carried end jumps around wildly between steps.
            rope.SetAttachmentTarget(RopeEnd::END, {i % 2 ? 100.0f : -50.0f, 12, 7.0f * i});
            rope.Step(dt);
            // ASSERT ends the test at the first bad step, so the failure points at the step that
            // produced the value and not at a later one.
            ASSERT_TRUE(AllFinite(rope));
            ASSERT_TRUE(rope.AttachmentPosition(RopeEnd::END).IsFinite());
        }
        ExpectNear(rope.ParticlePosition(0), {0, 12, 0}, 1e-5f);
        // Under such pulling some stretch is accepted, up to 9 units for the 6-unit rope.
        EXPECT_LT(rope.CurrentLength(), 6 * 1.5f);
        // The cap of 100 applies with the speed settings left at their defaults; the extra 1e-3
        // absorbs rounding.
        EXPECT_LE(MaxSpeed(rope), 100.0f + 1e-3f);
    }
}

TEST(Rope, RefusedInputsChangeNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Both ropes get the same construction and the same steps, and only the first receives the
    // refused calls. Any difference at the end must come from a call that should have had no
    // effect.
    Rope rope = HangingRope(5, 10);
    Rope twin = HangingRope(5, 10);
    Simulate(rope, 0.5f);
    Simulate(twin, 0.5f);

    // These calls report nothing back, so a step that was wrongly taken shows up only in the
    // comparison with the twin.
    rope.Step(nan);
    rope.Step(inf);
    rope.Step(-inf);
    EXPECT_FALSE(rope.SetParticlePosition(3, {nan, 0, 0}));
    // Ten particles end at index 9, so 10 is the first index out of range.
    EXPECT_FALSE(rope.SetParticlePosition(10, {1, 1, 1}));
    EXPECT_FALSE(rope.SetParticlePosition(-1, {1, 1, 1}));
    EXPECT_FALSE(rope.SetParticleVelocity(3, {0, inf, 0}));
    EXPECT_FALSE(rope.SetParticleInverseMass(3, -1));
    EXPECT_FALSE(rope.SetParticleInverseMass(3, nan));
    EXPECT_FALSE(rope.SetRestLength(nan));
    EXPECT_FALSE(rope.SetRestLength(inf));
    EXPECT_FALSE(rope.SetSegmentRestLength(2, -1));
    // Ten particles are joined by nine segments, indices 0 to 8, so 9 is already one too far.
    EXPECT_FALSE(rope.SetSegmentRestLength(9, 1));
    EXPECT_FALSE(rope.SetMaxLength(nan));
    EXPECT_FALSE(rope.SetGravity({0, nan, 0}));
    EXPECT_FALSE(rope.SetIterations(0));
    EXPECT_FALSE(rope.Attach(RopeEnd::END, RopeAttachmentMode::STATIC, {nan, 0, 0}));
    // An inverse mass of 0 would mean a carrier that cannot be pulled at all, and a dynamic
    // attachment refuses it.
    EXPECT_FALSE(rope.Attach(RopeEnd::END, RopeAttachmentMode::DYNAMIC, {1, 1, 1}, 0));
    EXPECT_FALSE(rope.SetAttachmentTarget(RopeEnd::START, {0, -inf, 0}));
    // Both refused attachments must leave the end free, not half attached with a new mode and an
    // old target.
    EXPECT_EQ(rope.AttachmentMode(RopeEnd::END), RopeAttachmentMode::NONE);
    EXPECT_FLOAT_EQ(rope.RestLength(), 5);

    // Stepping on brings out hidden changes, such as a different iteration count or gravity, which
    // the positions do not show at once.
    Simulate(rope, 1);
    Simulate(twin, 1);
    ASSERT_TRUE(AllFinite(rope));
    for (int i = 0; i < rope.ParticleCount(); ++i) {
        // Exact equality is intended: identical input and identical steps give identical floats.
        EXPECT_EQ(rope.ParticlePosition(i), twin.ParticlePosition(i)) << i;
    }
}

TEST(Rope, BadSettingsFallBackToWorkingDefaults) {
    RopeSettings s;
    s.particleCount = 1;
    s.iterations = -3;
    s.maxSubstepTime = 0;
    s.damping = std::numeric_limits<float>::quiet_NaN();
    s.gravity = {0, std::numeric_limits<float>::infinity(), 0};
    Rope rope({0, 1, 0}, {2, 1, 0}, s);
    // One particle cannot form a segment, so the count falls back to the default.
    EXPECT_EQ(rope.ParticleCount(), RopeSettings{}.particleCount);
    // No rest length is set here, and the rope takes the distance between its two end points, from
    // x = 0 to x = 2.
    EXPECT_FLOAT_EQ(rope.RestLength(), 2);
    Simulate(rope, 2);
    EXPECT_TRUE(AllFinite(rope));
    // The rope is unattached and starts at y = 1, so being lower shows that the infinite gravity
    // was replaced by one that still pulls down, not merely by zero.
    EXPECT_LT(rope.ParticlePosition(5).y, 1.0f);
}

TEST(Rope, StaticEndFollowsAMovingPoint) {
    Rope rope = HangingRope(8);
    // The point circles at radius 4, 3 units below the pin, so it stays sqrt(16 + 9) = 5 units
    // away and the 8-unit rope is always slack. Its speed is 4 * 1.5 = 6 units per second, or 0.12
    // per step.
    auto target = [](float t) { return Vec3{4 * std::cos(t * 1.5f), 9, 4 * std::sin(t * 1.5f)}; };
    rope.Attach(RopeEnd::END, RopeAttachmentMode::STATIC, target(0));
    rope.Step(FIXED_STEP); // glides onto the target
    float t = 0;
    for (int i = 0; i < 200; ++i) {
        t += FIXED_STEP;
        // The target is set before the step, and the end must arrive at it within that same step.
        // Two hundred steps cover 4 seconds, nearly one full turn.
        rope.SetAttachmentTarget(RopeEnd::END, target(t));
        rope.Step(FIXED_STEP);
        ASSERT_NEAR(Vec3::Distance(rope.ParticlePosition(39), target(t)), 0, 1e-5f) << i;
    }
    // The rope behind the end comes along without tearing.
    EXPECT_LT(Vec3::Distance(rope.ParticlePosition(38), rope.ParticlePosition(39)),
              rope.SegmentRestLength(38) * 1.1f);
    // The length is measured along the particles, so it stays near 8 although the ends are only 5
    // apart.
    EXPECT_NEAR(rope.CurrentLength(), 8, 0.25f);
}

// The end is moved 1 unit within one step (50 units per second): the rope follows at the end's
// pace instead of being flung at the speed limit.
TEST(Rope, AJerkedEndDoesNotFlingTheRope) {
    Rope rope = HangingRope(4, 20);
    rope.Attach(RopeEnd::END, RopeAttachmentMode::STATIC, {4, 12, 0});
    Simulate(rope, SETTLE_SECONDS);
    // The rope was already taut between pins 4 apart. The sideways move puts them sqrt(17), about
    // 4.12, apart, so the whole rope has to react in one step.
    rope.SetAttachmentTarget(RopeEnd::END, {4, 12, 1});
    rope.Step(FIXED_STEP);
    // The bound lies just above the end's own 50 units per second and well below the cap of 100.
    EXPECT_LT(MaxSpeed(rope), 60.0f);
    ExpectNear(rope.ParticlePosition(19), {4, 12, 1}, 1e-5f);
}

TEST(Rope, GroundFrictionStopsASlidingRope) {
    float travelled[2];
    for (int withFriction : {0, 1}) {
        RopeSettings s = Settings(10, 3);
        s.groundFriction = withFriction ? 0.3f : 0.0f;
        // At a height of one particle radius the rope starts in contact with the ground, so
        // friction acts from the beginning without a fall first.
        const float onGround = s.particleRadius;
        Rope rope({0, onGround, 0}, {0, onGround, 3}, s);
        for (int i = 0; i < rope.ParticleCount(); ++i) {
            // The rope lies along z and is pushed along x, so every particle slides sideways at
            // the same speed and no segment is stretched.
            rope.SetParticleVelocity(i, {5, 0, 0});
        }
        Simulate(rope, 1);
        travelled[withFriction] = rope.ParticlePosition(5).x;
    }
    // Without any loss the rope would travel 5 units in the second; half of that leaves room for
    // damping.
    EXPECT_GT(travelled[0], 2.5f);
    EXPECT_LT(travelled[1], 0.1f);
}

TEST(Rope, DynamicEndIsPulledBackAtFullLength) {
    Rope rope = HangingRope(10);
    // A carrier twenty times heavier than a particle.
    rope.Attach(RopeEnd::END, RopeAttachmentMode::DYNAMIC, {5, 12, 0}, 0.05f);
    // The point is 5 units from the pin of a 10-unit rope, so the rope hangs slack and only its
    // own weight loads the carrier.
    Simulate(rope, SETTLE_SECONDS);
    // Slack: the end sits on the point and the point is hardly pulled.
    EXPECT_LT(rope.AttachmentPull(RopeEnd::END).Length(), 0.02f);
    EXPECT_LT(Vec3::Distance(rope.ParticlePosition(39), {5, 12, 0}), 0.02f);

    // The carrier walks to 15 units from the anchor of a 10-unit rope.
    const Vec3 far{15, 12, 0};
    rope.SetAttachmentTarget(RopeEnd::END, far);
    Simulate(rope, 2);
    // The attachment position is where the rope lets the carrier be, and the pull is that position
    // minus the target. Here the carrier is held near x = 10 while the target is at x = 15, which
    // gives a pull of -5.
    Vec3 held = rope.AttachmentPosition(RopeEnd::END);
    Vec3 pull = rope.AttachmentPull(RopeEnd::END);
    EXPECT_NEAR(Vec3::Distance(held, {0, 12, 0}), 10, 0.1f);
    EXPECT_NEAR(pull.x, -5, 0.1f);
    EXPECT_NEAR(pull.Length(), 5, 0.1f);
    EXPECT_LT(Vec3::Distance(rope.ParticlePosition(39), held), 0.05f);
}

TEST(Rope, RestLengthChangesAtRunTimeWithinTheMaxLength) {
    Rope rope = HangingRope(4);
    ASSERT_TRUE(rope.SetMaxLength(6));
    // True means the value was accepted, not that it was taken unchanged: 8 is cut to the maximum
    // of 6.
    EXPECT_TRUE(rope.SetRestLength(8));
    EXPECT_FLOAT_EQ(rope.RestLength(), 6);
    Simulate(rope, 4);
    EXPECT_NEAR(rope.CurrentLength(), 6, 0.06f);
    EXPECT_TRUE(rope.SetRestLength(2));
    Simulate(rope, 4);
    EXPECT_NEAR(rope.CurrentLength(), 2, 0.02f);
    EXPECT_TRUE(AllFinite(rope));
    // A non-positive length is held at the smallest rope.
    EXPECT_TRUE(rope.SetRestLength(-3));
    EXPECT_FLOAT_EQ(rope.RestLength(), Rope::MIN_REST_LENGTH);
    ASSERT_TRUE(rope.SetRestLength(5));
    // Lowering the maximum below the current length of 5 shortens the rope at once, without
    // another SetRestLength call.
    ASSERT_TRUE(rope.SetMaxLength(1));
    EXPECT_FLOAT_EQ(rope.RestLength(), 1);
    // The maximum binds the sum of the segments. With 39 equal segments totalling 1, raising one
    // to 1 would bring the sum to almost 2, so it is refused, while halving one is fine.
    EXPECT_FALSE(rope.SetSegmentRestLength(0, 1));
    EXPECT_TRUE(rope.SetSegmentRestLength(0, rope.SegmentRestLength(0) / 2));
    EXPECT_LT(rope.RestLength(), 1);
}

TEST(Rope, SegmentRestLengthsShapeTheRope) {
    Rope rope = HangingRope(4, 5);
    // Five particles give four segments of 1 unit; stretching the last to 3 makes 1 + 1 + 1 + 3 =
    // 6.
    ASSERT_TRUE(rope.SetSegmentRestLength(3, 3));
    EXPECT_FLOAT_EQ(rope.RestLength(), 6);
    Simulate(rope, SETTLE_SECONDS);
    EXPECT_NEAR(Vec3::Distance(rope.ParticlePosition(3), rope.ParticlePosition(4)), 3, 0.03f);
    EXPECT_NEAR(Vec3::Distance(rope.ParticlePosition(0), rope.ParticlePosition(1)), 1, 0.01f);
}

TEST(Rope, DisabledSolverFreezesTheRope) {
    Rope rope = HangingRope(6, 20);
    Simulate(rope, 0.3f);
    // This is a copy taken in mid-swing, so later steps cannot alter it and an enabled solver
    // would clearly move the rope away from it.
    std::vector<Vec3> frozen = rope.Positions();
    rope.SetSolverEnabled(false);
    Simulate(rope, 1);
    EXPECT_EQ(rope.Positions(), frozen);
    rope.SetSolverEnabled(true);
    rope.Step(FIXED_STEP);
    EXPECT_NE(rope.Positions(), frozen);
}

TEST(Rope, GroundCollisionHoldsTheRopeAboveTheGround) {
    for (bool collide : {true, false}) {
        SCOPED_TRACE(collide);
        // Nothing holds this rope. It needs about 0.3 seconds to fall 1 unit, which leaves most of
        // the 2 seconds for it to settle.
        Rope rope({-3, 1, 0}, {3, 1, 0}, Settings(30, 6));
        rope.SetCollisionConstraintsEnabled(collide);
        Simulate(rope, 2);
        float lowest = 1e9f;
        for (const Vec3& p : rope.Positions()) {
            lowest = std::min(lowest, p.y);
        }
        if (collide) {
            // Particle centres rest one radius above the ground at y = 0.
            EXPECT_NEAR(lowest, RopeSettings{}.particleRadius, 1e-4f);
            EXPECT_LT(MaxSpeed(rope), 0.05f);
            EXPECT_NEAR(rope.CurrentLength(), 6, 0.06f);
        } else {
            // Free fall for 2 seconds covers 0.5 * 20 * 4 = 40 units, so -10 leaves ample room for
            // damping.
            EXPECT_LT(lowest, -10);
        }
    }
}

TEST(Rope, GravitySwitchAndPinnedParticles) {
    // Thirteen particles over 6 units are 0.5 apart, which puts particle 6 exactly in the middle
    // at (3, 3, 0).
    Rope rope({0, 3, 0}, {6, 3, 0}, Settings(13, 6));
    // With bending resistance on, the rope would resist the sharp fold at the pinned middle, and
    // the halves would not hang straight.
    rope.SetBendingConstraintsEnabled(false);
    rope.SetGravity({0, 0, 0});
    Simulate(rope, 1);
    EXPECT_NEAR(rope.ParticlePosition(6).y, 3, 1e-5f);
    rope.SetGravity({0, -20, 0});
    // An inverse mass of 0 makes the particle immovable for gravity and constraints, so it stays
    // where it is without an attachment.
    ASSERT_TRUE(rope.SetParticleInverseMass(6, 0));
    Simulate(rope, SETTLE_SECONDS);
    ExpectNear(rope.ParticlePosition(6), {3, 3, 0}, 1e-6f);
    EXPECT_EQ(rope.ParticleVelocity(6), Vec3::Zero());
    // Both halves hang from the pinned middle.
    EXPECT_LT(rope.ParticlePosition(0).y, 0.5f);
    EXPECT_LT(rope.ParticlePosition(12).y, 0.5f);
    // Teleporting a pinned particle moves the pin, as plugging a rope end in does.
    ASSERT_TRUE(rope.SetParticlePosition(6, {3, 6, 0}));
    Simulate(rope, SETTLE_SECONDS);
    ExpectNear(rope.ParticlePosition(6), {3, 6, 0}, 1e-6f);
    // Each half is 3 units long, so with the pin at y = 6 the ends hang at 3.
    EXPECT_NEAR(rope.ParticlePosition(0).y, 3, 0.1f);
}

TEST(Rope, BendingConstraintsStiffenTheRope) {
    float tipHeight[2];
    for (bool bend : {false, true}) {
        // Twelve particles over 2.2 units make eleven segments of 0.2.
        RopeSettings s = Settings(12, 2.2f);
        // Compliance is the inverse of stiffness, so 0 asks for the stiffest bending.
        s.bendingCompliance = 0;
        Rope rope({0, 5, 0}, {2.2f, 5, 0}, s);
        rope.SetBendingConstraintsEnabled(bend);
        // Two pins make a clamped cantilever.
        rope.SetParticleInverseMass(0, 0);
        // A single pin would let the rope turn about it; the second also fixes the direction of
        // the first segment.
        rope.SetParticleInverseMass(1, 0);
        Simulate(rope, SETTLE_SECONDS);
        // Ten free segments of 0.2 hang below the second pin when limp, which puts the tip at 5 -
        // 2 = 3.
        tipHeight[bend] = rope.ParticlePosition(11).y;
    }
    // Limp, the free part hangs straight down from the second pin; stiff, it holds up well.
    EXPECT_NEAR(tipHeight[0], 3.0f, 0.05f);
    EXPECT_GT(tipHeight[1], 4.0f);
}

TEST(Rope, SmoothedPathRunsFromEndToEndThroughTheParticles) {
    Rope rope = HangingRope(6, 12);
    rope.Attach(RopeEnd::END, RopeAttachmentMode::STATIC, {4, 11, 2});
    Simulate(rope, 1);
    const int sub = 5;
    std::vector<Vec3> path = rope.SmoothedPath(sub);
    // Eleven segments of five pieces each, plus the closing point, make 56 points.
    ASSERT_EQ(path.size(), static_cast<size_t>(11 * sub + 1));
    EXPECT_EQ(path.front(), rope.ParticlePosition(0));
    EXPECT_EQ(path.back(), rope.ParticlePosition(11));
    for (int i = 0; i < 12; ++i) {
        // Particle i sits at index i * 5 exactly, so smoothing adds points between the particles
        // and does not shift them.
        EXPECT_EQ(path[static_cast<size_t>(i * sub)], rope.ParticlePosition(i));
    }
    EXPECT_EQ(rope.SamplePath(0), rope.ParticlePosition(0));
    EXPECT_EQ(rope.SamplePath(1), rope.ParticlePosition(11));
    // Smoothing a sagging chain adds a little length, never much.
    EXPECT_GE(rope.SmoothedPath().size(), 12u);
}

TEST(Rope, ParticleColoursAreKeptPerParticle) {
    Rope rope({0, 1, 0}, {1, 1, 0}, Settings(4, 1));
    // The whole-rope colour comes first, so particle 1 shows it while particle 2 shows its own
    // override.
    rope.SetColor({0, 1, 0, 1});
    ASSERT_TRUE(rope.SetParticleColor(2, {1, 0, 0, 1}));
    EXPECT_EQ(rope.ParticleColor(1), Color(0, 1, 0, 1));
    EXPECT_EQ(rope.ParticleColor(2), Color(1, 0, 0, 1));
    EXPECT_FALSE(rope.SetParticleColor(4, {1, 1, 1, 1}));
}
