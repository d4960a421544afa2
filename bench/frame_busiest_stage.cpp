// One frame of the busiest authored stage (the jungle's last: two oil stations on five pipes, two
// stills with a windmill, a furnace with its pump, the helicopter) in full production, headless, with
// every system a headless run has. The pilot plays the stage from its start until everything but the
// vehicle is bought and plugged in, then goes on playing while frames are measured: goods flow from
// the stations through the stills and the furnace to the helicopter.
#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderResources.h"
#include "engine/render/components/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/devtools/pilot/Pilot.h"
#include "game/machines/MachineBase.h"
#include "game/machines/extensions/MachineExtensionBase.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/ProgressManager.h"
#include "game/purchasing/PurchaseArea.h"
#include "game/purchasing/PurchaseAreaVehicle.h"
#include "game/services/Trellis.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr int BUSIEST_LEVEL = 2;
constexpr int BUSIEST_STAGE = 2;
constexpr int SETUP_FRAME_LIMIT = 60 * 600;

class HeadlessGame {
public:
    HeadlessGame()
        : m_renderer(m_resources, engine::Vec2{540, 960}), m_physics(m_world), m_nav(m_world),
          m_render(m_renderer) {
        m_world.AddSystem(&m_animation);
        m_ui.SetFont(m_resources.DefaultFont());
        m_world.AddSystem(&m_ui);
        m_world.AddSystem(&m_render);
    }
    engine::World& World() { return m_world; }
    void Frame() {
        engine::Input::SetScreenSize(m_renderer.ScreenSize());
        m_world.Frame(FRAME);
    }

private:
    engine::RenderResources m_resources;
    engine::NullRenderer m_renderer;
    engine::World m_world;
    engine::PhysicsSystem m_physics;
    engine::NavSystem m_nav;
    engine::AnimationSystem m_animation;
    engine::ui::UiSystem m_ui;
    engine::RenderSystem m_render;
};

// Every machine and extension bought, every extension plugged in; only the vehicle still open.
bool InFullProduction(engine::World& world) {
    std::vector<MachineBase*> machines;
    world.FindObjectsOfType(machines);
    std::vector<MachineExtensionBase*> extensions;
    world.FindObjectsOfType(extensions);
    std::vector<PurchaseArea*> areas;
    world.FindObjectsOfType(areas);
    if (machines.empty() || extensions.empty()) {
        return false;
    }
    for (MachineBase* m : machines) {
        if (m->GetState() == MachineBase::States::HIDDEN || m->GetState() == MachineBase::States::BROKEN) {
            return false;
        }
    }
    for (MachineExtensionBase* e : extensions) {
        if (!e->IsConnected()) {
            return false;
        }
    }
    // Areas that close once their owner is built (upgrades nobody offers) do not count.
    for (PurchaseArea* a : areas) {
        const engine::GameObject* zone = a->GetArea();
        if (!dynamic_cast<PurchaseAreaVehicle*>(a) && zone && zone->IsActiveInHierarchy() &&
            !a->IsFullyPurchased()) {
            return false;
        }
    }
    return true;
}

void BM_FrameOfTheBusiestStageInFullProduction(benchmark::State& state) {
    char pattern[] = "/tmp/wildcatter_bench_XXXXXX";
    if (!mkdtemp(pattern)) {
        state.SkipWithError("no data folder");
        return;
    }
    const std::string dir = pattern;
    engine::Resources::SetRoot(WC_ASSETS_DIR);
    engine::Input::Reset();
    Corvane::Init(dir);
    Trellis::Progress()->OverrideLevel(BUSIEST_LEVEL);
    Trellis::Progress()->OverrideStage(BUSIEST_STAGE);
    {
        HeadlessGame game;
        game.World().GetScenes().LoadSceneNow("Main");
        Pilot::Install({});
        int frames = 0;
        // Looked at once a second of game time: the look itself walks every component.
        while (frames < SETUP_FRAME_LIMIT && (frames % 60 != 0 || !InFullProduction(game.World()))) {
            game.Frame();
            ++frames;
        }
        if (!InFullProduction(game.World()) || Pilot::HasGivenUp()) {
            state.SkipWithError("the stage never reached full production");
        } else {
            state.counters["setup_game_seconds"] = frames * FRAME;
            for (auto _ : state) {
                game.Frame();
            }
            state.counters["objects"] = static_cast<double>(game.World().GetObjects().size());
        }
    }
    Corvane::ResetForTests();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

} // namespace

// A fixed count keeps the measured frames inside the stage: its vehicle fills some 90 s after this.
BENCHMARK(BM_FrameOfTheBusiestStageInFullProduction)->Unit(benchmark::kMicrosecond)->Iterations(3000);
