// One frame of the busiest authored stage (the last stage of the jungle level) in full production,
// headless: the pilot plays it for 90 game seconds first, so machines, ropes and goods are all busy.
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderResources.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/devtools/Pilot.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/ProgressManager.h"
#include "game/persistence/Trellis.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>

namespace {
constexpr int BUSIEST_LEVEL = 2;
constexpr int BUSIEST_STAGE = 2;
constexpr int WARM_UP_FRAMES = 90 * 60;
} // namespace

static void BM_FrameOfTheBusiestStage(benchmark::State& state) {
    const std::string dir =
        (std::filesystem::temp_directory_path() / ("wc_bench_" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(dir);
    engine::Resources::SetRoot(WC_ASSETS_DIR);
    Corvane::Init(dir);
    Trellis::Progress()->OverrideLevel(BUSIEST_LEVEL);
    Trellis::Progress()->OverrideStage(BUSIEST_STAGE);
    {
        engine::RenderResources resources;
        engine::NullRenderer renderer(resources, {540, 960});
        engine::World world;
        engine::Input::Reset();
        engine::PhysicsSystem physics(world);
        engine::NavSystem nav(world);
        engine::AnimationSystem animation;
        world.AddSystem(&animation);
        engine::ui::UiSystem ui;
        world.AddSystem(&ui);
        engine::RenderSystem render(renderer);
        world.AddSystem(&render);
        world.GetScenes().LoadSceneNow("Main");
        Pilot::Install(Pilot::Settings{});
        for (int i = 0; i < WARM_UP_FRAMES; ++i) {
            world.Frame(1.0 / 60.0);
        }
        for (auto _ : state) {
            world.Frame(1.0 / 60.0);
        }
        state.counters["objects"] = static_cast<double>(world.GetObjects().size());
        world.BroadcastApplicationQuit();
    }
    Corvane::ResetForTests();
    std::filesystem::remove_all(dir);
}
// Bounded so the stage is still in production, not completed, while it is measured.
BENCHMARK(BM_FrameOfTheBusiestStage)->Iterations(1200)->Unit(benchmark::kMicrosecond);
