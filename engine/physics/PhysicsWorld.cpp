#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"

#include "engine/physics/detail/ColliderGeometry.h"
#include "engine/physics/detail/TriggerTracker.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <cstdio>
#include <unordered_map>

namespace engine {
namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;

struct BodyRecord;

struct ColliderRecord {
    ColliderId id = ColliderId::None;
    BodyRecord* body = nullptr;
    ColliderDesc desc;
    b2Fixture* fixture = nullptr; // null while disabled
    bool dirty = true;            // its trigger pairs must be looked at again
};

struct BodyRecord {
    BodyId id = BodyId::None;
    b2Body* body = nullptr;
    float y = 0;
    std::uint64_t userData = 0;
    std::vector<ColliderRecord*> colliders;
    b2Transform lastXf; // where the last overlap pass saw it
    bool moved = true;
};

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
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        const ColliderRecord* a = RecordOf(contact->GetFixtureA());
        const ColliderRecord* b = RecordOf(contact->GetFixtureB());
        if (!physics::HeightsOverlap(a->desc, a->body->y, b->desc, b->body->y)) {
            contact->SetEnabled(false);
        }
    }
};

class AabbCollector : public b2QueryCallback {
public:
    explicit AabbCollector(std::vector<b2Fixture*>& out) : m_out(out) {}
    bool ReportFixture(b2Fixture* fixture) override {
        m_out.push_back(fixture);
        return true;
    }

private:
    std::vector<b2Fixture*>& m_out;
};

} // namespace

struct PhysicsWorld::Impl {
    b2World world{b2Vec2(0, 0)};
    HeightFilter heightFilter;
    PhysicsLayers layers;
    Vec3 gravity{0, -9.81f, 0};
    std::unordered_map<std::uint32_t, BodyRecord> bodies;
    std::unordered_map<std::uint32_t, ColliderRecord> colliders;
    std::uint32_t nextBody = 1;
    std::uint32_t nextCollider = 1;
    TriggerTracker tracker;
    std::vector<TriggerEvent> events;
    std::vector<std::uint64_t> scratchPairs;
    std::vector<ColliderRecord*> scratchDirty;
    mutable std::vector<b2Fixture*> scratchFixtures;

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

    b2Filter FilterFor(const ColliderDesc& d) const {
        b2Filter f;
        f.categoryBits = static_cast<uint16>(PhysicsLayers::Bit(d.layer));
        // Triggers never enter the solver's contact list; the overlap pass finds them.
        f.maskBits = d.isTrigger ? 0 : static_cast<uint16>(layers.CollisionMask(d.layer));
        f.groupIndex = 0;
        return f;
    }

    void CreateFixture(ColliderRecord& c) {
        physics::ShapeInstance shape(c.desc);
        b2FixtureDef def;
        def.shape = &shape.Get();
        def.isSensor = c.desc.isTrigger;
        def.friction = c.desc.friction;
        def.restitution = 0;
        def.density = std::max(c.desc.density, 0.0f);
        def.filter = FilterFor(c.desc);
        def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        c.fixture = c.body->body->CreateFixture(&def);
        c.dirty = true;
    }

    void DestroyFixture(ColliderRecord& c) {
        if (c.fixture) {
            c.body->body->DestroyFixture(c.fixture);
            c.fixture = nullptr;
        }
    }

    // Exits carry both owners' user data; a collider being removed is still present here.
    void RaiseExits(ColliderId id) {
        std::size_t first = events.size();
        tracker.Remove(id, events);
        FillUserData(first);
    }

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

    int CheckLayer(int layer) const {
        if (layers.IsValid(layer)) {
            return layer;
        }
        Log("physics: unknown layer " + std::to_string(layer) + ", using Default");
        return PhysicsLayers::DEFAULT_LAYER;
    }

    // Pairs of two colliders that have not moved or changed since the last pass keep their state;
    // every moved or changed collider looks for the triggers it touches (or that touch it) afresh.
    void FindTriggerPairs(std::vector<std::uint64_t>& pairs) {
        for (auto& [key, b] : bodies) {
            const b2Transform& xf = b.body->GetTransform();
            if (!b.moved && (xf.p != b.lastXf.p || xf.q.s != b.lastXf.q.s || xf.q.c != b.lastXf.q.c)) {
                b.moved = true;
            }
        }
        scratchDirty.clear();
        for (auto& [key, c] : colliders) {
            c.dirty = c.dirty || c.body->moved;
            if (c.dirty && c.fixture) {
                scratchDirty.push_back(&c);
            }
        }
        for (std::uint64_t key : tracker.Pairs()) {
            const ColliderRecord* a = Collider(TriggerTracker::First(key));
            const ColliderRecord* b = Collider(TriggerTracker::Second(key));
            if (a && b && !a->dirty && !b->dirty) {
                pairs.push_back(key);
            }
        }
        for (ColliderRecord* c : scratchDirty) {
            FindPairsOf(*c, pairs);
        }
        for (auto& [key, c] : colliders) {
            c.dirty = false;
        }
        for (auto& [key, b] : bodies) {
            b.moved = false;
            b.lastXf = b.body->GetTransform();
        }
    }

