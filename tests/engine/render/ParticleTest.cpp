/*
 * Steps particle systems by hand with fixed time steps and checks emission, stopping, start
 * values, curves, movement and drawing order. Most cases start from Quiet, which emits nothing by
 * itself and gives particles that stand still and live for ten seconds, so that what a case
 * switches on can be counted exactly. Emit adds particles without Play, while rates and bursts
 * need a playing system.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QuadBatch.h"

using namespace engine;

namespace {

ParticleSettings Quiet() {
    ParticleSettings s;
    s.rateOverTime = 0;
    s.startLifetime = 10;
    s.startSpeed = 0;
    return s;
}

// Takes whole steps up to the given time. The small margin keeps rounding in the sum from adding a
// step, so one second at the default step is 60 updates.
void Simulate(ParticleSystem& ps, float seconds, float dt = 1.0f / 60.0f) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) {
        ps.Update(dt);
    }
}

} // namespace

TEST(ParticleSystem, RateAndBurstsEmitTheRightCounts) {
    ParticleSettings s = Quiet();
    s.rateOverTime = 30;
    s.duration = 1;
    // Starting at 0.5 s, 7 particles come three times at 0.1 s intervals, which makes the 21
    // expected below.
    s.bursts = {{0.5f, 7, 3, 0.1f}};
    ParticleSystem ps(s);
    ps.Play();
    Simulate(ps, 1.0f);
    EXPECT_NEAR(static_cast<int>(ps.ParticleCount()), 30 + 21, 1);
    Simulate(ps, 1.0f); // the loop repeats the bursts
    // Nothing has died after two seconds of a ten second life, so both rounds are still counted.
    EXPECT_NEAR(static_cast<int>(ps.ParticleCount()), 2 * (30 + 21), 2);

    ParticleSettings capped = Quiet();
    capped.maxParticles = 5;
    ParticleSystem c(capped);
    c.Emit(20);
    // The request for 20 is cut to the limit of 5.
    EXPECT_EQ(c.ParticleCount(), 5u);
}

TEST(ParticleSystem, StopKeepsOrClearsAndPlayDoesNotRestart) {
    ParticleSettings s = Quiet();
    s.rateOverTime = 60;
    s.startLifetime = 0.5f;
    ParticleSystem ps(s);
    ps.Play();
    // A quarter of a second is half a lifetime, so no particle has died yet and the count taken
    // below is of live ones.
    Simulate(ps, 0.25f);
    float t = ps.Time();
    ps.Play(); // already playing: nothing changes
    EXPECT_EQ(ps.Time(), t);
    size_t alive = ps.ParticleCount();
    ASSERT_GT(alive, 0u);
    ps.Stop();
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_TRUE(ps.IsAlive());
    // The oldest are now about 0.35 s old and still within their 0.5 s.
    Simulate(ps, 0.1f);
    EXPECT_LE(ps.ParticleCount(), alive); // no new ones
    EXPECT_GT(ps.ParticleCount(), 0u);    // the living finish their lives
    // By now 0.6 s have passed since the stop, longer than one lifetime.
    Simulate(ps, 0.5f);
    EXPECT_EQ(ps.ParticleCount(), 0u);
    EXPECT_FALSE(ps.IsAlive());

    ps.Play();
    Simulate(ps, 0.2f);
    ps.Stop(ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps.ParticleCount(), 0u);
    EXPECT_FALSE(ps.IsAlive());
}

TEST(ParticleSystem, OneShotEndsAfterItsParticlesDie) {
    ParticleSettings s = Quiet();
    s.looping = false;
    s.duration = 0.5f;
    s.startDelay = 0.25f;
    s.startLifetime = 0.5f;
    // The burst is due at time 0, which is counted from the end of the start delay and not from
    // Play.
    s.bursts = {{0.0f, 4, 1, 0}};
    ParticleSystem ps(s);
    ps.Play();
    Simulate(ps, 0.2f);
    EXPECT_EQ(ps.ParticleCount(), 0u); // still in its start delay
    Simulate(ps, 0.1f);
    EXPECT_EQ(ps.ParticleCount(), 4u);
    // The burst dies 0.5 s after it appears and the cycle lasts just as long, so after 1.5 s the
    // system has stopped by itself without a call to Stop.
    Simulate(ps, 1.5f);
    EXPECT_EQ(ps.ParticleCount(), 0u);
    EXPECT_FALSE(ps.IsPlaying());
}

TEST(ParticleSystem, StartValuesAndLifetimeCurves) {
    ParticleSettings s = Quiet();
    s.startColorA = Color(1, 0, 0.2f, 1);
    s.startColorB = Color(0, 1, 0.2f, 1);
    s.startSize = {0.5f, 1.0f};
    s.sizeOverLifetime = ParticleCurve::Linear(1, 0);
    // Pairs of time and value, with time running from 0 at birth to 1 at death.
    s.alphaOverLifetime = ParticleCurve{{{0, 1}, {0.5f, 0.5f}, {1, 0}}};
    s.startLifetime = 2;
    ParticleSystem ps(s);
    ps.Emit(200);
    for (const Particle& p : ps.Particles()) {
        // A mix of the two colours: red and green always add up to one.
        EXPECT_NEAR(p.color.r + p.color.g, 1.0f, 1e-4f);
        EXPECT_FLOAT_EQ(p.color.b, 0.2f);
        EXPECT_GE(p.startSize, 0.5f);
        EXPECT_LE(p.startSize, 1.0f);
    }
    // One second of a two second life puts the curves at 0.5, where size and alpha are both at
    // half.
    ps.Update(1.0f); // half of every lifetime
    const Particle& p = ps.Particles().front();
    EXPECT_NEAR(ps.CurrentSize(p), p.startSize * 0.5f, 1e-4f);
    EXPECT_NEAR(ps.CurrentColor(p).a, 0.5f, 1e-4f);
}

TEST(ParticleSystem, GravityAndSpaces) {
    ParticleSettings s = Quiet();
    s.gravityModifier = 1;
    s.shape = EmitterShape::Point;
    ParticleSystem world(s);
    world.SetTransform({5, 0, 0}, {});
    world.Emit(1);
    Simulate(world, 1.0f);
    // Sixty steps of 1/60 s add up to one second of fall, whatever the step size.
    EXPECT_NEAR(world.Particles()[0].velocity.y, -9.81f, 0.01f);
    world.SetTransform({-5, 0, 0}, {}); // world-space particles stay behind
    EXPECT_NEAR(world.WorldPosition(world.Particles()[0]).x, 5, 1e-4f);

    s.gravityModifier = 0;
    s.space = SimulationSpace::Local;
    ParticleSystem local(s);
    local.SetTransform({5, 0, 0}, {});
    // Emitted at x = 5 and only then moved to -5: a local-space particle goes along with its
    // emitter, unlike the one above.
    local.Emit(1);
    local.SetTransform({-5, 0, 0}, {});
    EXPECT_NEAR(local.WorldPosition(local.Particles()[0]).x, -5, 1e-4f);
}

TEST(ParticleSystem, ConeSpraysUpwardsWithinItsAngle) {
    ParticleSettings s = Quiet();
    s.startSpeed = 1;
    s.shapeAngle = 30;
    ParticleSystem ps(s);
    ps.SetTransform({}, Quat::Euler(0, 0, 90)); // tipped over: sprays along -X
    ps.Emit(100);
    for (const Particle& p : ps.Particles()) {
        Vec3 axis = Quat::Euler(0, 0, 90) * Vec3{0, 1, 0};
        // The dot product of two unit vectors is the cosine of the angle between them, so staying
        // within 30 degrees means at least 0.866.
        EXPECT_GE(Vec3::Dot(p.velocity.Normalized(), axis), std::cos(30 * DEG2RAD) - 1e-4f);
    }
}

TEST(ParticleSystem, BillboardsAreDrawnBackToFront) {
    ParticleSettings s = Quiet();
    s.shape = EmitterShape::Box;
    s.shapeBox = {10, 0, 10};
    ParticleSystem ps(s);
    ps.Emit(30);
    Camera cam;
    cam.position = {0, 10, -10};
    cam.rotation = Quat::LookRotation(Vec3{0, -1, 1});
    QuadBatch world;
    DrawList meshes;
    // Redraws the batch and checks that depth never grows from one quad to the next. The ASSERT
    // leaves only this lambda, not the whole test.
    auto expectBackToFront = [&](const char* when) {
        world.Clear();
        ps.AppendTo(world, meshes, cam);
        ASSERT_EQ(world.QuadCount(), 30u) << when;
        float last = 1e30f;
        for (size_t q = 0; q < world.QuadCount(); ++q) {
            // Each quad has four vertices in a row; corners 0 and 2 lie opposite each other, so
            // their midpoint is the particle's centre.
            const QuadVertex* v = &world.Vertices()[q * 4];
            Vec3 centre = (v[0].position + v[2].position) * 0.5f;
            // Depth is measured along the view direction and not as distance from the camera.
            float d = Vec3::Dot(centre - cam.position, cam.Forward());
            EXPECT_LE(d, last + 1e-4f) << when;
            last = d;
        }
    };
    expectBackToFront("first frame");
    EXPECT_EQ(meshes.Size(), 0u);
    expectBackToFront("nothing moved: the kept order");
    // The camera goes round to the other side: the kept order is now front to back and must be redone.
    cam.position = {0, 10, 10};
    cam.rotation = Quat::LookRotation(Vec3{0, -1, -1});
    expectBackToFront("camera turned round");
    ps.Emit(5);
    world.Clear();
    ps.AppendTo(world, meshes, cam);
    EXPECT_EQ(world.QuadCount(), 35u) << "new particles join the order";
    ps.Settings().renderMode = ParticleRenderMode::Mesh;
    // The mesh list is still empty before this call, as billboards went into the quad batch, so
    // the 35 entries are the particles themselves.
    ps.AppendTo(world, meshes, cam);
    EXPECT_EQ(meshes.Size(), 35u);
    EXPECT_NE(meshes.Items()[0].properties.Find(ColorProperty()), nullptr);
}
