/*
 * Bakes a navigation mesh from the stage as built, fixes one start point for the player, and asks
 * of each zone, output and drop point whether a walk from that start ends close enough to it. The
 * early exits follow what depends on what: without a surface, a bake or a start on the mesh, the
 * later questions have no answer, so one problem is reported instead of one for each object. Every
 * kind of place brings its own reach, while mesh, start and the reporting lambda are shared.
 */
#include "game/devtools/content/StageReachCheck.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/player/Player.h"
#include "game/core/data/GameTagsLayers.h"
#include "game/resources/ResourceItem.h"
#include "game/resources/storage/StorageAreaOutput.h"
#include "game/vehicles/drops/PackageDropController.h"

#include <algorithm>
#include <cstdio>

namespace devtools {

namespace {
std::string Where(const engine::Vec3& p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", p.x, p.z);
    return text;
}

// Half the smaller side of the trigger on the ground: a walk ending that near its middle is inside.
float ZoneReach(const engine::Collider& c) {
    const engine::ColliderDesc d = c.GetWorldShape();
    // Anything but a sphere is taken by its sides on the ground; height plays no part. A trigger
    // of 4 by 1.5 gives 0.75, and one of 0.4 by 2 gives 0.2, which the floor below lifts to 0.3.
    const float half =
        d.shape == engine::ColliderShape::Sphere ? d.radius : std::min(d.size.x, d.size.z) * 0.5f;
    return std::max(StageReachCheck::MIN_REACH, half);
}

bool IsCharacterPart(const engine::GameObject* go) {
    // The search goes up the parents, so a trigger on a child of a character counts as the
    // character's own and not as a place of the stage.
    return go->GetComponentInParent<CharacterBase>() != nullptr;
}
} // namespace

void StageReachCheck::Check(engine::World& world, ObjectProblems& out) {
    Player* player = world.FindObjectOfType<Player>(true);
    if (!player) {
        return;
    }
    auto* surface = world.FindObjectOfType<engine::NavMeshSurface>(true);
    engine::NavMesh mesh;
    if (!surface) {
        out.push_back({player->GetGameObject(), "the stage has no NavMeshSurface, so nothing can walk it"});
        return;
    }
    if (!mesh.Bake(surface->CollectSources(true), surface->GetSettings())) {
        out.push_back({surface->GetGameObject(), "the stage's navigation mesh does not bake"});
        return;
    }
    const engine::Transform* intro = player->GetIntroPoint();
    const engine::Vec3 start = (intro ? intro : player->GetTransform())->GetPosition();
    // The start has to lie within 0.6 of the mesh. Off it, walks to perfectly good places would be
    // reported too and hide the one cause.
    if (!mesh.SamplePosition(start, MIN_REACH * 2)) {
        out.push_back(
            {player->GetGameObject(), "the player starts at " + Where(start) + ", off the navigation mesh"});
        return;
    }
    auto require = [&](const engine::GameObject* go, const engine::Vec3& at, float reach) {
        if (!mesh.Connects(start, at, reach)) {
            out.push_back({go, "cannot be reached on the navigation mesh from the player's start (" +
                                   Where(at) + " from " + Where(start) + ")"});
        }
    };

    const int interaction = engine::Layers::NameToLayer(GameTagsLayers::LAYER_INTERACTION);
    const int pipeline = engine::Layers::NameToLayer(GameTagsLayers::LAYER_PIPELINE);
    std::vector<engine::Collider*> colliders;
    world.FindObjectsOfType(colliders, true);
    for (const engine::Collider* c : colliders) {
        const engine::GameObject* go = c->GetGameObject();
        const int layer = go->GetLayer();
        // Zones that start switched off (an input before its machine is built) are walked to later.
        if (c->IsTrigger() && (layer == interaction || layer == pipeline) && !IsCharacterPart(go)) {
            require(go, c->GetWorldShape().center, ZoneReach(*c));
        }
    }
    std::vector<StorageAreaOutput*> outputs;
    world.FindObjectsOfType(outputs, true);
    for (const StorageAreaOutput* o : outputs) {
        require(o->GetGameObject(), o->GetWorldCenterPosition(), OUTPUT_REACH);
    }
    std::vector<PackageDropController*> drops;
    world.FindObjectsOfType(drops, true);
    for (const PackageDropController* d : drops) {
        for (const auto& point : d->GetDropPoints()) {
            // Empty entries are passed over without a report. A problem is pinned to the drop
            // point itself, not to the controller that lists it.
            if (point) {
                require(point.Get(), point->GetTransform()->GetPosition(), DROP_REACH);
            }
        }
    }
}

} // namespace devtools
