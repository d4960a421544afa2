// One frame of a scene with 1,000 objects carrying a few components each.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {
class Spinner : public Component {
    WC_TYPE_NAME(Spinner)
public:
    void Update() override {
        GetTransform()->SetLocalRotation(GetTransform()->GetLocalRotation() * Quat::Euler(0, 1, 0));
    }
};
// Moves y along a sawtooth: the cast drops the whole part of phase, so a phase of 1.25 gives y
// 0.25, and x and z stay as they were.
class Bobber : public Component {
    WC_TYPE_NAME(Bobber)
public:
    float phase = 0;
    void Update() override {
        phase += 0.016f;
        Vec3 p = GetTransform()->GetLocalPosition();
        p.y = phase - static_cast<int>(phase);
        GetTransform()->SetLocalPosition(p);
    }
};
class Idle : public Component {
    WC_TYPE_NAME(Idle)
};
} // namespace

static void BM_FrameWith1000Objects(benchmark::State& state) {
    World world;
    for (int i = 0; i < 1000; ++i) {
        // Each pass makes a parent and a child. The child's own component overrides no Update, but
        // it hangs under a transform that turns and moves every frame.
        GameObject* go = GameObject::Create("obj");
        go->AddComponent<Spinner>();
        go->AddComponent<Bobber>();
        go->AddComponent<Idle>();
        GameObject* child = GameObject::Create("child", go->GetTransform());
        child->AddComponent<Idle>();
    }
    // One frame runs before the timed loop, so work that only a first frame does stays out of the
    // figure.
    world.Frame(1.0 / 60.0);
    for (auto _ : state) {
        world.Frame(1.0 / 60.0);
    }
}
BENCHMARK(BM_FrameWith1000Objects)->Unit(benchmark::kMicrosecond);
