// Cost of stepping ropes at the fixed step: a site's worth of ropes, and one rope by resolution.
#include "engine/rope/Rope.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

using namespace engine;

namespace {

constexpr float FIXED_STEP = 0.02f;

Rope MakeCarriedRope(int particles, float x) {
    RopeSettings s;
    s.particleCount = particles;
    s.restLength = 12;
    s.gravity = {0, -20, 0};
    Rope rope({x, 1, 0}, {x, 1, 8}, s);
    rope.Attach(RopeEnd::START, RopeAttachmentMode::STATIC, {x, 1, 0});
    rope.Attach(RopeEnd::END, RopeAttachmentMode::DYNAMIC, {x, 1, 8}, 0.05f);
    return rope;
}

// The carried end walks in a circle, so the rope never comes to rest.
Vec3 Carrier(float x, float t) {
    return {x + 6 * std::cos(t), 1.2f, 6 * std::sin(t)};
}

void BM_TenRopesOf40Particles(benchmark::State& state) {
    std::vector<Rope> ropes;
    for (int i = 0; i < 10; ++i) {
        ropes.push_back(MakeCarriedRope(40, 3.0f * i));
    }
    float t = 0;
    for (auto _ : state) {
        t += FIXED_STEP;
        for (size_t i = 0; i < ropes.size(); ++i) {
            ropes[i].SetAttachmentTarget(RopeEnd::END, Carrier(3.0f * i, t));
            ropes[i].Step(FIXED_STEP);
        }
        benchmark::DoNotOptimize(ropes.back().ParticlePosition(20));
    }
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_TenRopesOf40Particles)->Unit(benchmark::kMicrosecond);

void BM_OneRopeByParticles(benchmark::State& state) {
    Rope rope = MakeCarriedRope(static_cast<int>(state.range(0)), 0);
    float t = 0;
    for (auto _ : state) {
        t += FIXED_STEP;
        rope.SetAttachmentTarget(RopeEnd::END, Carrier(0, t));
        rope.Step(FIXED_STEP);
        benchmark::DoNotOptimize(rope.ParticlePosition(1));
    }
}
BENCHMARK(BM_OneRopeByParticles)->Arg(10)->Arg(40)->Arg(160)->Unit(benchmark::kMicrosecond);

// A hitch: the step is clamped, so a long frame costs what the longest simulated step costs.
void BM_OneRopeLongFrame(benchmark::State& state) {
    Rope rope = MakeCarriedRope(40, 0);
    float t = 0;
    for (auto _ : state) {
        t += 1.0f;
        rope.SetAttachmentTarget(RopeEnd::END, Carrier(0, t));
        rope.Step(1.0f);
        benchmark::DoNotOptimize(rope.ParticlePosition(1));
    }
}
BENCHMARK(BM_OneRopeLongFrame)->Unit(benchmark::kMicrosecond);

void BM_SmoothedPath(benchmark::State& state) {
    Rope rope = MakeCarriedRope(40, 0);
    for (int i = 0; i < 50; ++i) {
        rope.Step(FIXED_STEP);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(rope.SmoothedPath(4));
    }
}
BENCHMARK(BM_SmoothedPath)->Unit(benchmark::kMicrosecond);

} // namespace
