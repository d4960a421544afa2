// Baking the navigation mesh of a stage-sized site (40 x 60) with its machines and props.
#include "engine/nav/NavMesh.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace engine;

namespace {

// The fixed seed gives the same layout on each call. All draws share one generator, so adding or
// reordering one changes every box and circle after it.
NavBakeInput Stage() {
    NavBakeInput in;
    in.ground.push_back({{0, -0.5f, 0}, {40, 1, 60}});
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> x(-17, 17);
    std::uniform_real_distribution<float> z(-27, 27);
    std::uniform_real_distribution<float> size(1.5f, 5.0f);
    std::uniform_real_distribution<float> yaw(-0.8f, 0.8f);
    for (int i = 0; i < 25; ++i) {
        in.obstacleBoxes.push_back({{x(rng), 1, z(rng)}, {size(rng), 2, size(rng)}, yaw(rng)});
    }
    for (int i = 0; i < 10; ++i) {
        // Scales the 1.5 to 5.0 range down to 0.6 to 2.0.
        in.obstacleCircles.push_back({{x(rng), 1, z(rng)}, size(rng) * 0.4f, 2});
    }
    return in;
}

void BM_NavBakeStage(benchmark::State& state) {
    // The input is built once, outside the timing; the same mesh object is baked over and over,
    // and the polygon count comes from its last bake.
    NavBakeInput in = Stage();
    NavMesh mesh;
    for (auto _ : state) {
        if (!mesh.Bake(in)) {
            state.SkipWithError("bake failed");
            break;
        }
    }
    state.counters["polygons"] = mesh.PolygonCount();
}
BENCHMARK(BM_NavBakeStage)->Unit(benchmark::kMillisecond);

} // namespace