    void FindPairsOf(ColliderRecord& c, std::vector<std::uint64_t>& pairs) {
        const b2Transform& xf = c.body->body->GetTransform();
        b2AABB aabb;
        c.fixture->GetShape()->ComputeAABB(&aabb, xf, 0);
        scratchFixtures.clear();
        AabbCollector collector(scratchFixtures);
        world.QueryAABB(&collector, aabb);
        for (b2Fixture* f : scratchFixtures) {
            ColliderRecord* o = RecordOf(f);
            // Colliders of one body never report each other.
            if (o->body == c.body || (!c.desc.isTrigger && !o->desc.isTrigger)) {
                continue;
            }
            if (!layers.Collide(c.desc.layer, o->desc.layer) ||
                !physics::HeightsOverlap(c.desc, c.body->y, o->desc, o->body->y)) {
                continue;
            }
            if (physics::ShapesOverlap(*c.fixture->GetShape(), xf, *f->GetShape(),
                                       o->body->body->GetTransform())) {
                pairs.push_back(TriggerTracker::Key(c.id, o->id));
            }
        }
    }

    void MarkAllDirty() {
        for (auto& [key, c] : colliders) {
            c.dirty = true;
        }
    }

    std::vector<ColliderId> QueryShape(const b2Shape& shape, const b2Transform& xf, float yLo, float yHi,
                                       LayerMask mask, bool includeTriggers) const {
        b2AABB aabb;
        shape.ComputeAABB(&aabb, xf, 0);
        scratchFixtures.clear();
        AabbCollector collector(scratchFixtures);
        world.QueryAABB(&collector, aabb);
        std::vector<ColliderId> out;
        for (b2Fixture* f : scratchFixtures) {
            const ColliderRecord* o = RecordOf(f);
            if ((!includeTriggers && o->desc.isTrigger) || (mask & PhysicsLayers::Bit(o->desc.layer)) == 0) {
                continue;
            }
            float lo, hi;
            physics::HeightRange(o->desc, o->body->y, lo, hi);
            if (lo > yHi || yLo > hi) {
                continue;
            }
            if (physics::ShapesOverlap(shape, xf, *f->GetShape(), o->body->body->GetTransform())) {
                out.push_back(o->id);
            }
        }
        std::sort(out.begin(), out.end());
        return out;
    }
};

PhysicsWorld::PhysicsWorld() : m_impl(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

const PhysicsLayers& PhysicsWorld::Layers() const {
    return m_impl->layers;
}

int PhysicsWorld::AddLayer(std::string_view name) {
    int index = m_impl->layers.Add(name);
    if (index < 0) {
        Log("physics: no room for layer \"" + std::string(name) + "\"");
    }
    return index;
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool meet) {
    m_impl->layers.SetCollision(a, b, meet);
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
    def.angle = -desc.pose.yaw;
    def.fixedRotation = desc.fixedRotation;
    def.linearDamping = desc.linearDamping;
    BodyRecord& rec = m_impl->bodies[static_cast<std::uint32_t>(id)];
    rec.id = id;
    rec.y = desc.pose.position.y;
    rec.userData = desc.userData;
    rec.body = m_impl->world.CreateBody(&def);
    return id;
}

void PhysicsWorld::DestroyBody(BodyId id) {
    BodyRecord* rec = m_impl->Body(id);
    if (!rec) {
        return;
    }
    while (!rec->colliders.empty()) {
        DestroyCollider(rec->colliders.back()->id);
    }
    m_impl->world.DestroyBody(rec->body);
    m_impl->bodies.erase(static_cast<std::uint32_t>(id));
}

bool PhysicsWorld::IsValid(BodyId id) const {
    return m_impl->Body(id) != nullptr;
}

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
    rec->moved = true;
    rec->body->SetTransform(p, -pose.yaw);
    if (rec->body->GetType() == b2_dynamicBody) {
        rec->body->SetAwake(true);
    }
}

Pose PhysicsWorld::GetBodyPose(BodyId id) const {
    const BodyRecord* rec = m_impl->Body(id);
    if (!rec) {
        return {};
    }
    b2Vec2 p = rec->body->GetPosition();
    return {{p.x, rec->y, p.y}, physics::YawFromAngle(rec->body->GetAngle())};
}

void PhysicsWorld::SetBodyType(BodyId id, BodyType type) {
    BodyRecord* rec = m_impl->Body(id);
    if (!rec || rec->body->GetType() == ToSolver(type)) {
        return;
    }
    rec->body->SetType(ToSolver(type));
    // A kinematic body would otherwise keep drifting with its last dynamic velocity.
    rec->body->SetLinearVelocity(b2Vec2(0, 0));
    rec->body->SetAngularVelocity(0);
}

