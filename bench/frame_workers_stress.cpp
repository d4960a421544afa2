// One frame of the busiest stage crowded far past anything authored: 100 hired workers on every route
// the stage has (each oil station to each still, each still to the furnace) and more than 5,000 items
// in flight or stored. Every machine makes a product in a fraction of a second, so the workers always
// find goods to fetch; the routes' inputs get extra layers of room; yards of goods stand beside the
// site. The stage is built without the pilot (every purchase completed, every extension plugged in)
// and its player stands where it starts, so what is measured is the site and its workers. Counters: items
// alive, workers that unloaded at their target while frames were measured, and workers not idle at the end.
#include "BusiestStage.h"

#include "engine/core/Transform.h"
#include "game/characters/bag/CharacterBag.h"
#include "game/characters/workers/WorkerBase.h"
#include "game/core/data/ResourceItemData.h"
#include "game/machines/MachineResourceDependant.h"
#include "game/resources/ResourceItem.h"
#include "game/resources/ResourcePools.h"
#include "game/resources/storage/StorageAreaInput.h"
#include "game/resources/storage/StorageAreaOutput.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Vec3;

// Room added to the routes' inputs, which hold 4 a layer.
constexpr int TARGET_EXTRA_LAYERS = 20;
// Every machine's cycle, whatever its connections.
constexpr const char* FAST_MACHINES = R"({"gushwellSettings": {"resourceProducingSettings": {
    "oilProductionTimes": [300, 300, 300, 300, 300, 300, 300],
    "jerryCanProductionTimes": [300, 300, 300, 300, 300, 300, 300],
    "gasProductionTimes": [300, 300, 300, 300, 300, 300, 300]}}})";
// Yards of 3 x 3 slots beside the site, stocked this many layers high.
constexpr int YARD_LAYERS = 8;
constexpr int WARM_UP_FRAMES = 300;

struct Route {
    MachineBase* source;
    MachineResourceDependant* target;
};

std::vector<Route> RoutesOf(engine::World& world) {
    std::vector<MachineBase*> machines;
    world.FindObjectsOfType(machines);
    std::vector<Route> routes;
    for (MachineBase* target : machines) {
        auto* dependant = dynamic_cast<MachineResourceDependant*>(target);
        if (!dependant || !dependant->GetStorageInput()) {
            continue;
        }
        const GameEnums::ResourceType wanted = dependant->GetStorageInput()->GetAcceptedResourceType();
        for (MachineBase* source : machines) {
            if (source != target && source->GetResourceData() && source->GetResourceData()->type == wanted &&
                source->GetStorageOutput()) {
                routes.push_back({source, dependant});
            }
        }
    }
    return routes;
}

void Stock(StorageAreaOutput* area, GameEnums::ResourceType type, int count) {
    for (int i = 0; i < count && area->DoesHaveSpace(); ++i) {
        ResourceItem* item = ResourcePools::CreateItem(type, nullptr);
        if (!item) {
            return;
        }
        item->GetTransform()->SetPosition(area->GetWorldCenterPosition() + Vec3(0, 1, 0));
        area->StoreItem(item);
    }
}

int LiveItems(engine::World& world) {
    std::vector<ResourceItem*> items;
    world.FindObjectsOfType(items);
    int live = 0;
    for (const ResourceItem* item : items) {
        live += item->GetGameObject()->IsActiveInHierarchy() ? 1 : 0;
    }
    return live;
}

int StoredInTargets(const std::vector<Route>& routes) {
    int stored = 0;
    std::vector<const StorageAreaInput*> seen;
    for (const Route& r : routes) {
        const StorageAreaInput* input = r.target->GetStorageInput();
        if (std::find(seen.begin(), seen.end(), input) == seen.end()) {
            seen.push_back(input);
            stored += input->GetNumStoredResources(GameEnums::ResourceType::COUNT);
        }
    }
    return stored;
}

// "hand" + letters: a data key must not end in a digit.
std::string WorkerID(int index) {
    std::string id = "stress_hand_";
    for (int n = index;; n /= 26) {
        id += static_cast<char>('a' + n % 26);
        if (n < 26) {
            break;
        }
    }
    return id;
}

