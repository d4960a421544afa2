// One fixed physics step on a busy site: moving bodies (200, or a realistic dozen), 400 triggers, walls.
#include "engine/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace engine;

namespace {

// Half extents of the site. Bodies spawn at least one unit inside them, x in [-19, 19) and z in
// [-29, 29), and Drive turns movers back once they pass them.
constexpr float HALF_X = 20.0f;
constexpr float HALF_Z = 30.0f;

// The world one benchmark run steps. movers and velocities run in parallel: entry i of one belongs
// to entry i of the other, so both must grow together.
struct Site {
    PhysicsWorld world;
    std::vector<BodyId> movers;
    std::vector<Vec3> velocities;
    std::vector<BodyId> triggerBodies;

    explicit Site(int moverCount) {
        // The fixed seed repeats the same layout in each run. Walls and triggers are drawn before
        // the movers, so runs with 200 and 12 movers share them exactly.
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> x(-HALF_X + 1, HALF_X - 1);
        std::uniform_real_distribution<float> z(-HALF_Z + 1, HALF_Z - 1);
        std::uniform_real_distribution<float> dir(-1, 1);
        // A bare physics world names only "Default": add the site's layers as the game would.
        int solidLayer = world.AddLayer("World");
        int characterLayer = world.AddLayer("Player");
        int item = world.AddLayer("ResourceItem");
        int area = world.AddLayer("Interactable");
        // These three calls cover each pairing of the two trigger layers, so the many overlaps
        // among the 400 randomly placed triggers are kept out of the step.
        world.SetLayerCollision(item, item, false);
        world.SetLayerCollision(area, area, false);
        world.SetLayerCollision(item, area, false);
        for (int i = 0; i < 20; ++i) {
            BodyId wall = world.CreateBody({BodyType::Static, {{x(rng), 0, z(rng)}, dir(rng)}});
            ColliderDesc d;
            d.size = {3, 2, 1};
            d.layer = solidLayer;
            world.CreateCollider(wall, d);
        }
        for (int i = 0; i < 400; ++i) {
            BodyId b = world.CreateBody({BodyType::Static, {{x(rng), 0.5f, z(rng)}, 0}});
            ColliderDesc d;
            d.isTrigger = true;
            // Gives 100 wide box areas and 300 small sphere items.
            if (i % 4 == 0) {
                d.size = {3, 1, 3};
                d.layer = area;
            } else {
                d.shape = ColliderShape::Sphere;
                d.radius = 0.3f;
                d.layer = item;
            }
            world.CreateCollider(b, d);
            triggerBodies.push_back(b);
        }
        for (int i = 0; i < moverCount; ++i) {
            BodyId b = world.CreateBody({BodyType::Dynamic, {{x(rng), 0, z(rng)}, 0}});
            ColliderDesc solid;
            solid.shape = ColliderShape::Sphere;
            solid.radius = 0.4f;
            solid.layer = characterLayer;
            world.CreateCollider(b, solid);
            // Copied from solid so that it keeps the sphere shape and the character layer; each
            // mover thus carries two colliders, a solid one inside a larger trigger.
            ColliderDesc reach = solid;
            reach.radius = 0.8f;
            reach.isTrigger = true;
            world.CreateCollider(b, reach);
            movers.push_back(b);
            velocities.push_back(Vec3(dir(rng), 0, dir(rng)).Normalized() * 4.0f);
        }
    }

    // Characters set their velocity every step; turn them back at the site's edge.
    void Drive() {
        for (std::size_t i = 0; i < movers.size(); ++i) {
            Vec3 p = world.GetBodyPose(movers[i]).position;
            Vec3& v = velocities[i];
            // The sign test stops a mover that is still outside from being flipped again. At x =
            // 20.3 with v.x = 3 it turns to -3, and the next call leaves it alone until it is back
            // inside.
            if ((p.x > HALF_X && v.x > 0) || (p.x < -HALF_X && v.x < 0)) {
                v.x = -v.x;
            }
            if ((p.z > HALF_Z && v.z > 0) || (p.z < -HALF_Z && v.z < 0)) {
                v.z = -v.z;
            }
            world.SetVelocity(movers[i], v);
        }
    }
};

void BM_PhysicsStep(benchmark::State& state) {
    Site site(static_cast<int>(state.range(0)));
    std::size_t events = 0;
    for (auto _ : state) {
        site.Drive();
        site.world.Step();
        events += site.world.TakeEvents().size();
    }
    state.counters["events/step"] = benchmark::Counter(static_cast<double>(events) / state.iterations());
}
BENCHMARK(BM_PhysicsStep)->Arg(200)->Arg(12)->Unit(benchmark::kMicrosecond);

// The same, with every trigger also placed again by its transform each step.
void BM_PhysicsStepTriggersTeleported(benchmark::State& state) {
    Site site(200);
    float t = 0;
    for (auto _ : state) {
        t += PhysicsWorld::FIXED_STEP;
        // The offset is added to the pose read back, so it accumulates; as the sine changes sign,
        // the triggers swing out and return instead of drifting away.
        for (BodyId b : site.triggerBodies) {
            Pose p = site.world.GetBodyPose(b);
            p.position.x += 0.01f * std::sin(t);
            site.world.SetBodyPose(b, p);
        }
        site.Drive();
        site.world.Step();
        benchmark::DoNotOptimize(site.world.TakeEvents());
    }
}
BENCHMARK(BM_PhysicsStepTriggersTeleported)->Unit(benchmark::kMicrosecond);

} // namespace