BodyType PhysicsWorld::GetBodyType(BodyId id) const {
    const BodyRecord* rec = m_impl->Body(id);
    return rec ? FromSolver(rec->body->GetType()) : BodyType::Static;
}

void PhysicsWorld::SetKinematic(BodyId id, bool kinematic) {
    if (GetBodyType(id) != BodyType::Static) {
        SetBodyType(id, kinematic ? BodyType::Kinematic : BodyType::Dynamic);
    }
}

bool PhysicsWorld::IsKinematic(BodyId id) const {
    return GetBodyType(id) == BodyType::Kinematic;
}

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
    c->dirty = true;
    if (c->fixture) {
        c->fixture->SetFilterData(m_impl->FilterFor(c->desc));
    }
}

void PhysicsWorld::UpdateCollider(ColliderId id, const ColliderDesc& desc) {
    ColliderRecord* c = m_impl->Collider(id);
    if (!c) {
        return;
    }
    if (c->desc.enabled && !desc.enabled) {
        m_impl->RaiseExits(id);
    }
    m_impl->DestroyFixture(*c);
    c->desc = desc;
    c->desc.layer = m_impl->CheckLayer(desc.layer);
    if (c->desc.enabled) {
        m_impl->CreateFixture(*c);
    }
}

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
    if (!(dt > 0) || !std::isfinite(dt)) {
        return;
    }
    m_impl->world.Step(dt, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    auto& pairs = m_impl->scratchPairs;
    pairs.clear();
    m_impl->FindTriggerPairs(pairs);
    std::size_t first = m_impl->events.size();
    m_impl->tracker.Update(pairs, m_impl->events);
    m_impl->FillUserData(first);
}

std::vector<TriggerEvent> PhysicsWorld::TakeEvents() {
    std::vector<TriggerEvent> out;
    out.swap(m_impl->events);
    return out;
}

Bounds PhysicsWorld::GetBounds(ColliderId id) const {
    const ColliderRecord* c = m_impl->Collider(id);
    return c ? physics::ComputeBounds(c->desc, PlacementOf(*c->body)) : Bounds{};
}

Vec3 PhysicsWorld::ClosestPoint(ColliderId id, const Vec3& point) const {
    const ColliderRecord* c = m_impl->Collider(id);
    return c ? physics::ClosestPoint(c->desc, PlacementOf(*c->body), point) : point;
}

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
    d.size = halfExtents * 2.0f;
    physics::ShapeInstance shape(d);
    float h = physics::HalfHeight(d);
    return m_impl->QueryShape(shape.Get(), physics::ToTransform({center, yaw}), center.y - h, center.y + h,
                              mask, includeTriggers);
}

namespace {

class ClosestRay : public b2RayCastCallback {
public:
    ClosestRay(LayerMask mask, bool hitTriggers) : m_mask(mask), m_hitTriggers(hitTriggers) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        const ColliderRecord* c = RecordOf(fixture);
        if ((!m_hitTriggers && c->desc.isTrigger) || (m_mask & PhysicsLayers::Bit(c->desc.layer)) == 0) {
            return -1.0f;
        }
        m_hit = c;
        m_point = point;
        m_normal = normal;
        m_fraction = fraction;
        return fraction;
    }
    const ColliderRecord* m_hit = nullptr;
    b2Vec2 m_point{0, 0};
    b2Vec2 m_normal{0, 0};
    float m_fraction = 1;

private:
    LayerMask m_mask;
    bool m_hitTriggers;
};

} // namespace

std::optional<RayHit> PhysicsWorld::RayCast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            LayerMask mask, bool hitTriggers) const {
    Vec2 d = Vec2(direction.x, direction.z).Normalized();
    if (d.SqrLength() == 0 || !(maxDistance > 0) || !origin.IsFinite()) {
        return std::nullopt;
    }
    maxDistance = std::min(maxDistance, 1e6f);
    b2Vec2 p1 = physics::ToPlane(origin);
    b2Vec2 p2 = p1 + maxDistance * b2Vec2(d.x, d.y);
    ClosestRay ray(mask, hitTriggers);
    m_impl->world.RayCast(&ray, p1, p2);
    if (!ray.m_hit) {
        return std::nullopt;
    }
    return RayHit{ray.m_hit->id,
                  {ray.m_point.x, origin.y, ray.m_point.y},
                  {ray.m_normal.x, 0, ray.m_normal.y},
                  ray.m_fraction * maxDistance};
}

std::size_t PhysicsWorld::BodyCount() const {
    return m_impl->bodies.size();
}
std::size_t PhysicsWorld::ColliderCount() const {
    return m_impl->colliders.size();
}

} // namespace engine
