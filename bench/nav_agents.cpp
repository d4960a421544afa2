// Fifty agents walking a stage at once: one crowd update per frame, new targets on arrival.
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

using namespace engine;

namespace {

constexpr int AGENTS = 50;
constexpr float FRAME = 1.0f / 60.0f;

// A 40 by 60 ground slab centred on the origin with its top at y = 0.
NavBakeInput Stage() {
    NavBakeInput in;
    in.ground.push_back({{0, -0.5f, 0}, {40, 1, 60}});
    // A wall from x = -15 to 15 across the middle leaves a gap of 5 at each side, so agents
    // crossing over must walk round it.
    in.obstacleBoxes.push_back({{0, 1, 0}, {30, 2, 1}});
    for (int i = 0; i < 6; ++i) {
        // Runs from -24 to 21 in steps of 9; the right-hand column is shifted by 4, so the two are
        // staggered.
        float z = -24.0f + 9.0f * static_cast<float>(i);
        in.obstacleBoxes.push_back({{-9, 1, z}, {4, 2, 3}});
        in.obstacleBoxes.push_back({{9, 1, z + 4}, {4, 2, 3}});
    }
    return in;
}

// Member order matters: agents refer to the crowd and the crowd points to the mesh, so each is
// destroyed before what it uses. The fixed seed repeats the same draws in every run.
struct Yard {
    NavMesh mesh;
    NavCrowd crowd;
    std::vector<std::unique_ptr<NavAgent>> agents;
    std::mt19937 rng{11};
    // Both ranges stay 2 inside the edges of the ground, at 20 and 30.
    std::uniform_real_distribution<float> x{-18, 18};
    std::uniform_real_distribution<float> z{-28, 28};

    Yard() {
        mesh.Bake(Stage());
        crowd.SetNavMesh(&mesh);
        for (int i = 0; i < AGENTS; ++i) {
            NavAgentParams p;
            p.stoppingDistance = 0.3f;
            agents.push_back(std::make_unique<NavAgent>(crowd, Vec3{x(rng), 0, z(rng)}, p));
        }
    }
    Vec3 Somewhere() { return {x(rng), 0, z(rng)}; }
};

void BM_NavAgentsFrame(benchmark::State& state) {
    Yard yard;
    for (auto& a : yard.agents) {
        a->SetDestination(yard.Somewhere());
    }
    // Two seconds of walking before timing starts, so the agents are spread along their paths.
    for (int i = 0; i < 120; ++i) {
        yard.crowd.Update(FRAME);
    }
    int arrivals = 0;
    for (auto _ : state) {
        for (auto& a : yard.agents) {
            // The pending test comes first so that an agent still waiting for its path is not
            // taken for one that has arrived.
            if (!a->PathPending() && a->RemainingDistance() <= a->StoppingDistance()) {
                a->SetDestination(yard.Somewhere());
                ++arrivals;
            }
        }
        yard.crowd.Update(FRAME);
    }
    state.counters["arrivals"] = arrivals;
}
BENCHMARK(BM_NavAgentsFrame)->Unit(benchmark::kMicrosecond);

// All fifty ask for a path in the same frame.
void BM_NavAgentsRepathAll(benchmark::State& state) {
    // Every agent gets a new target in each iteration whether it has arrived or not, and drawing
    // the targets is part of the timed work.
    Yard yard;
    for (auto _ : state) {
        for (auto& a : yard.agents) {
            a->SetDestination(yard.Somewhere());
        }
        yard.crowd.Update(FRAME);
    }
}
BENCHMARK(BM_NavAgentsRepathAll)->Unit(benchmark::kMicrosecond);

} // namespace
