#pragma once
// The busiest authored stage (the jungle's last: two oil stations on five pipes, two stills with a
// windmill, a furnace with its pump, the helicopter), headless with every system a headless run has,
// in a fresh data folder. The pilot plays it from its start until everything but the vehicle is bought
// and plugged in (hiring workers is optional and does not count), so goods flow from the stations
// through the stills and the furnace towards the helicopter.
#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderResources.h"
#include "engine/render/components/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/characters/workers/WorkerSpawner.h"
#include "game/devtools/pilot/Pilot.h"
#include "game/machines/MachineBase.h"
#include "game/machines/extensions/MachineExtensionBase.h"
#include "game/machines/extensions/MachineExtensionConnectorArea.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/ProgressManager.h"
#include "game/purchasing/PurchaseArea.h"
#include "game/purchasing/PurchaseAreaVehicle.h"
#include "game/services/Trellis.h"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace benchstage {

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

// One measured frame under a name of its own, so a profiler can count just these
// (valgrind --tool=callgrind --toggle-collect='benchstage::MeasuredFrame*').
[[gnu::noinline]] inline void MeasuredFrame(HeadlessGame& game) {
    game.Frame();
}

// Every machine and extension bought, every extension plugged in; only the vehicle still open.
inline bool InFullProduction(engine::World& world) {
    std::vector<MachineBase*> machines;
    world.FindObjectsOfType(machines);
    std::vector<MachineExtensionBase*> extensions;
    world.FindObjectsOfType(extensions);
    std::vector<PurchaseArea*> areas;
    world.FindObjectsOfType(areas);
    std::vector<WorkerSpawner*> spawners;
    world.FindObjectsOfType(spawners);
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
    auto hires = [&spawners](const PurchaseArea* a) {
        return std::any_of(spawners.begin(), spawners.end(),
                           [a](const WorkerSpawner* s) { return s->GetPurchaseArea() == a; });
    };
    // Areas that close once their owner is built (upgrades nobody offers) do not count.
    for (PurchaseArea* a : areas) {
        const engine::GameObject* zone = a->GetArea();
        if (!dynamic_cast<PurchaseAreaVehicle*>(a) && !hires(a) && zone && zone->IsActiveInHierarchy() &&
            !a->IsFullyPurchased()) {
            return false;
        }
    }
    return true;
}

// The stage in a data folder of its own, removed with the object.
class BusiestStage {
public:
    // settingsJson, when given, is the data folder's settings.json (overrides of the built-in ones).
    explicit BusiestStage(const std::string& settingsJson = std::string()) {
        char pattern[] = "/tmp/wildcatter_bench_XXXXXX";
        if (mkdtemp(pattern)) {
            m_dir = pattern;
        }
        if (!m_dir.empty() && !settingsJson.empty()) {
            std::ofstream(m_dir + "/" + Trellis::SETTINGS_FILE) << settingsJson;
        }
        engine::Resources::SetRoot(WC_ASSETS_DIR);
        engine::Input::Reset();
        Corvane::Init(m_dir);
        Trellis::Progress()->OverrideLevel(BUSIEST_LEVEL);
        Trellis::Progress()->OverrideStage(BUSIEST_STAGE);
        m_game = std::make_unique<HeadlessGame>();
    }
    ~BusiestStage() {
        m_game.reset();
        Corvane::ResetForTests();
        std::error_code ignored;
        if (!m_dir.empty()) {
            std::filesystem::remove_all(m_dir, ignored);
        }
    }
    HeadlessGame& Game() { return *m_game; }

    // Loads the stage and lets the pilot play it to full production; the frames it took, or -1.
    int PlayToFullProduction() {
        if (m_dir.empty()) {
            return -1;
        }
        m_game->World().GetScenes().LoadSceneNow("Main");
        Pilot::Install({});
        int frames = 0;
        // Looked at once a second of game time: the look itself walks every component.
        while (frames < SETUP_FRAME_LIMIT && (frames % 60 != 0 || !InFullProduction(m_game->World()))) {
            m_game->Frame();
            ++frames;
        }
        return InFullProduction(m_game->World()) && !Pilot::HasGivenUp() ? frames : -1;
    }

    // Loads the stage and builds it without the pilot: every purchase but the vehicle's and the
    // workers' is completed and every extension plugged into a machine that takes it. False when
    // something would not build or plug in.
    bool BuildEverything() {
        if (m_dir.empty()) {
            return false;
        }
        engine::World& world = m_game->World();
        world.GetScenes().LoadSceneNow("Main");
        Frames(180);
        std::vector<WorkerSpawner*> spawners;
        world.FindObjectsOfType(spawners);
        // Machines before the extensions that need them; a purchase may open the next one.
        for (int pass = 0; pass < 4; ++pass) {
            std::vector<PurchaseArea*> areas;
            world.FindObjectsOfType(areas);
            for (PurchaseArea* a : areas) {
                const bool hire = std::any_of(spawners.begin(), spawners.end(), [a](const WorkerSpawner* s) {
                    return s->GetPurchaseArea() == a;
                });
                if (!hire && !dynamic_cast<PurchaseAreaVehicle*>(a) && !a->IsFullyPurchased()) {
                    a->ForcePurchase();
                }
            }
            Frames(120);
        }
        std::vector<MachineExtensionBase*> extensions;
        world.FindObjectsOfType(extensions);
        std::vector<MachineBase*> machines;
        world.FindObjectsOfType(machines);
        engine::GameObject* hand = engine::GameObject::Create("BenchHand");
        for (MachineExtensionBase* e : extensions) {
            for (MachineBase* m : machines) {
                MachineExtensionConnectorArea* sockets = m->GetConnectorArea();
                if (e->IsConnected() || !sockets || m->GetExtensionAcceptedType() != e->GetExtensionType()) {
                    continue;
                }
                for (int i = 0; i < sockets->GetZoneCount() && !e->IsConnected(); ++i) {
                    if (!sockets->IsZoneFree(i)) {
                        continue;
                    }
                    hand->GetTransform()->SetPosition(e->GetRopeEndPosition());
                    if (!e->Grab(hand->GetTransform(), {})) {
                        break;
                    }
                    Frames(10);
                    hand->GetTransform()->SetPosition(sockets->GetSpotAt(i)->GetPosition());
                    Frames(2);
                    engine::Vec3 at;
                    m->TryConnectExtension(e, at, i, false);
                    Frames(30);
                }
            }
        }
        engine::Destroy(hand);
        Frames(60);
        return InFullProduction(world);
    }

private:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            m_game->Frame();
        }
    }

    std::string m_dir;
    std::unique_ptr<HeadlessGame> m_game;
};

// The pilot's set-up for a benchmark: false, with the benchmark skipped and the reason given, when the
// stage never reaches full production; else the set-up's game seconds are counted.
inline bool PlayToFullProduction(BusiestStage& stage, benchmark::State& state) {
    const int setup = stage.PlayToFullProduction();
    if (setup < 0) {
        state.SkipWithError("the stage never reached full production");
        return false;
    }
    state.counters["setup_game_seconds"] = setup * FRAME;
    return true;
}

} // namespace benchstage