void BM_FrameOfTheBusiestStageWithAHundredWorkers(benchmark::State& state) {
    benchstage::BusiestStage stage(FAST_MACHINES);
    if (!stage.BuildEverything()) {
        state.SkipWithError("the stage would not build");
        return;
    }
    engine::World& world = stage.Game().World();

    const std::vector<Route> routes = RoutesOf(world);
    if (routes.empty()) {
        state.SkipWithError("the stage has no routes");
        return;
    }
    std::vector<StorageAreaInput*> grown;
    for (const Route& r : routes) {
        StorageAreaInput* input = r.target->GetStorageInput();
        if (std::find(grown.begin(), grown.end(), input) == grown.end()) {
            grown.push_back(input);
            input->OnPurchased(TARGET_EXTRA_LAYERS - 1, nullptr, true);
        }
    }

    // Yards east of the site, out of the workers' way, until the count is reached.
    std::vector<StorageAreaOutput*> yards;
    const int wantedItems = static_cast<int>(state.range(1));
    for (int live = LiveItems(world), i = 0; live < wantedItems; ++i) {
        engine::GameObject* go = engine::Instantiate("Prefabs/Storage/StorageOutput", nullptr, true);
        auto* yard = go ? go->GetComponent<StorageAreaOutput>() : nullptr;
        if (!yard) {
            state.SkipWithError("no yard template");
            return;
        }
        go->GetTransform()->SetPosition(
            {22.0f + 3.5f * static_cast<float>(i % 6), 0, -18.0f + 3.5f * static_cast<float>(i / 6)});
        yard->Config(nullptr);
        stage.Game().Frame();
        yard->OnPurchased(YARD_LAYERS - 3, nullptr, true);
        const int room = yard->GetMaxQuantity();
        Stock(yard, static_cast<GameEnums::ResourceType>(i % 3), room);
        live += room;
        yards.push_back(yard);
    }

    std::vector<WorkerBase*> workers;
    const int hands = static_cast<int>(state.range(0));
    for (int i = 0; i < hands; ++i) {
        const Route& r = routes[static_cast<std::size_t>(i) % routes.size()];
        engine::GameObject* go = engine::GameObject::Create("StressSpawner");
        // Around the middle of the route, spread so they do not all start on one spot.
        const Vec3 from = r.source->GetStorageOutput()->GetWorldCenterPosition();
        const Vec3 to = r.target->GetStorageInput()->GetWorldCenterPosition();
        const float t =
            static_cast<float>(i / static_cast<int>(routes.size())) / (static_cast<float>(hands) / 6.0f);
        go->GetTransform()->SetPosition(from + (to - from) * (0.2f + 0.6f * t) + Vec3(1.5f, 0, 0));
        auto* spawner = go->AddComponent<WorkerSpawner>();
        spawner->SetUp(WorkerID(i), {"Prefabs/Characters/Worker"}, r.source, r.target);
        spawner->SpawnWorker();
        if (WorkerBase* worker = spawner->GetSpawnedWorker()) {
            workers.push_back(worker);
        }
    }
    for (int i = 0; i < WARM_UP_FRAMES; ++i) {
        stage.Game().Frame();
    }

    // Which workers unloaded at their target while frames were measured (a look at 100 states a frame,
    // some microseconds, is inside the figure).
    std::vector<bool> delivered(workers.size(), false);
    for (auto _ : state) {
        benchstage::MeasuredFrame(stage.Game());
        for (std::size_t i = 0; i < workers.size(); ++i) {
            const bool depositing = workers[i]->GetState() == WorkerBase::States::DEPOSIT;
            delivered[i] = delivered[i] || depositing;
        }
    }
    int moving = 0;
    int carried = 0;
    for (WorkerBase* w : workers) {
        moving += w->GetState() != WorkerBase::States::IDLE ? 1 : 0;
        carried += w->GetBag() ? w->GetBag()->GetTotalBagCount(w->GetRouteType()) : 0;
    }
    state.counters["workers"] = static_cast<double>(workers.size());
    state.counters["workers_not_idle"] = moving;
    state.counters["items_alive"] = LiveItems(world);
    state.counters["items_in_bags"] = carried;
    state.counters["yards"] = static_cast<double>(yards.size());
    state.counters["workers_delivered"] =
        static_cast<double>(std::count(delivered.begin(), delivered.end(), true));
    state.counters["stored_in_targets"] = StoredInTargets(routes);
    state.counters["objects"] = static_cast<double>(world.GetObjects().size());
}

} // namespace

// Workers, and items in flight or stored. The first is the figure; the others tell the workers' share
// from the goods'. 20 s of game time: the routes' inputs have room for all the workers bring in.
BENCHMARK(BM_FrameOfTheBusiestStageWithAHundredWorkers)
    ->ArgNames({"workers", "items"})
    ->Args({100, 5000})
    ->Args({0, 5000})
    ->Args({100, 0})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1200);
