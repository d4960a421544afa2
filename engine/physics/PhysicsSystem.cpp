/*
 * Keeps a plane physics world in step with the scene's Rigidbody and Collider components. Binding
 * gives a component its body or collider in m_world; OnPhysicsStep then pushes changed transforms
 * in, steps, and writes the x and z of non-kinematic bodies back. Trigger events wait in m_world
 * until DeliverPending hands them out, at OnTriggerDispatch or when a collider is destroyed. They
 * carry instance ids rather than pointers, and m_known resolves those, so a collider destroyed in
 * the meantime is simply not found. m_colliders and m_bodies list what is bound now, while m_known
 * also keeps disabled colliders.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TransformPose.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Marks an object layer not looked up yet; real physics layer indices start at 0.
constexpr int UNMAPPED = -1;
// Shape changes smaller than this are rounding from recomputing a child's pose.
constexpr float SHAPE_EPSILON = 1e-4f;

bool Near(const Vec3& a, const Vec3& b) {
    return std::fabs(a.x - b.x) <= SHAPE_EPSILON && std::fabs(a.y - b.y) <= SHAPE_EPSILON &&
           std::fabs(a.z - b.z) <= SHAPE_EPSILON;
}

bool SameShape(const ColliderDesc& a, const ColliderDesc& b) {
    return a.shape == b.shape && a.isTrigger == b.isTrigger && a.layer == b.layer &&
           Near(a.center, b.center) && Near(a.size, b.size) &&
           std::fabs(a.radius - b.radius) <= SHAPE_EPSILON && std::fabs(a.yaw - b.yaw) <= SHAPE_EPSILON;
}

// Fills the gap with the last element instead of shifting the rest, so the order of the list is
// not kept. A value that is not in the list changes nothing.
template <class T> void EraseValue(std::vector<T*>& v, T* value) {
    auto it = std::find(v.begin(), v.end(), value);
    if (it != v.end()) {
        *it = v.back();
        v.pop_back();
    }
}

BodyType TypeOf(const Rigidbody& rb) {
    return rb.IsKinematic() ? BodyType::Kinematic : BodyType::Dynamic;
}

} // namespace

PhysicsSystem::PhysicsSystem(World& world) : m_host(world) {
    // Must come before SetDefaultMatrix, which reads this map through PhysicsLayerOf.
    m_layerMap.fill(UNMAPPED);
    SetDefaultMatrix();
    PerWorld<PhysicsSystem>::Add(world, *this);
    world.AddSystem(this);
    // Bodies first, so colliders already in the scene land on them.
    std::vector<Rigidbody*> bodies;
    world.FindObjectsOfType(bodies);
    for (Rigidbody* rb : bodies) {
        Bind(*rb);
    }
    std::vector<Collider*> colliders;
    world.FindObjectsOfType(colliders);
    for (Collider* c : colliders) {
        Bind(*c);
    }
}

PhysicsSystem::~PhysicsSystem() {
    m_host.RemoveSystem(this);
    PerWorld<PhysicsSystem>::Remove(m_host, *this);
    // Components outlive us: they must not call back into a freed system.
    for (auto& [key, c] : m_known) {
        // Walking m_known rather than m_colliders reaches disabled colliders too, which still hold
        // m_system. With it null, their later OnDisable and OnDestroy do nothing.
        c->m_system = nullptr;
        c->m_id = ColliderId::None;
        c->m_ownBody = BodyId::None;
    }
    for (Rigidbody* rb : m_bodies) {
        rb->m_system = nullptr;
        rb->m_body = BodyId::None;
    }
}

PhysicsSystem* PhysicsSystem::Current() {
    return PerWorld<PhysicsSystem>::Current();
}

namespace {
struct LayerRule {
    std::string a, b;
    bool meet = true;
};
std::vector<LayerRule>& DefaultRules() {
    // Built on first use, so rules can be added before any world exists, even during static
    // initialisation.
    static std::vector<LayerRule> rules;
    return rules;
}
} // namespace

void PhysicsSystem::SetDefaultLayerCollision(const std::string& a, const std::string& b, bool meet) {
    auto& rules = DefaultRules();
    for (LayerRule& r : rules) {
        // A pair has no order: a rule for (a, b) is overwritten by a later one for (b, a), so each
        // pair is stored once.
        if ((r.a == a && r.b == b) || (r.a == b && r.b == a)) {
            r.meet = meet;
            return;
        }
    }
    rules.push_back({a, b, meet});
}

void PhysicsSystem::SetDefaultMatrix() {
    for (const LayerRule& r : DefaultRules()) {
        SetLayerCollision(r.a, r.b, r.meet);
    }
}

int PhysicsSystem::PhysicsLayerOf(int objectLayer) {
    if (objectLayer < 0 || objectLayer >= Layers::COUNT) {
        return PhysicsLayers::DEFAULT_LAYER;
    }
    // The first answer is cached, including a fallback to Default. Object layers without a name,
    // and those that no longer fit in the physics table, all share the Default layer.
    int& mapped = m_layerMap[static_cast<std::size_t>(objectLayer)];
    if (mapped == UNMAPPED) {
        const std::string& name = Layers::LayerToName(objectLayer);
        int index = name.empty() ? PhysicsLayers::DEFAULT_LAYER : m_world.AddLayer(name);
        mapped = index < 0 ? PhysicsLayers::DEFAULT_LAYER : index;
    }
    return mapped;
}

LayerMask PhysicsSystem::ToPhysicsMask(unsigned objectLayerMask) {
    LayerMask mask = 0;
    for (int layer = 0; layer < Layers::COUNT; ++layer) {
        if (objectLayerMask & Layers::Mask(layer)) {
            // Several object layers can fold into one bit, so a mask naming a layer that fell back
            // to Default also matches everything else on Default.
            mask |= PhysicsLayers::Bit(PhysicsLayerOf(layer));
        }
    }
    return mask;
}

void PhysicsSystem::SetLayerCollision(const std::string& a, const std::string& b, bool meet) {
    int la = Layers::NameToLayer(a);
    int lb = Layers::NameToLayer(b);
    if (la < 0 || lb < 0) {
        Log("physics: unknown layer \"" + (la < 0 ? a : b) + "\" in the collision matrix");
        return;
    }
    m_world.SetLayerCollision(PhysicsLayerOf(la), PhysicsLayerOf(lb), meet);
}

bool PhysicsSystem::GetLayerCollision(const std::string& a, const std::string& b) {
    int la = Layers::NameToLayer(a);
    int lb = Layers::NameToLayer(b);
    // An unknown name reads as not colliding, and the test stops before it is mapped.
    return la >= 0 && lb >= 0 && m_world.Layers().Collide(PhysicsLayerOf(la), PhysicsLayerOf(lb));
}

std::vector<Collider*> PhysicsSystem::OverlapSphere(const Vec3& center, float radius,
                                                    unsigned objectLayerMask, bool includeTriggers) {
    // Queries see the scene as it is now, not as of the last step.
    SyncBodies();
    SyncColliders();
    std::vector<Collider*> out;
    for (ColliderId id :
         m_world.OverlapSphere(center, radius, ToPhysicsMask(objectLayerMask), includeTriggers)) {
        if (Collider* c = Find(id)) {
            out.push_back(c);
        }
    }
    return out;
}

Collider* PhysicsSystem::Find(ColliderId id) const {
    // userData holds the instance id that DescFor stored, which is the key of m_known.
    return id == ColliderId::None ? nullptr : Lookup(m_world.GetCollider(id).userData);
}

Collider* PhysicsSystem::Lookup(std::uint64_t key) const {
    auto it = m_known.find(key);
    return it == m_known.end() ? nullptr : it->second;
}

// --- binding ---

Rigidbody* PhysicsSystem::OwnerOf(const Collider& collider, const Rigidbody* excluded) const {
    for (const Transform* t = collider.GetTransform(); t; t = t->GetParent()) {
        Rigidbody* rb = t->GetGameObject()->GetComponent<Rigidbody>();
        // Bodies not bound yet are passed over, so the nearest bound one wins. `excluded` lets
        // Unbind look past a body that is about to go but still has its id.
        if (rb && rb != excluded && rb->m_body != BodyId::None) {
            return rb;
        }
    }
    return nullptr;
}

ColliderDesc PhysicsSystem::DescFor(const Collider& collider, const Rigidbody* owner,
                                    const ColliderDesc& world) {
    ColliderDesc d = world;
    d.layer = PhysicsLayerOf(collider.GetGameObject()->GetLayer());
    d.userData = collider.GetInstanceID();
    d.enabled = true;
    if (owner) {
        // The body moves the shape from now on, so the shape is stored relative to it. With the
        // body at x 10 and yaw 0, a shape at world x 12 is stored at x 2; a shape yaw of 1.5 on a
        // body yaw of 1.0 leaves 0.5.
        Pose body = PoseOf(*owner->GetTransform());
        d.center = ToYawFrame(d.center - body.position, body.yaw);
        d.yaw -= body.yaw;
    } else {
        // A static collider's own body stands at the shape's centre.
        d.center = {};
        d.yaw = 0;
    }
    return d;
}

void PhysicsSystem::Bind(Collider& c) {
    // Binding twice is harmless, so the constructor's sweep and OnEnable can both reach the same
    // collider.
    if (c.m_id != ColliderId::None || !c.GetGameObject()) {
        return;
    }
    c.m_system = this;
    m_known[c.GetInstanceID()] = &c;
    Rigidbody* owner = OwnerOf(c, nullptr);
    const ColliderDesc world = c.GetWorldShape();
    ColliderDesc desc = DescFor(c, owner, world);
    BodyId body;
    if (owner) {
        body = owner->m_body;
    } else {
        BodyDesc bd;
        bd.type = BodyType::Static;
        // The body takes the full world placement because DescFor left the shape at zero offset
        // and yaw; the two have to come from the same world shape.
        bd.pose = {world.center, world.yaw};
        bd.userData = c.GetInstanceID();
        body = c.m_ownBody = m_world.CreateBody(bd);
    }
    c.m_owner = owner;
    c.m_id = m_world.CreateCollider(body, desc);
    c.m_sent = desc;
    // Records the pose just sent, so the next SyncColliders skips this collider until its
    // transform changes again.
    c.m_syncedVersion = c.GetTransform()->GetVersion();
    m_colliders.push_back(&c);
    NoteObstacleChange(c);
}

void PhysicsSystem::Unbind(Collider& c) {
    if (c.m_id == ColliderId::None) {
        return;
    }
    // Raises the exits; they carry the instance id, which stays known until the collider is destroyed.
    m_world.DestroyCollider(c.m_id);
    // Only a collider without a rigid body has a body of its own; a shared one belongs to its
    // Rigidbody and stays.
    if (c.m_ownBody != BodyId::None) {
        m_world.DestroyBody(c.m_ownBody);
    }
    c.m_id = ColliderId::None;
    c.m_ownBody = BodyId::None;
    EraseValue(m_colliders, &c);
    // Runs after the id is cleared, so a static obstacle is seen as gone and the version goes up.
    NoteObstacleChange(c);
}

void PhysicsSystem::Forget(Collider& c) {
    Unbind(c);
    // Has to come before the erase: Deliver drops an event when either id is unknown, so the exits
    // just raised would otherwise be lost.
    DeliverPending();
    m_known.erase(c.GetInstanceID());
    c.m_system = nullptr;
}

void PhysicsSystem::Refresh(Collider& c) {
    if (c.m_id == ColliderId::None) {
        return;
    }
    Rigidbody* owner = c.m_owner.Get();
    // The world shape once: the collider's description and its own body's pose both come from it.
    const ColliderDesc world = c.GetWorldShape();
    ColliderDesc desc = DescFor(c, owner, world);
    if (!owner) {
        m_world.SetBodyPose(c.m_ownBody, {world.center, world.yaw});
    }
    // m_sent changes only when something is sent, so tiny changes add up and go through once their
    // sum passes SHAPE_EPSILON. A single shift of 0.00005 is held back, one of 0.001 is sent at
    // once.
    if (!SameShape(desc, c.m_sent)) {
        m_world.UpdateCollider(c.m_id, desc);
        c.m_sent = desc;
    }
    c.m_syncedVersion = c.GetTransform()->GetVersion();
    NoteObstacleChange(c);
}

void PhysicsSystem::NoteObstacleChange(Collider& c) {
    // Only what a static obstacle looks like in the world counts: an animator writing the same pose
    // every frame changes nothing.
    const bool obstacle = c.m_id != ColliderId::None && !c.IsTrigger() && !c.m_owner.Get();
    if (!obstacle) {
        if (c.m_wasObstacle) {
            c.m_wasObstacle = false;
            ++m_staticObstacleVersion;
        }
        return;
    }
    const ColliderDesc world = c.GetWorldShape();
    // Compared in world space, since m_sent of a static collider has a zero centre and would hide
    // a move.
    if (!c.m_wasObstacle || !SameShape(world, c.m_obstacleShape)) {
        c.m_wasObstacle = true;
        c.m_obstacleShape = world;
        ++m_staticObstacleVersion;
    }
}

void PhysicsSystem::Rebind(Collider& c, Rigidbody* owner) {
    // Kept aside because m_ownBody is overwritten below, while the old body must last until the
    // collider has been attached elsewhere.
    BodyId oldOwn = c.m_ownBody;
    BodyId target;
    if (owner) {
        target = owner->m_body;
        c.m_ownBody = BodyId::None;
    } else {
        ColliderDesc world = c.GetWorldShape();
        BodyDesc bd;
        bd.pose = {world.center, world.yaw};
        bd.userData = c.GetInstanceID();
        target = c.m_ownBody = m_world.CreateBody(bd);
    }
    // Moving keeps the id, so pairs carry on without a spurious exit and enter.
    m_world.AttachCollider(c.m_id, target);
    if (oldOwn != BodyId::None) {
        m_world.DestroyBody(oldOwn);
    }
    c.m_owner = owner;
    // The old description was measured from the previous body. Clearing it makes Refresh compare
    // against a blank one rather than against stale coordinates.
    c.m_sent = {};
    Refresh(c);
}

void PhysicsSystem::Bind(Rigidbody& rb) {
    if (rb.m_body != BodyId::None || !rb.GetGameObject()) {
        return;
    }
    BodyDesc bd;
    bd.type = TypeOf(rb);
    bd.pose = PoseOf(*rb.GetTransform());
    bd.linearDamping = std::max(0.0f, rb.m_drag);
    bd.userData = rb.GetInstanceID();
    // The id must be set before the loop below, because OwnerOf ignores bodies without one.
    rb.m_body = m_world.CreateBody(bd);
    rb.m_system = this;
    rb.m_syncedVersion = rb.GetTransform()->GetVersion();
    // A velocity stored on the component before it was bound takes effect here.
    m_world.SetVelocity(rb.m_body, rb.m_velocity);
    m_bodies.push_back(&rb);
    // Colliders below it that rode on something farther away (or on nothing) move over.
    std::vector<Collider*> bound = m_colliders;
    for (Collider* c : bound) {
        Rigidbody* owner = OwnerOf(*c, nullptr);
        // Only colliders for which this body is now the nearest move over; one with another bound
        // body in between stays where it is.
        if (owner == &rb && c->m_owner.Get() != &rb) {
            Rebind(*c, owner);
        }
    }
}

void PhysicsSystem::Unbind(Rigidbody& rb) {
    if (rb.m_body == BodyId::None) {
        return;
    }
    std::vector<Collider*> bound = m_colliders;
    for (Collider* c : bound) {
        if (c->m_owner.Get() == &rb && c->m_id != ColliderId::None) {
            // Colliders go to the next bound body further up, or to a body of their own, before
            // this one is destroyed. They keep their ids, so their overlaps carry on.
            Rebind(*c, OwnerOf(*c, &rb));
        }
    }
    m_world.DestroyBody(rb.m_body);
    rb.m_body = BodyId::None;
    rb.m_system = nullptr;
    EraseValue(m_bodies, &rb);
}

void PhysicsSystem::Refresh(Rigidbody& rb) {
    if (rb.m_body == BodyId::None) {
        return;
    }
    m_world.SetBodyType(rb.m_body, TypeOf(rb));
    m_world.SetLinearDamping(rb.m_body, rb.m_drag);
}

// --- stepping ---

void PhysicsSystem::SyncBodies() {
    for (Rigidbody* rb : m_bodies) {
        std::uint32_t v = rb->GetTransform()->GetVersion();
        // The version differs only when something other than ReadBackBodies moved the transform
        // since the last sync, so the solver's own results are not fed back to it as teleports.
        if (v != rb->m_syncedVersion) {
            m_world.SetBodyPose(rb->m_body, PoseOf(*rb->GetTransform()));
            rb->m_syncedVersion = v;
        }
    }
}

void PhysicsSystem::SyncColliders() {
    // Owners only change with a new parent somewhere (rigid bodies binding and unbinding rebind
    // their colliders themselves), so the walk up for them is skipped while nobody was re-parented.
    const uint64_t parenting = Transform::ParentingVersion();
    const bool reparented = parenting != m_parentingSeen;
    m_parentingSeen = parenting;
    // Rebinding and refreshing leave the list as it is: no copy needed.
    for (Collider* c : m_colliders) {
        int layer = PhysicsLayerOf(c->GetGameObject()->GetLayer());
        // Checked before the version test, so a layer change on an object that never moves still
        // gets through.
        if (layer != c->m_sent.layer) {
            m_world.SetColliderLayer(c->m_id, layer);
            c->m_sent.layer = layer;
        }
        if (c->GetTransform()->GetVersion() == c->m_syncedVersion) {
            continue;
        }
        // A moved collider may have changed parents, and with them the body it rides on.
        Rigidbody* owner = reparented ? OwnerOf(*c, nullptr) : c->m_owner.Get();
        // Going by the stored owner would leave a re-parented collider on its former body; Rebind
        // also ends in Refresh, so both branches update the shape and the version.
        if (owner != c->m_owner.Get()) {
            Rebind(*c, owner);
        } else {
            Refresh(*c);
        }
    }
}

void PhysicsSystem::ReadBackBodies() {
    for (Rigidbody* rb : m_bodies) {
        // Kinematic bodies are driven by their transforms, so nothing is copied back.
        if (rb->IsKinematic()) {
            continue;
        }
        Transform* t = rb->GetTransform();
        Vec3 p = t->GetPosition();
        Vec3 b = m_world.GetBodyPose(rb->m_body).position;
        // A body at rest leaves its transform untouched, which keeps the version unchanged and
        // lets SyncColliders skip its colliders. Height is not simulated, so y stays as the scene
        // set it.
        if (b.x != p.x || b.z != p.z) {
            t->SetPosition({b.x, p.y, b.z});
        }
        rb->m_syncedVersion = t->GetVersion();
    }
}

void PhysicsSystem::OnPhysicsStep(float fixedDelta) {
    // Transforms go in before the step and results come out after it, so gameplay moves made since
    // the last step are part of this one.
    SyncBodies();
    SyncColliders();
    m_world.Step(fixedDelta);
    ReadBackBodies();
}

// --- notices ---

void PhysicsSystem::OnTriggerDispatch() {
    DeliverPending();
}

void PhysicsSystem::DeliverPending() {
    // The kept buffer serves the outer delivery; one started from inside a callback (a collider
    // destroyed there) gets its own, so the outer loop's list is never swapped from under it.
    std::vector<TriggerEvent> nested;
    std::vector<TriggerEvent>& events = m_delivering ? nested : m_events;
    m_world.TakeEvents(events);
    // The queue has been emptied by now, so events pending at quit are dropped without a callback.
    if (m_host.IsQuitting()) {
        return;
    }
    const bool outer = !m_delivering;
    m_delivering = true;
    for (const TriggerEvent& e : events) {
        // Each event is told to both sides, with the ids swapped.
        Deliver(e.kind, e.userDataA, e.userDataB);
        Deliver(e.kind, e.userDataB, e.userDataA);
    }
    // Only the outermost delivery clears the flag. A nested one leaves it set, since the outer
    // loop is still reading m_events.
    m_delivering = !outer;
}

void PhysicsSystem::Deliver(TriggerEventKind kind, std::uint64_t selfKey, std::uint64_t otherKey) {
    Collider* self = Lookup(selfKey);
    if (!self || !Lookup(otherKey)) {
        return;
    }
    GameObject* go = self->GetGameObject();
    // Copied before any callback runs, because a callback may destroy the collider and `self` with
    // it. The handle then reads as null if the body is gone too.
    Handle<Rigidbody> owner = self->m_owner;
    Notify(go, kind, otherKey);
    Rigidbody* rb = owner.Get();
    // The body's object hears about its child colliders as well, but not twice when both sit on
    // the same object. The second lookup stops this once the first round has destroyed the
    // collider.
    if (rb && rb->GetGameObject() != go && Lookup(selfKey)) {
        Notify(rb->GetGameObject(), kind, otherKey);
    }
}

void PhysicsSystem::Notify(GameObject* go, TriggerEventKind kind, std::uint64_t otherKey) {
    Handle<GameObject> alive(go);
    // Index loop over the live list: callbacks may add components or destroy things.
    for (std::size_t i = 0; alive && i < go->GetComponentList().size(); ++i) {
        // Looked up anew for each component, since the previous callback may have destroyed the
        // other collider; the remaining components are then not told.
        Collider* other = Lookup(otherKey);
        if (!other) {
            return;
        }
        Component* c = go->GetComponentList()[i].get();
        // Tested at the moment of the call, so a component disabled by an earlier callback in this
        // loop is skipped.
        if (!c->ReceivesTriggers() || !c->IsActiveAndEnabled()) {
            continue;
        }
        switch (kind) {
        case TriggerEventKind::Enter:
            c->OnTriggerEnter(other);
            break;
        case TriggerEventKind::Stay:
            c->OnTriggerStay(other);
            break;
        case TriggerEventKind::Exit:
            c->OnTriggerExit(other);
            break;
        }
    }
}

} // namespace engine
