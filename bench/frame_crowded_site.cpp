// One headless frame of the busiest stage in full production with a crowd on top: 100 animated
// characters walking the navigation mesh (the worker model on a nav agent, with a kinematic body and
// a trigger as a carrier has) and 5,000 items, half of them arcing from spot to spot without pause,
// half lying still in a yard. The crowd stands in for hired workers until they exist.
#include "BusiestStage.h"

#include <benchmark/benchmark.h>

#include "engine/core/Layers.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/characters/animation/CharacterAnimator.h"
#include "game/resources/ResourceItem.h"
#include "game/resources/ResourcePools.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int WALKERS = 100;
constexpr int FLYING_ITEMS = 2500;
constexpr int STORED_ITEMS = 2500;
// The part of the site the crowd spreads over (x and z, world units).
constexpr float SITE_HALF_WIDTH = 9;
constexpr float SITE_HALF_DEPTH = 14;
// How far a flying item hops at most, along each axis.
constexpr float HOP = 2.5f;

// Same seed, same crowd: runs compare.
class Lcg {
public:
    float Next01() {
        m_state = m_state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<float>(m_state >> 40) / static_cast<float>(1u << 24);
    }
    engine::Vec3 OnSite(float y = 0) {
        return {(Next01() * 2 - 1) * SITE_HALF_WIDTH, y, (Next01() * 2 - 1) * SITE_HALF_DEPTH};
    }

private:
    std::uint64_t m_state = 0x9E3779B97F4A7C15ull;
};

// Walks its agent to one random reachable spot after another.
class CrowdWalker final : public engine::Component {
    WC_TYPE_NAME(CrowdWalker)
public:
    void Setup(engine::NavMeshAgent* agent, Lcg* random) {
        m_agent = agent;
        m_random = random;
    }
    void Update() override {
        engine::NavMeshAgent* agent = m_agent.Get();
        if (!agent || agent->PathPending()) {
            return;
        }
        if (agent->HasPath() && agent->GetRemainingDistance() > agent->GetStoppingDistance() + 0.1f) {
            return;
        }
        engine::NavMeshHit hit;
        if (engine::NavMesh::SamplePosition(m_random->OnSite(), hit, 3.0f)) {
            agent->SetDestination(hit.position);
        }
    }

private:
    engine::Handle<engine::NavMeshAgent> m_agent;
    Lcg* m_random = nullptr;
};

// Keeps every item it holds in the air: as soon as one lands it hops again to a spot nearby, as items
// go from an output to a bag or from a bag into a slot.
class ItemJuggler final : public engine::Component {
    WC_TYPE_NAME(ItemJuggler)
public:
    void Setup(Lcg* random) { m_random = random; }
    void Add(ResourceItem* item) { m_items.emplace_back(item); }
    void Update() override {
        for (const engine::Handle<ResourceItem>& h : m_items) {
            ResourceItem* item = h.Get();
            if (item && !item->IsMovingParabola()) {
                item->Land(Near(item->GetTransform()->GetPosition()), -1, nullptr);
            }
        }
    }

private:
    engine::Vec3 Near(const engine::Vec3& from) {
        auto step = [&](float at, float half) {
            return std::clamp(at + (m_random->Next01() * 2 - 1) * HOP, -half, half);
        };
        return {step(from.x, SITE_HALF_WIDTH), 0, step(from.z, SITE_HALF_DEPTH)};
    }

    std::vector<engine::Handle<ResourceItem>> m_items;
    Lcg* m_random = nullptr;
};

void AddWalkers(Lcg& random) {
    engine::GameObject* crowd = engine::GameObject::Create("BenchCrowd");
    for (int i = 0; i < WALKERS; ++i) {
        engine::NavMeshHit hit;
        engine::Vec3 at = random.OnSite();
        if (engine::NavMesh::SamplePosition(at, hit, 5.0f)) {
            at = hit.position;
        }
        engine::GameObject* go = engine::GameObject::Create("BenchWalker", crowd->GetTransform());
        go->GetTransform()->SetPosition(at);
        go->SetLayer(engine::Layers::NameToLayer("Player"));
        go->AddComponent<engine::Rigidbody>()->SetKinematic(true);
        auto* trigger = go->AddComponent<engine::SphereCollider>();
        trigger->SetRadius(0.4f);
        trigger->SetTrigger(true);
        auto* agent = go->AddComponent<engine::NavMeshAgent>();
        go->AddComponent<CrowdWalker>()->Setup(agent, &random);
        engine::GameObject* model =
            engine::Instantiate("Prefabs/Characters/WorkerModel", go->GetTransform(), true);
        if (model) {
            if (auto* animator = model->GetComponentInChildren<CharacterAnimator>()) {
                animator->PlayRun(GameEnums::CharacterHoldingType::NOTHING,
                                  GameEnums::CharacterMovementType::FOOT);
            }
        }
    }
}

void AddItems(Lcg& random) {
    engine::GameObject* yard = engine::GameObject::Create("BenchYard");
    auto* juggler = yard->AddComponent<ItemJuggler>();
    juggler->Setup(&random);
    const auto TYPES = static_cast<int>(GameEnums::ResourceType::COUNT);
    for (int i = 0; i < FLYING_ITEMS + STORED_ITEMS; ++i) {
        auto type = static_cast<GameEnums::ResourceType>(i % TYPES);
        ResourceItem* item = ResourcePools::CreateItem(type, yard->GetTransform());
        if (!item) {
            continue;
        }
        if (i < FLYING_ITEMS) {
            item->GetTransform()->SetPosition(random.OnSite());
            juggler->Add(item);
        } else {
            // Stacked five high on a grid, as a full storage yard holds them.
            int slot = i - FLYING_ITEMS;
            item->GetTransform()->SetPosition({-SITE_HALF_WIDTH + 0.6f * static_cast<float>((slot / 5) % 30),
                                               0.8f * static_cast<float>(slot % 5),
                                               -SITE_HALF_DEPTH + 0.6f * static_cast<float>(slot / 150)});
        }
    }
}

void BM_FrameOfACrowdedSite(benchmark::State& state) {
    benchstage::BusiestStage stage;
    if (!benchstage::PlayToFullProduction(stage, state)) {
        return;
    }
    benchstage::HeadlessGame& game = stage.Game();
    // Nothing in the game walks the stage's mesh yet; the crowd needs it baked.
    engine::NavMeshSurface::BakeAll();
    Lcg random;
    AddWalkers(random);
    AddItems(random);
    // The crowd settles in: first paths found, first arcs under way.
    for (int i = 0; i < 60; ++i) {
        game.Frame();
    }
    for (auto _ : state) {
        benchstage::MeasuredFrame(game);
    }
    state.counters["objects"] = static_cast<double>(game.World().GetObjects().size());
    // What the crowd was doing at the end, so a crowd that stood still shows.
    int walking = 0, flying = 0;
    std::vector<engine::NavMeshAgent*> agents;
    game.World().FindObjectsOfType(agents);
    for (engine::NavMeshAgent* a : agents) {
        walking += a->GetVelocity().SqrLength() > 0 ? 1 : 0;
    }
    std::vector<ResourceItem*> items;
    game.World().FindObjectsOfType(items);
    for (ResourceItem* item : items) {
        flying += item->IsMovingParabola() ? 1 : 0;
    }
    state.counters["walking"] = walking;
    state.counters["flying"] = flying;
}

} // namespace

// Fixed so the measured frames stay inside the stage, as for the busiest-stage frame.
BENCHMARK(BM_FrameOfACrowdedSite)->Unit(benchmark::kMillisecond)->Iterations(300);
