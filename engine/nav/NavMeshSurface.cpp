/*
 * Gathers ground boxes and static obstacles from the world, bakes them into the mesh it owns and
 * tells the NavSystem to use or drop that mesh. Bake is the single route for this, called by the
 * program or by Update. Update watches the physics' obstacle version: it compares it with the
 * baked one to see that something changed, and with the last seen one to see whether the changes
 * have ended.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshGround.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {

WC_REGISTER_COMPONENT(NavMeshSurface);

void NavMeshSurface::Fields(FieldSet& f) {
    f.Field("m_agentRadius", m_agentRadius);
    f.Field("m_agentHeight", m_agentHeight);
    f.Field("m_agentMaxClimb", m_agentMaxClimb);
    f.Field("m_agentMaxSlope", m_agentMaxSlope);
    f.Field("m_cellSize", m_cellSize);
    f.Field("m_cellHeight", m_cellHeight);
    f.Field("m_collectChildren", m_collectChildren);
    f.Field("m_layers", m_layers);
    f.Field("m_rebakeWhenObstaclesChange", m_rebakeWhenObstaclesChange);
    f.Field("m_rebakeSettleSeconds", m_rebakeSettleSeconds);
}

NavBakeSettings NavMeshSurface::GetSettings() const {
    NavBakeSettings s;
    s.agentRadius = m_agentRadius;
    s.agentHeight = m_agentHeight;
    s.agentMaxClimb = m_agentMaxClimb;
    s.agentMaxSlope = m_agentMaxSlope;
    s.cellSize = m_cellSize;
    s.cellHeight = m_cellHeight;
    return s;
}

// Both filters must pass: the place in the hierarchy, if only children are collected, and the
// layer, matched by its name.
bool NavMeshSurface::Accepts(const GameObject* go) const {
    if (m_collectChildren && !go->GetTransform()->IsChildOf(GetTransform())) {
        return false;
    }
    if (m_layers.empty()) {
        return true;
    }
    const std::string& layer = Layers::LayerToName(go->GetLayer());
    return std::find(m_layers.begin(), m_layers.end(), layer) != m_layers.end();
}

namespace {
// Enabled, on an object that would be active were its root active.
bool LiveBelowRoot(const Component* c) {
    if (!c->IsEnabled()) {
        return false;
    }
    // The loop ends at the transform without a parent and never tests that one. An active child
    // under an inactive root therefore counts, while an inactive object in between rules it out.
    for (const Transform* t = c->GetTransform(); t->GetParent(); t = t->GetParent()) {
        if (!t->GetGameObject()->IsActiveSelf()) {
            return false;
        }
    }
    return true;
}
} // namespace

NavBakeInput NavMeshSurface::CollectSources(bool asIfRootsActive) const {
    NavBakeInput in;
    World& world = World::Current();
    // The world search gets the same flag, and when it is set LiveBelowRoot sorts out what the
    // wider search brings in. Without it, everything found counts.
    auto counts = [asIfRootsActive](const Component* c) { return !asIfRootsActive || LiveBelowRoot(c); };
    std::vector<NavMeshGround*> grounds;
    world.FindObjectsOfType(grounds, asIfRootsActive);
    // With no ground at all this stays infinite, so every collider falls under the height test
    // below and no obstacles are collected.
    float lowestTop = INFINITY;
    for (const NavMeshGround* g : grounds) {
        if (!counts(g) || (m_collectChildren && !g->GetTransform()->IsChildOf(GetTransform()))) {
            continue;
        }
        NavBox box = g->GetWorldBox();
        in.ground.push_back(box);
        lowestTop = std::min(lowestTop, box.center.y + box.size.y * 0.5f);
    }
    std::vector<Collider*> colliders;
    world.FindObjectsOfType(colliders, asIfRootsActive);
    for (const Collider* c : colliders) {
        const GameObject* go = c->GetGameObject();
        // Anything with a Rigidbody on it or above it is left out, since the baked mesh would keep
        // a hole where the body once stood.
        if (!counts(c) || c->IsTrigger() || go->GetComponent<NavMeshGround>() ||
            go->GetComponentInParent<Rigidbody>() || !Accepts(go)) {
            continue;
        }
        ColliderDesc d = c->GetWorldShape();
        float halfHeight = d.shape == ColliderShape::Sphere ? d.radius : d.size.y * 0.5f;
        // Measured from the lowest ground in the whole input, not from the ground under the
        // collider. With that top at 0 and a climb of 0.4, a plate reaching 0.3 is skipped and a
        // crate reaching 1 is kept.
        if (d.center.y + halfHeight <= lowestTop + m_agentMaxClimb) {
            continue;
        }
        // A sphere becomes a circle as tall as its diameter, so radius 0.5 gives height 1. Other
        // shapes go in as boxes turned by their yaw.
        if (d.shape == ColliderShape::Sphere) {
            in.obstacleCircles.push_back({d.center, d.radius, 2 * d.radius});
        } else {
            in.obstacleBoxes.push_back({d.center, d.size, d.yaw});
        }
    }
    return in;
}

bool NavMeshSurface::Bake() {
    auto start = std::chrono::steady_clock::now();
    if (const PhysicsSystem* physics = PhysicsSystem::Current()) {
        // Set before collecting and whether or not the bake succeeds. Both counters are made
        // equal, so a change that was still settling is covered by this bake and does not cause
        // another.
        m_bakedObstacles = m_seenObstacles = physics->StaticObstacleVersion();
    }
    m_settled = 0;
    bool ok = m_mesh.Bake(CollectSources(), GetSettings());
    m_lastBakeMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (NavSystem* nav = NavSystem::Current()) {
        // A failed bake has already emptied m_mesh, so the system is told to let go of it; it
        // ignores this if it uses another surface.
        if (ok) {
            nav->SurfaceBaked(*this);
        } else {
            nav->SurfaceGone(*this);
        }
    }
    return ok;
}

int NavMeshSurface::BakeAll() {
    std::vector<NavMeshSurface*> surfaces;
    World::Current().FindObjectsOfType(surfaces);
    int baked = 0;
    for (NavMeshSurface* s : surfaces) {
        // Each success makes its surface the system's current one, so after several the agents
        // walk on the last that succeeded.
        baked += s->Bake() ? 1 : 0;
    }
    return baked;
}

void NavMeshSurface::Update() {
    const PhysicsSystem* physics = PhysicsSystem::Current();
    // Needs a mesh to start from: the first bake, and the next one after a failure, must come from
    // a direct call to Bake.
    if (!m_rebakeWhenObstaclesChange || !m_mesh.IsBaked() || !physics) {
        return;
    }
    const std::uint32_t now = physics->StaticObstacleVersion();
    if (now == m_bakedObstacles) {
        return;
    }
    // Each new change starts the wait over. With a settle time of 0.5 and frames of 0.25 s, the
    // bake comes on the second frame in a row without a change.
    if (now != m_seenObstacles) {
        m_seenObstacles = now;
        m_settled = 0;
        return;
    }
    // Unscaled time, so slowing the game does not lengthen the wait.
    m_settled += Time::UnscaledDeltaTime();
    if (m_settled >= m_rebakeSettleSeconds) {
        Bake();
    }
}

void NavMeshSurface::OnDisable() {
    // The mesh itself stays in m_mesh; only the system stops using it.
    if (NavSystem* nav = NavSystem::Current()) {
        nav->SurfaceGone(*this);
    }
}

// A disabled surface may still have baked: its mesh must not outlive it in the crowd.
void NavMeshSurface::OnDestroy() {
    OnDisable();
}

} // namespace engine
