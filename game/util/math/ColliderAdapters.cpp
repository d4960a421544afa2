/*
 * Connects the engine-free collision and random-point helpers to real scene objects.
 * GameObjectCandidate wraps an object for CollisionHelper, ColliderPenetrationQuery unwraps two
 * candidates again to ask the engine about their colliders, and SceneCollision builds both for a
 * single call. The wrappers hold handles, so an object that is gone reads as having no collider.
 */
#include "game/util/math/ColliderAdapters.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "game/util/math/ColliderExtension.h"

#include <vector>

namespace TQCore {

using engine::Vec3;

GameObjectCandidate::GameObjectCandidate(engine::GameObject* go) : m_object(go) {}

engine::Collider* GameObjectCandidate::GetCollider() const {
    engine::GameObject* go = m_object.Get();
    return go ? go->GetComponent<engine::Collider>() : nullptr;
}

Vec3 GameObjectCandidate::Position() const {
    engine::GameObject* go = m_object.Get();
    return go ? go->GetTransform()->GetPosition() : Vec3{};
}

std::string GameObjectCandidate::Name() const {
    engine::GameObject* go = m_object.Get();
    return go ? go->GetName() : std::string();
}

// A candidate of another type, or one without a collider, counts as not penetrating.
bool ColliderPenetrationQuery::Penetrates(const ICollisionCandidate& a, const ICollisionCandidate& b) const {
    const auto* ca = dynamic_cast<const GameObjectCandidate*>(&a);
    const auto* cb = dynamic_cast<const GameObjectCandidate*>(&b);
    engine::Collider* colA = ca ? ca->GetCollider() : nullptr;
    engine::Collider* colB = cb ? cb->GetCollider() : nullptr;
    return colA && colB && colA->ComputePenetration(*colB).has_value();
}

bool SceneCollision::DoesIntersectWithOtherSpawnedObjects(engine::GameObject* target,
                                                          std::span<engine::GameObject* const> objectsToCheck,
                                                          float distance) {
    GameObjectCandidate self(target);
    std::vector<GameObjectCandidate> others;
    others.reserve(objectsToCheck.size());
    std::vector<const ICollisionCandidate*> list;
    list.reserve(objectsToCheck.size());
    for (engine::GameObject* go : objectsToCheck) {
        // The target is dropped here because CollisionHelper recognises it by candidate address.
        // Wrapped a second time it would have a different address and be tested against itself.
        if (go == target) {
            continue;
        }
        others.emplace_back(go);
    }
    // Pointers are taken in a second pass, once others has stopped growing, because a reallocation
    // would leave them dangling. Entries without an object become null, which CollisionHelper
    // skips.
    for (const GameObjectCandidate& c : others) {
        list.push_back(c.GetGameObject() ? &c : nullptr);
    }
    ColliderPenetrationQuery physics;
    // A null target is passed on as null, which CollisionHelper answers with true, the same as for
    // a target without a collider.
    return CollisionHelper::DoesIntersectWithOtherSpawnedObjects(target ? &self : nullptr, list, physics,
                                                                 distance);
}

Vec3 SceneCollision::RandomPointInSphere(const engine::SphereCollider& collider, IRandomSource& random) {
    const engine::Transform* t = collider.GetTransform();
    return ColliderExtension::RandomPointInSphere(t->GetPosition(), collider.GetRadius(),
                                                  t->GetLocalScale().x, random);
}

Vec3 SceneCollision::RandomPointInBounds(const engine::Bounds& bounds, IRandomSource& random) {
    return ColliderExtension::RandomPointInBounds(bounds.min, bounds.max, random);
}

} // namespace TQCore
