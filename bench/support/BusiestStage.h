#pragma once
// The busiest authored stage (the jungle's last: two oil stations on five pipes, two stills with a
// windmill, a furnace with its pump, the helicopter) brought into full production by the pilot,
// headless, with every system a headless run has. Shared by the frame benchmarks.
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
#include <string>
#include <vector>

namespace bench {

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
        // As the headless game does; the draw lists' cost has its own benchmark.
        m_render.SetBuildsDrawLists(false);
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
inline bool InFullProduction(engine::World& world) {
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

// A fresh data folder with the save pointed at the busiest stage; removed again by the destructor.
class BusiestStageSave {
public:
    BusiestStageSave() {
        char pattern[] = "/tmp/wildcatter_bench_XXXXXX";
        if (mkdtemp(pattern)) {
            m_dir = pattern;
        }
        engine::Resources::SetRoot(WC_ASSETS_DIR);
        engine::Input::Reset();
        Corvane::Init(m_dir);
        Trellis::Progress()->OverrideLevel(BUSIEST_LEVEL);
        Trellis::Progress()->OverrideStage(BUSIEST_STAGE);
    }
    ~BusiestStageSave() {
        Corvane::ResetForTests();
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    BusiestStageSave(const BusiestStageSave&) = delete;
    BusiestStageSave& operator=(const BusiestStageSave&) = delete;
    bool Ok() const { return !m_dir.empty(); }

private:
    std::string m_dir;
};

// One measured frame under a name of its own, so a profiler can count just these
// (valgrind --tool=callgrind --toggle-collect='bench::MeasuredFrame*').
[[gnu::noinline]] inline void MeasuredFrame(HeadlessGame& game) {
    game.Frame();
}

// Loads the main scene and lets the pilot play until the stage is in full production. False (and the
// benchmark skipped with the reason) when there is no data folder or the stage never gets there.
inline bool PlayIntoFullProduction(const BusiestStageSave& save, HeadlessGame& game,
                                   benchmark::State& state) {
    if (!save.Ok()) {
        state.SkipWithError("no data folder");
        return false;
    }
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
        return false;
    }
    state.counters["setup_game_seconds"] = frames * FRAME;
    return true;
}

} // namespace bench
