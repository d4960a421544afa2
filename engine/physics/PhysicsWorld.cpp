/*
 * Simulates bodies on the ground plane with Box2D and reports trigger overlaps that Box2D is kept
 * out of. Callers hold ids, which look up records that tie a description to its solver objects.
 * Setters change the solver at once but only list what moved or changed; Step then runs the
 * solver, searches again around the listed colliders and lets the tracker turn the resulting pair
 * set into notices. Those notices queue up, together with exits raised between steps, until
 * TakeEvents empties the queue. Queries gather candidates by bounding box, then check layer,
 * height and exact shape.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"

#include "engine/physics/detail/ColliderGeometry.h"
#include "engine/physics/detail/TriggerTracker.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <unordered_map>

namespace engine {
namespace {

// Passes per step over velocities, then over positions; more passes settle stacked or crowded
// contacts better and cost more time.
constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;

struct BodyRecord;

// One collider, enabled or not. A live one sits either in the solver (fixture set) or in a trigger
// tree (proxy set), not in both, so a query that searches both places meets it once.
struct ColliderRecord {
    ColliderId id = ColliderId::None;
    BodyRecord* body = nullptr;
    ColliderDesc desc;
    // While enabled: the shape in the body's frame, and where the solver and the trigger tree hold it.
    std::unique_ptr<physics::ShapeInstance> shape;
    b2Fixture* fixture = nullptr; // solid colliders, and triggers on dynamic bodies (for their mass)
    int proxy = b2_nullNode;      // triggers, in their layer's trigger tree
    // The tree that holds the proxy, kept apart from desc.layer because the description may
    // already name a new layer when the proxy has to be taken out of the old tree.
    int proxyLayer = 0;
    bool dirty = false; // listed for a fresh look at its trigger pairs
    bool IsLive() const { return shape != nullptr; }
};

// One body. The solver knows the plane position and angle; the height lives here and has to be
// compared separately wherever shapes may meet.
struct BodyRecord {
    BodyId id = BodyId::None;
    b2Body* body = nullptr;
    float y = 0;
    std::uint64_t userData = 0;
    std::vector<ColliderRecord*> colliders;
    // Gives the displacement for the trigger trees and shows whether the solver moved a dynamic
    // body during a step.
    b2Transform lastXf; // where the last overlap pass saw it
    bool moved = false; // listed as moved since the last overlap pass
};

// Works for any fixture of this world because CreateFixture stores the record's address in each
// one it makes, and the record outlives its fixture.
ColliderRecord* RecordOf(b2Fixture* f) {
    return reinterpret_cast<ColliderRecord*>(f->GetUserData().pointer);
}

physics::Placement PlacementOf(const BodyRecord& b) {
    return {b.body->GetTransform(), b.y};
}

b2BodyType ToSolver(BodyType t) {
    switch (t) {
    case BodyType::Static:
        return b2_staticBody;
    case BodyType::Kinematic:
        return b2_kinematicBody;
    case BodyType::Dynamic:
        return b2_dynamicBody;
    }
    return b2_staticBody;
}

BodyType FromSolver(b2BodyType t) {
    return t == b2_dynamicBody ? BodyType::Dynamic
                               : (t == b2_kinematicBody ? BodyType::Kinematic : BodyType::Static);
}

// Solid contacts only meet when the shapes' height ranges meet too.
class HeightFilter : public b2ContactListener {
public:
    // Box2D enables a contact again on each update, so disabling it here holds for one step and
    // the heights are compared anew in the next. Two boxes that cross on the plane, one spanning
    // heights 0 to 1 and the other 3 to 4, thus pass over each other.
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        const ColliderRecord* a = RecordOf(contact->GetFixtureA());
        const ColliderRecord* b = RecordOf(contact->GetFixtureB());
        if (!physics::HeightsOverlap(a->desc, a->body->y, b->desc, b->body->y)) {
            contact->SetEnabled(false);
        }
    }
};

// Gathers the colliders whose shapes' boxes touch a box: from the solver's broad phase (solid
// colliders, and the triggers of dynamic bodies as sensors) and from a trigger tree (other triggers).
class AabbCollector : public b2QueryCallback {
public:
    explicit AabbCollector(std::vector<ColliderRecord*>& out) : m_out(out) {}
    void SetTree(const b2DynamicTree* tree) { m_triggers = tree; }
    // Returning true asks for the next candidate; false would end the search early. Candidates
    // come from enlarged boxes, so callers still have to test the real shapes.
    bool ReportFixture(b2Fixture* fixture) override {
        m_out.push_back(RecordOf(fixture));
        return true;
    }
    bool QueryCallback(int proxy) {
        m_out.push_back(static_cast<ColliderRecord*>(m_triggers->GetUserData(proxy)));
        return true;
    }

private:
    std::vector<ColliderRecord*>& m_out;
    const b2DynamicTree* m_triggers = nullptr;
};

} // namespace

// All state behind the public methods. Colliders point to their body and bodies list their
// colliders, so creating, attaching and destroying must change both sides together.
struct PhysicsWorld::Impl {
    // The solver's own gravity stays zero because its plane is horizontal; the vector in `gravity`
    // is kept apart and never reaches it.
    b2World world{b2Vec2(0, 0)};
    HeightFilter heightFilter;
    PhysicsLayers layers;
    Vec3 gravity{0, -9.81f, 0};
    // Fixtures, trees and other records hold raw addresses of the records in these two maps. An
    // unordered_map keeps its elements in place when it grows; a container that moves them would
    // leave those addresses dangling.
    std::unordered_map<std::uint32_t, BodyRecord> bodies;
    std::unordered_map<std::uint32_t, ColliderRecord> colliders;
    // Ids count up from 1, which leaves 0 to mean None.
    std::uint32_t nextBody = 1;
    std::uint32_t nextCollider = 1;
    // Triggers of static and kinematic bodies live here rather than in the solver, whose broad phase
    // would otherwise pair every moved trigger with its neighbours each step only to have the filter
    // throw the pairs away. One tree per layer, so a moved trigger only looks among the layers it
    // meets (items only ever wait for characters, not for the thousands of other items). A dynamic
    // body's triggers stay in the solver as sensors: they carry its mass, and the solver moves them.
    std::array<b2DynamicTree, PhysicsLayers::MAX_LAYERS> triggerTrees;
    // Proxies per tree, so that queries and rays can pass over empty trees. CreateFixture and
    // DestroyFixture have to keep the counts in step.
    std::array<int, PhysicsLayers::MAX_LAYERS> triggerCounts{};
    TriggerTracker tracker;
    std::vector<TriggerEvent> events;
    std::vector<std::uint64_t> scratchPairs;
    // Since the last overlap pass: bodies that moved and colliders whose pairs need a fresh look, by id
    // (a record may be destroyed in between).
    std::vector<BodyId> movedBodies;
    std::vector<ColliderId> dirtyColliders;
    std::vector<ColliderRecord*> scratchDirty;
    // Working buffer of FindPairsOf and QueryShape. Const queries write to it as well, so two
    // searches on one world must not overlap in time.
    mutable std::vector<ColliderRecord*> scratchFound;

    Impl() { world.SetContactListener(&heightFilter); }

    BodyRecord* Body(BodyId id) {
        auto it = bodies.find(static_cast<std::uint32_t>(id));
        return it == bodies.end() ? nullptr : &it->second;
    }
    const BodyRecord* Body(BodyId id) const { return const_cast<Impl*>(this)->Body(id); }
    ColliderRecord* Collider(ColliderId id) {
        auto it = colliders.find(static_cast<std::uint32_t>(id));
        return it == colliders.end() ? nullptr : &it->second;
    }
    const ColliderRecord* Collider(ColliderId id) const { return const_cast<Impl*>(this)->Collider(id); }

    // Box2D lets two fixtures touch when each one's mask holds the other's category, and a group
    // index of 0 leaves the choice to those bits. The fixture keeps a copy of the filter, so a
    // change of layer or matrix has to send it again.
    b2Filter FilterFor(const ColliderDesc& d) const {
        b2Filter f;
        f.categoryBits = static_cast<uint16>(PhysicsLayers::Bit(d.layer));
        // Triggers never enter the solver's contact list; the overlap pass finds them.
        f.maskBits = d.isTrigger ? 0 : static_cast<uint16>(layers.CollisionMask(d.layer));
        f.groupIndex = 0;
        return f;
    }

    // The flag keeps an id from being listed twice between passes. It stays set until the end of
    // FindTriggerPairs, which also reads it to decide which old pairs may be carried over.
    void MarkDirty(ColliderRecord& c) {
        if (!c.dirty) {
            c.dirty = true;
            dirtyColliders.push_back(c.id);
        }
    }
    void MarkMoved(BodyRecord& b) {
        if (!b.moved) {
            b.moved = true;
            movedBodies.push_back(b.id);
        }
    }

    // Needs a live collider, since a disabled one has no shape.
    b2AABB TreeBox(const ColliderRecord& c) const {
        b2AABB aabb;
        c.shape->Get().ComputeAABB(&aabb, c.body->body->GetTransform(), 0);
        return aabb;
    }

    // Solid colliders go to the solver; so do the triggers of a dynamic body, as sensors that never
    // meet anything in it (the body's mass counts them); other triggers go to their layer's tree.
    void CreateFixture(ColliderRecord& c) {
        // The solver clones the shape it is given; this one stays with the record for the exact
        // overlap tests.
        c.shape = std::make_unique<physics::ShapeInstance>(c.desc);
        if (!c.desc.isTrigger || c.body->body->GetType() == b2_dynamicBody) {
            b2FixtureDef def;
            def.shape = &c.shape->Get();
            def.isSensor = c.desc.isTrigger;
            def.friction = c.desc.friction;
            def.restitution = 0;
            // A negative density counts as 0, so a collider can add no mass but cannot take any
            // away.
            def.density = std::max(c.desc.density, 0.0f);
            def.filter = FilterFor(c.desc);
            def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
            c.fixture = c.body->body->CreateFixture(&def);
        }
        if (c.desc.isTrigger && !c.fixture) {
            c.proxyLayer = std::clamp(c.desc.layer, 0, PhysicsLayers::MAX_LAYERS - 1);
            c.proxy = triggerTrees[static_cast<std::size_t>(c.proxyLayer)].CreateProxy(TreeBox(c), &c);
            ++triggerCounts[static_cast<std::size_t>(c.proxyLayer)];
        }
        // A new or rebuilt collider may overlap things that stand still, so it has to be searched
        // for even if nothing moves.
        MarkDirty(c);
    }

    // Goes by the stored fixture and proxy, not by the description or body type, which may have
    // changed since they were made. It raises no exits: a caller that rebuilds the collider keeps
    // its pairs until the next pass, and one that switches it off calls RaiseExits first.
    void DestroyFixture(ColliderRecord& c) {
        if (c.fixture) {
            c.body->body->DestroyFixture(c.fixture);
            c.fixture = nullptr;
        }
        if (c.proxy != b2_nullNode) {
            triggerTrees[static_cast<std::size_t>(c.proxyLayer)].DestroyProxy(c.proxy);
            --triggerCounts[static_cast<std::size_t>(c.proxyLayer)];
            c.proxy = b2_nullNode;
        }
        c.shape.reset();
    }

    // Exits carry both owners' user data; a collider being removed is still present here.
    void RaiseExits(ColliderId id) {
        std::size_t first = events.size();
        tracker.Remove(id, events);
        FillUserData(first);
    }

    // Fills in only the notices from `first` on. Earlier ones already have their data, and the
    // colliders they name may be gone by now. A side whose collider no longer exists keeps 0.
    void FillUserData(std::size_t first) {
        for (std::size_t i = first; i < events.size(); ++i) {
            if (const ColliderRecord* a = Collider(events[i].a)) {
                events[i].userDataA = a->desc.userData;
            }
            if (const ColliderRecord* b = Collider(events[i].b)) {
                events[i].userDataB = b->desc.userData;
            }
        }
    }

    // Each layer stored in a description passes through here, so it is valid wherever it later
    // picks a bit or a tree.
    int CheckLayer(int layer) const {
        if (layers.IsValid(layer)) {
            return layer;
        }
        Log("physics: unknown layer " + std::to_string(layer) + ", using Default");
        return PhysicsLayers::DEFAULT_LAYER;
    }

    // Pairs of two colliders that have not moved or changed since the last pass keep their state;
    // every moved or changed collider looks for the triggers it touches (or that touch it) afresh.
    // Only the bodies that moved and the colliders that changed are looked at.
    void FindTriggerPairs(std::vector<std::uint64_t>& pairs) {
        // The solver moves dynamic bodies only; everything else moves through SetBodyPose.
        for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
            if (b->GetType() != b2_dynamicBody) {
                continue;
            }
            BodyRecord& rec = *reinterpret_cast<BodyRecord*>(b->GetUserData().pointer);
            const b2Transform& xf = b->GetTransform();
            if (xf.p != rec.lastXf.p || xf.q.s != rec.lastXf.q.s || xf.q.c != rec.lastXf.q.c) {
                MarkMoved(rec);
            }
        }
        // All listed proxies are moved before the first search below; otherwise a moved collider
        // could look for a moved trigger in its old place.
        for (BodyId id : movedBodies) {
            BodyRecord* b = Body(id);
            if (!b) {
                continue;
            }
            const b2Transform& xf = b->body->GetTransform();
            for (ColliderRecord* c : b->colliders) {
                MarkDirty(*c);
                if (c->proxy != b2_nullNode) {
                    // The last argument is the displacement since the previous pass, with which
                    // Box2D stretches the stored box ahead of the motion. From (2, 0) to (5, 0) it
                    // is (3, 0), so lastXf may only be renewed after all of the body's colliders
                    // are done.
                    triggerTrees[static_cast<std::size_t>(c->proxyLayer)].MoveProxy(c->proxy, TreeBox(*c),
                                                                                    xf.p - b->lastXf.p);
                }
            }
            b->lastXf = xf;
            b->moved = false;
        }
        movedBodies.clear();
        scratchDirty.clear();
        // Disabled colliders can be listed too, but without a shape they cannot be searched for.
        for (ColliderId id : dirtyColliders) {
            if (ColliderRecord* c = Collider(id); c && c->IsLive()) {
                scratchDirty.push_back(c);
            }
        }
        // Carries over the pairs whose two sides are both unlisted. A pair with a listed side is
        // left out here and comes back only if the search below finds it again; that is how it
        // ends when they part.
        for (std::uint64_t key : tracker.Pairs()) {
            const ColliderRecord* a = Collider(TriggerTracker::First(key));
            const ColliderRecord* b = Collider(TriggerTracker::Second(key));
            if (a && b && !a->dirty && !b->dirty) {
                pairs.push_back(key);
            }
        }
        // A collider that stayed put needs no search of its own, as the one that moved finds it.
        // When both are listed, the pair turns up once from each side.
        for (ColliderRecord* c : scratchDirty) {
            FindPairsOf(*c, pairs);
        }
        // Clears the flags over the full list, not over scratchDirty: a disabled collider left
        // flagged would never be listed again after it is enabled.
        for (ColliderId id : dirtyColliders) {
            if (ColliderRecord* c = Collider(id)) {
                c->dirty = false;
            }
        }
        dirtyColliders.clear();
    }

    // Everything in the solver, and the triggers of the layers in `mask`.
    void Gather(const b2AABB& aabb, LayerMask mask, std::vector<ColliderRecord*>& out) const {
        out.clear();
        AabbCollector collector(out);
        // The solver's search ignores collision filters, so it also returns colliders outside
        // `mask`, and both callers check the layer again.
        world.QueryAABB(&collector, aabb);
        for (int layer = 0; layer < PhysicsLayers::MAX_LAYERS; ++layer) {
            const b2DynamicTree& tree = triggerTrees[static_cast<std::size_t>(layer)];
            if ((mask & PhysicsLayers::Bit(layer)) != 0 &&
                triggerCounts[static_cast<std::size_t>(layer)] > 0) {
                collector.SetTree(&tree);
                tree.Query(&collector, aabb);
            }
        }
    }

    // Adds every pair of this collider in which at least one side is a trigger. A solid collider
    // can start the search too, which is how a moving body finds a trigger that stands still.
    void FindPairsOf(ColliderRecord& c, std::vector<std::uint64_t>& pairs) {
        const b2Transform& xf = c.body->body->GetTransform();
        b2AABB aabb;
        c.shape->Get().ComputeAABB(&aabb, xf, 0);
        Gather(aabb, layers.CollisionMask(c.desc.layer), scratchFound);
        for (const ColliderRecord* o : scratchFound) {
            // Colliders of one body never report each other.
            if (o->body == c.body || (!c.desc.isTrigger && !o->desc.isTrigger)) {
                continue;
            }
            if (!layers.Collide(c.desc.layer, o->desc.layer) ||
                !physics::HeightsOverlap(c.desc, c.body->y, o->desc, o->body->y)) {
                continue;
            }
            // The exact shape test costs the most and comes last, after the cheap body, layer and
            // height checks.
            if (physics::ShapesOverlap(c.shape->Get(), xf, o->shape->Get(), o->body->body->GetTransform())) {
                pairs.push_back(TriggerTracker::Key(c.id, o->id));
            }
        }
    }

    // For changes that can affect pairs in which neither collider moved.
    void MarkAllDirty() {
        for (auto& [key, c] : colliders) {
            MarkDirty(c);
        }
    }

    std::vector<ColliderId> QueryShape(const b2Shape& shape, const b2Transform& xf, float yLo, float yHi,
                                       LayerMask mask, bool includeTriggers) const {
        b2AABB aabb;
        shape.ComputeAABB(&aabb, xf, 0);
        Gather(aabb, mask, scratchFound);
        std::vector<ColliderId> out;
        for (const ColliderRecord* o : scratchFound) {
            if ((!includeTriggers && o->desc.isTrigger) || (mask & PhysicsLayers::Bit(o->desc.layer)) == 0) {
                continue;
            }
            float lo, hi;
            physics::HeightRange(o->desc, o->body->y, lo, hi);
            // Ranges that just touch still count: a query from 0 to 2 keeps a collider that spans
            // 2 to 3.
            if (lo > yHi || yLo > hi) {
                continue;
            }
            if (physics::ShapesOverlap(shape, xf, o->shape->Get(), o->body->body->GetTransform())) {
                out.push_back(o->id);
            }
        }
        // Tree order depends on how the trees were built; sorting by id gives callers a stable
        // order.
        std::sort(out.begin(), out.end());
        return out;
    }

    // A body turning dynamic (or back) takes its triggers' mass along.
    void RefitTriggers(BodyRecord& b) {
        for (ColliderRecord* c : b.colliders) {
            if (c->desc.isTrigger && c->IsLive()) {
                DestroyFixture(*c);
                CreateFixture(*c);
            }
        }
    }
};

PhysicsWorld::PhysicsWorld() : m_impl(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

const PhysicsLayers& PhysicsWorld::Layers() const {
    return m_impl->layers;
}

// Returns a negative index, after logging it, when the layer could not be added.
int PhysicsWorld::AddLayer(std::string_view name) {
    int index = m_impl->layers.Add(name);
    if (index < 0) {
        Log("physics: no room for layer \"" + std::string(name) + "\"");
    }
    return index;
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool meet) {
    m_impl->layers.SetCollision(a, b, meet);
    // Without this, pairs at rest would keep the state they had under the old matrix.
    m_impl->MarkAllDirty();
    for (auto& [key, c] : m_impl->colliders) {
        if (c.fixture) {
            c.fixture->SetFilterData(m_impl->FilterFor(c.desc));
        }
    }
}

Vec3 PhysicsWorld::Gravity() const {
    return m_impl->gravity;
}
void PhysicsWorld::SetGravity(const Vec3& g) {
    m_impl->gravity = g;
}

BodyId PhysicsWorld::CreateBody(const BodyDesc& desc) {
    auto id = static_cast<BodyId>(m_impl->nextBody++);
    b2BodyDef def;
    def.type = ToSolver(desc.type);
    def.position = physics::ToPlane(desc.pose.position);
    // Yaw turns +Z towards +X while the plane's angle turns x towards y, which is world z, so the
    // sign flips: a yaw of 0.5 becomes an angle of -0.5.
    def.angle = -desc.pose.yaw;
    def.fixedRotation = desc.fixedRotation;
    def.linearDamping = desc.linearDamping;
    // The record is made first because the solver body stores its address as user data.
    BodyRecord& rec = m_impl->bodies[static_cast<std::uint32_t>(id)];
    rec.id = id;
    rec.y = desc.pose.position.y;
    rec.userData = desc.userData;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rec);
    rec.body = m_impl->world.CreateBody(&def);
    rec.lastXf = rec.body->GetTransform();
    return id;
}

void PhysicsWorld::DestroyBody(BodyId id) {
    BodyRecord* rec = m_impl->Body(id);
    if (!rec) {
        return;
    }
    // Goes through DestroyCollider so that open pairs get their exits. The loop ends because each
    // call takes the collider off this list.
    while (!rec->colliders.empty()) {
        DestroyCollider(rec->colliders.back()->id);
    }
    m_impl->world.DestroyBody(rec->body);
    m_impl->bodies.erase(static_cast<std::uint32_t>(id));
}

bool PhysicsWorld::IsValid(BodyId id) const {
    return m_impl->Body(id) != nullptr;
}

// A pose with a non-finite number is ignored and the old one stays. Otherwise the body is listed
// as moved, and the next Step updates its trigger pairs.
void PhysicsWorld::SetBodyPose(BodyId id, const Pose& pose) {
    BodyRecord* rec = m_impl->Body(id);
    if (!rec || !pose.position.IsFinite() || !std::isfinite(pose.yaw)) {
        return;
    }
    b2Vec2 p = physics::ToPlane(pose.position);
    // A sync that re-sends unchanged poses every step must not cost a fresh overlap search.
    if (p == rec->body->GetPosition() && -pose.yaw == rec->body->GetAngle() && pose.position.y == rec->y) {
        return;
    }
    rec->y = pose.position.y;
    m_impl->MarkMoved(*rec);
    rec->body->SetTransform(p, -pose.yaw);
    if (rec->body->GetType() == b2_dynamicBody) {
        // A sleeping body would stay at the new place without reacting to what it now touches.
        rec->body->SetAwake(true);
    }
}

Pose PhysicsWorld::GetBodyPose(BodyId id) const {
    const BodyRecord* rec = m_impl->Body(id);
    if (!rec) {
        return {};
    }
    // The solver holds only the plane position, so the height comes from the record.
    b2Vec2 p = rec->body->GetPosition();
    return {{p.x, rec->y, p.y}, physics::YawFromAngle(rec->body->GetAngle())};
}

void PhysicsWorld::SetBodyType(BodyId id, BodyType type) {
    BodyRecord* rec = m_impl->Body(id);
    // Setting the type a body already has returns here, so its velocity is kept.
    if (!rec || rec->body->GetType() == ToSolver(type)) {
        return;
    }
    const bool wasDynamic = rec->body->GetType() == b2_dynamicBody;
    rec->body->SetType(ToSolver(type));
    // A kinematic body would otherwise keep drifting with its last dynamic velocity.
    rec->body->SetLinearVelocity(b2Vec2(0, 0));
    rec->body->SetAngularVelocity(0);
    // Only a change into or out of dynamic moves triggers between solver and trees; static to
    // kinematic leaves them where they are.
    if (wasDynamic != (type == BodyType::Dynamic)) {
        m_impl->RefitTriggers(*rec);
    }
}

BodyType PhysicsWorld::GetBodyType(BodyId id) const {
    const BodyRecord* rec = m_impl->Body(id);
    return rec ? FromSolver(rec->body->GetType()) : BodyType::Static;
}

void PhysicsWorld::SetKinematic(BodyId id, bool kinematic) {
    // A static body stays static. An unknown id also reads as Static and ends here.
    if (GetBodyType(id) != BodyType::Static) {
        SetBodyType(id, kinematic ? BodyType::Kinematic : BodyType::Dynamic);
    }
}

bool PhysicsWorld::IsKinematic(BodyId id) const {
    return GetBodyType(id) == BodyType::Kinematic;
}

// Has an effect on dynamic bodies only, and drops the vertical part.
void PhysicsWorld::SetVelocity(BodyId id, const Vec3& velocity) {
    BodyRecord* rec = m_impl->Body(id);
    if (!rec || rec->body->GetType() != b2_dynamicBody || !velocity.IsFinite()) {
        return;
    }
    rec->body->SetLinearVelocity(physics::ToPlane(velocity));
}

Vec3 PhysicsWorld::GetVelocity(BodyId id) const {
    const BodyRecord* rec = m_impl->Body(id);
    if (!rec) {
        return {};
    }
    b2Vec2 v = rec->body->GetLinearVelocity();
    return {v.x, 0, v.y};
}

void PhysicsWorld::SetLinearDamping(BodyId id, float damping) {
    if (BodyRecord* rec = m_impl->Body(id); rec && std::isfinite(damping)) {
        rec->body->SetLinearDamping(std::max(0.0f, damping));
    }
}

std::uint64_t PhysicsWorld::GetBodyUserData(BodyId id) const {
    const BodyRecord* rec = m_impl->Body(id);
    return rec ? rec->userData : 0;
}

// A disabled collider still gets an id, a record and a place in its body's list; only its shape
// and its place in solver or tree wait until it is enabled.
ColliderId PhysicsWorld::CreateCollider(BodyId body, const ColliderDesc& desc) {
    BodyRecord* b = m_impl->Body(body);
    if (!b) {
        Log("physics: collider needs a body (id " + std::to_string(static_cast<unsigned>(body)) +
            " unknown)");
        return ColliderId::None;
    }
    auto id = static_cast<ColliderId>(m_impl->nextCollider++);
    ColliderRecord& c = m_impl->colliders[static_cast<std::uint32_t>(id)];
    c.id = id;
    c.body = b;
    c.desc = desc;
    c.desc.layer = m_impl->CheckLayer(desc.layer);
    b->colliders.push_back(&c);
    if (c.desc.enabled) {
        m_impl->CreateFixture(c);
    }
    return id;
}

void PhysicsWorld::DestroyCollider(ColliderId id) {
    ColliderRecord* c = m_impl->Collider(id);
    if (!c) {
        return;
    }
    // The order matters: exits need the record for user data, removing the fixture needs the body
    // link, and the record itself goes last because `c` and `list` refer into it.
    m_impl->RaiseExits(id);
    m_impl->DestroyFixture(*c);
    auto& list = c->body->colliders;
    list.erase(std::remove(list.begin(), list.end(), c), list.end());
    m_impl->colliders.erase(static_cast<std::uint32_t>(id));
}

bool PhysicsWorld::IsValid(ColliderId id) const {
    return m_impl->Collider(id) != nullptr;
}

void PhysicsWorld::SetColliderEnabled(ColliderId id, bool enabled) {
    ColliderRecord* c = m_impl->Collider(id);
    if (!c || c->desc.enabled == enabled) {
        return;
    }
    c->desc.enabled = enabled;
    if (enabled) {
        m_impl->CreateFixture(*c);
    } else {
        // The exits are queued now instead of at the next Step. Enabling has no such shortcut: its
        // Enter comes from the next overlap pass.
        m_impl->RaiseExits(id);
        m_impl->DestroyFixture(*c);
    }
}

bool PhysicsWorld::IsColliderEnabled(ColliderId id) const {
    const ColliderRecord* c = m_impl->Collider(id);
    return c && c->desc.enabled;
}

void PhysicsWorld::SetColliderLayer(ColliderId id, int layer) {
    ColliderRecord* c = m_impl->Collider(id);
    if (!c) {
        return;
    }
    c->desc.layer = m_impl->CheckLayer(layer);
    m_impl->MarkDirty(*c);
    if (c->fixture) {
        // Trees are chosen by the current matrix at search time, but the solver works from its
        // copy of the filter.
        c->fixture->SetFilterData(m_impl->FilterFor(c->desc));
    }
    if (c->proxy != b2_nullNode && c->proxyLayer != c->desc.layer) {
        // Over to the new layer's trigger tree.
        m_impl->DestroyFixture(*c);
        m_impl->CreateFixture(*c);
    }
}

// Rebuilds the shape even if nothing differs. A collider that stays enabled keeps its pairs, and
// the next pass decides whether they go on or end.
void PhysicsWorld::UpdateCollider(ColliderId id, const ColliderDesc& desc) {
    ColliderRecord* c = m_impl->Collider(id);
    if (!c) {
        return;
    }
    if (c->desc.enabled && !desc.enabled) {
        // Comes before the new description is stored, so the exits carry the user data the pair
        // was reported with.
        m_impl->RaiseExits(id);
    }
    m_impl->DestroyFixture(*c);
    c->desc = desc;
    c->desc.layer = m_impl->CheckLayer(desc.layer);
    if (c->desc.enabled) {
        m_impl->CreateFixture(*c);
    }
}

// The reference points into the record and lasts until the collider is destroyed. An unknown id
// gives a shared default description.
const ColliderDesc& PhysicsWorld::GetCollider(ColliderId id) const {
    static const ColliderDesc NONE;
    const ColliderRecord* c = m_impl->Collider(id);
    return c ? c->desc : NONE;
}

void PhysicsWorld::AttachCollider(ColliderId id, BodyId body) {
    ColliderRecord* c = m_impl->Collider(id);
    BodyRecord* b = m_impl->Body(body);
    if (!c || !b || c->body == b) {
        return;
    }
    // Must come before the body link changes, since the fixture has to be destroyed through the
    // body that owns it. No exits are raised; the next pass settles the pairs.
    m_impl->DestroyFixture(*c);
    auto& list = c->body->colliders;
    list.erase(std::remove(list.begin(), list.end(), c), list.end());
    c->body = b;
    b->colliders.push_back(c);
    if (c->desc.enabled) {
        m_impl->CreateFixture(*c);
    }
}

BodyId PhysicsWorld::GetColliderBody(ColliderId id) const {
    const ColliderRecord* c = m_impl->Collider(id);
    return c ? c->body->id : BodyId::None;
}

void PhysicsWorld::Step(float dt) {
    // Written as a negated comparison so that NaN is rejected too. A refused step raises no
    // notices, not even Stay.
    if (!(dt > 0) || !std::isfinite(dt)) {
        return;
    }
    m_impl->world.Step(dt, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    auto& pairs = m_impl->scratchPairs;
    pairs.clear();
    m_impl->FindTriggerPairs(pairs);
    // The queue may already hold exits raised since the last step, or notices nobody has taken
    // yet; new ones are added behind them.
    std::size_t first = m_impl->events.size();
    m_impl->tracker.Update(pairs, m_impl->events);
    m_impl->FillUserData(first);
}

std::vector<TriggerEvent> PhysicsWorld::TakeEvents() {
    std::vector<TriggerEvent> out;
    out.swap(m_impl->events);
    return out;
}

void PhysicsWorld::TakeEvents(std::vector<TriggerEvent>& out) {
    // Clearing first matters, because the swap makes the caller's vector the new queue and old
    // notices would be delivered again. A caller that passes the same vector each time reuses its
    // memory.
    out.clear();
    out.swap(m_impl->events);
}

// Works from the description, so disabled colliders have bounds too.
Bounds PhysicsWorld::GetBounds(ColliderId id) const {
    const ColliderRecord* c = m_impl->Collider(id);
    return c ? physics::ComputeBounds(c->desc, PlacementOf(*c->body)) : Bounds{};
}

Vec3 PhysicsWorld::ClosestPoint(ColliderId id, const Vec3& point) const {
    const ColliderRecord* c = m_impl->Collider(id);
    return c ? physics::ClosestPoint(c->desc, PlacementOf(*c->body), point) : point;
}

// Tests these two colliders as they stand, without regard to layers, triggers or whether they are
// enabled. The shapes are built afresh because a disabled collider has none.
bool PhysicsWorld::Overlap(ColliderId a, ColliderId b) const {
    const ColliderRecord* ca = m_impl->Collider(a);
    const ColliderRecord* cb = m_impl->Collider(b);
    if (!ca || !cb || !physics::HeightsOverlap(ca->desc, ca->body->y, cb->desc, cb->body->y)) {
        return false;
    }
    physics::ShapeInstance sa(ca->desc);
    physics::ShapeInstance sb(cb->desc);
    return physics::ShapesOverlap(sa.Get(), ca->body->body->GetTransform(), sb.Get(),
                                  cb->body->body->GetTransform());
}

// Empty when either id is unknown or the height ranges do not meet, whatever the shapes do on the
// plane.
std::optional<Penetration> PhysicsWorld::ComputePenetration(ColliderId a, ColliderId b) const {
    const ColliderRecord* ca = m_impl->Collider(a);
    const ColliderRecord* cb = m_impl->Collider(b);
    if (!ca || !cb || !physics::HeightsOverlap(ca->desc, ca->body->y, cb->desc, cb->body->y)) {
        return std::nullopt;
    }
    physics::ShapeInstance sa(ca->desc);
    physics::ShapeInstance sb(cb->desc);
    return physics::ComputePenetration(sa.Get(), ca->body->body->GetTransform(), sb.Get(),
                                       cb->body->body->GetTransform());
}

std::vector<ColliderId> PhysicsWorld::OverlapSphere(const Vec3& center, float radius, LayerMask mask,
                                                    bool includeTriggers) const {
    ColliderDesc d;
    d.shape = ColliderShape::Sphere;
    d.radius = radius;
    physics::ShapeInstance shape(d);
    float r = physics::HalfHeight(d);
    return m_impl->QueryShape(shape.Get(), physics::ToTransform({center, 0}), center.y - r, center.y + r,
                              mask, includeTriggers);
}

std::vector<ColliderId> PhysicsWorld::OverlapBox(const Vec3& center, const Vec3& halfExtents, float yaw,
                                                 LayerMask mask, bool includeTriggers) const {
    ColliderDesc d;
    // Descriptions hold full sizes: half extents of (1, 2, 3) become a size of (2, 4, 6).
    d.size = halfExtents * 2.0f;
    physics::ShapeInstance shape(d);
    float h = physics::HalfHeight(d);
    return m_impl->QueryShape(shape.Get(), physics::ToTransform({center, yaw}), center.y - h, center.y + h,
                              mask, includeTriggers);
}

namespace {

// The nearest hit along the ray: colliders in the solver (a dynamic body's triggers among them), then
// triggers from the trigger trees up to the nearest hit so far.
class ClosestRay : public b2RayCastCallback {
public:
    ClosestRay(LayerMask mask, bool hitTriggers) : m_mask(mask), m_hitTriggers(hitTriggers) {}
    void SetTree(const b2DynamicTree* tree) { m_triggers = tree; }
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        const ColliderRecord* c = RecordOf(fixture);
        if ((!m_hitTriggers && fixture->IsSensor()) || (m_mask & PhysicsLayers::Bit(c->desc.layer)) == 0) {
            // In Box2D's ray callback a negative value skips this fixture and leaves the ray at
            // its length.
            return -1.0f;
        }
        Hit(c, point, normal, fraction);
        // Cuts the ray off at this hit, so later reports lie no farther away and the last one
        // stored is the nearest.
        return fraction;
    }
    float RayCastCallback(const b2RayCastInput& input, int proxy) {
        const auto* c = static_cast<const ColliderRecord*>(m_triggers->GetUserData(proxy));
        b2RayCastOutput out;
        if ((m_mask & PhysicsLayers::Bit(c->desc.layer)) == 0 ||
            !c->shape->Get().RayCast(&out, input, c->body->body->GetTransform(), 0)) {
            // Handing back the current limit lets the tree search go on with the ray unchanged.
            return input.maxFraction;
        }
        Hit(c, input.p1 + out.fraction * (input.p2 - input.p1), out.normal, out.fraction);
        return out.fraction;
    }
    // Overwrites without comparing distances, relying on both callbacks to shorten the ray after
    // each hit.
    void Hit(const ColliderRecord* c, const b2Vec2& point, const b2Vec2& normal, float fraction) {
        m_hit = c;
        m_point = point;
        m_normal = normal;
        m_fraction = fraction;
    }
    const ColliderRecord* m_hit = nullptr;
    b2Vec2 m_point{0, 0};
    b2Vec2 m_normal{0, 0};
    float m_fraction = 1;

private:
    LayerMask m_mask;
    bool m_hitTriggers;
    const b2DynamicTree* m_triggers = nullptr;
};

} // namespace

// Casts along the plane: the vertical part of `direction` is dropped, colliders are not checked
// for height, and the hit point takes the origin's height.
std::optional<RayHit> PhysicsWorld::RayCast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            LayerMask mask, bool hitTriggers) const {
    Vec2 d = Vec2(direction.x, direction.z).Normalized();
    // A straight up or down direction has no length on the plane and gives no hit; Box2D needs a
    // ray of some length.
    if (d.SqrLength() == 0 || !(maxDistance > 0) || !origin.IsFinite()) {
        return std::nullopt;
    }
    // Keeps the end point finite when a caller passes infinity as "no limit".
    maxDistance = std::min(maxDistance, 1e6f);
    b2Vec2 p1 = physics::ToPlane(origin);
    b2Vec2 p2 = p1 + maxDistance * b2Vec2(d.x, d.y);
    ClosestRay ray(mask, hitTriggers);
    m_impl->world.RayCast(&ray, p1, p2);
    for (int layer = 0; hitTriggers && layer < PhysicsLayers::MAX_LAYERS; ++layer) {
        if ((mask & PhysicsLayers::Bit(layer)) == 0 ||
            m_impl->triggerCounts[static_cast<std::size_t>(layer)] == 0) {
            continue;
        }
        b2RayCastInput input;
        input.p1 = p1;
        input.p2 = p2;
        // Starts each tree from the nearest hit so far. After a solver hit at fraction 0.25,
        // triggers beyond a quarter of the ray are not considered.
        input.maxFraction = ray.m_hit ? ray.m_fraction : 1.0f;
        ray.SetTree(&m_impl->triggerTrees[static_cast<std::size_t>(layer)]);
        m_impl->triggerTrees[static_cast<std::size_t>(layer)].RayCast(&ray, input);
    }
    if (!ray.m_hit) {
        return std::nullopt;
    }
    // The fraction is a share of the limited length: 0.25 of a ray of 20 is a distance of 5.
    return RayHit{ray.m_hit->id,
                  {ray.m_point.x, origin.y, ray.m_point.y},
                  {ray.m_normal.x, 0, ray.m_normal.y},
                  ray.m_fraction * maxDistance};
}

std::size_t PhysicsWorld::BodyCount() const {
    return m_impl->bodies.size();
}
// Disabled colliders count as well, since they keep their records.
std::size_t PhysicsWorld::ColliderCount() const {
    return m_impl->colliders.size();
}

} // namespace engine
