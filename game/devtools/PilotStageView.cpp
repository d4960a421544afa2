/*
 * Takes a snapshot of the current stage as plain lists: the worker, storage outputs and inputs,
 * purchases, deposits, extensions and machine sockets. StageView::Read calls one reader for each,
 * and each reader searches the world anew and copies out positions, counts and labels. Except for
 * outputs, the list readers leave out objects that cannot be used now, with small helpers deciding
 * which colliders and machines count. The entries also point back at the objects they were read
 * from, so a view describes just the moment of the call.
 */
#include "game/devtools/PilotStageView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/characters/CharacterBag.h"
#include "game/characters/IPlayerInteractionInterface.h"
#include "game/characters/Player.h"
#include "game/core/GameTagsLayers.h"
#include "game/core/ResourceItemData.h"
#include "game/machines/MachineBase.h"
#include "game/machines/MachineExtensionBase.h"
#include "game/machines/MachineExtensionConnectorArea.h"
#include "game/machines/MachineResourceDependant.h"
#include "game/machines/OilPipeExtension.h"
#include "game/purchasing/PurchaseArea.h"
#include "game/purchasing/PurchaseAreaVehicle.h"
#include "game/resources/ResourceItem.h"
#include "game/resources/StorageAreaInput.h"
#include "game/resources/StorageAreaOutput.h"

#include <algorithm>
#include <map>

namespace pilot {

// Numbers outside 0 to 2 fall through to "items", so the -1 that the readers use for an unknown
// product can be printed too.
const char* ResourceName(int type) {
    switch (type) {
    case 0:
        return "oil barrels";
    case 1:
        return "jerry cans";
    case 2:
        return "canisters";
    default:
        return "items";
    }
}

namespace {
using engine::Vec3;

// Guards the per-resource count arrays: a type outside 0 to RESOURCE_TYPES - 1 must not be used as
// an index into them.
bool InRange(int type) {
    return type >= 0 && type < RESOURCE_TYPES;
}

// "Parent/Object" for the log; the object's own name at the top of a scene.
std::string Label(const engine::Component* c) {
    const engine::GameObject* go = c->GetGameObject();
    const engine::Transform* parent = go->GetTransform()->GetParent();
    if (!parent) {
        return go->GetName();
    }
    return parent->GetGameObject()->GetName() + "/" + go->GetName();
}

// The interaction contract that a collider leads a character to: on its object or the nearest parent.
const IPlayerInteractionInterface* InteractionOf(const engine::Collider* collider) {
    // The first match going up wins, so where one interactive object sits inside another, a
    // collider of the inner one leads to the inner one alone.
    for (const engine::Transform* t = collider->GetTransform(); t; t = t->GetParent()) {
        for (const auto& c : t->GetGameObject()->GetComponentList()) {
            if (auto* area = dynamic_cast<const IPlayerInteractionInterface*>(c.get())) {
                return area;
            }
        }
    }
    return nullptr;
}

// Both tests are needed: a component can stay enabled while its object, or a parent of it, is
// switched off.
bool Live(const engine::Component* c) {
    return c->IsEnabled() && c->GetGameObject()->IsActiveInHierarchy();
}

// A live collider of `layer` under `root` for which `accept` holds; null when there is none.
template <class Accept>
engine::Collider* FindCollider(engine::GameObject* root, const char* layer, Accept accept) {
    const int wanted = engine::Layers::NameToLayer(layer);
    std::vector<engine::Collider*> colliders;
    root->GetComponentsInChildren(colliders, false);
    // With several matching colliders the first in the order of GetComponentsInChildren is
    // returned, so `accept` has to be narrow enough to single out the wanted one.
    for (engine::Collider* c : colliders) {
        if (c->GetGameObject()->GetLayer() == wanted && Live(c) && accept(c)) {
            return c;
        }
    }
    return nullptr;
}

// The counts start at zero, so a resource without an open requirement reads as nothing left to
// deliver. A negative remainder is clamped: -2 becomes 0.
Counts RemainingOf(const PurchaseArea& area) {
    Counts remaining{};
    for (const auto& [type, data] : area.GetOpenRequirements()) {
        const int t = Index(type);
        if (InRange(t)) {
            remaining[t] = std::max(0, data.GetNumRemaining());
        }
    }
    return remaining;
}

// In these three states a machine gives its storage areas no product and its sockets are not
// listed. States not named here count as standing, so a newly added state does so too unless it is
// excluded here.
bool MachineStanding(const MachineBase& machine) {
    using S = MachineBase::States;
    const S state = machine.GetState();
    return state != S::HIDDEN && state != S::BROKEN && state != S::LEVEL_OVER;
}

void ReadWorker(const engine::World& world, WorkerInfo& worker) {
    Player* player = world.FindObjectOfType<Player>();
    // Without a player the worker is left untouched. present is set only once a player is found,
    // so test it before relying on the other fields.
    if (!player) {
        return;
    }
    worker.player = player;
    worker.present = true;
    worker.position = player->GetTransform()->GetPosition();
    worker.canMove = player->CanMove();
    worker.holdingExtension = player->GetHoldingType() == GameEnums::CharacterHoldingType::EXTENSION;
    // Without a bag the carried counts and the capacity keep their initial values. carriedTotal is
    // added to and not assigned, so it relies on a fresh WorkerInfo: 3 of one type and 2 of
    // another then give 5.
    if (const CharacterBag* bag = player->GetBag()) {
        for (int t = 0; t < RESOURCE_TYPES; ++t) {
            worker.carried[t] = bag->GetTotalBagCount(static_cast<GameEnums::ResourceType>(t));
            worker.carriedTotal += worker.carried[t];
        }
        worker.capacity = bag->GetMaxBagSize();
    }
}

void ReadOutputs(const engine::World& world, std::vector<OutputInfo>& out) {
    // The machines are walked first to map each output area to the product of the standing machine
    // behind it; the second pass over the areas looks its product up here. If two standing
    // machines share an area, the later one in the list overwrites the earlier.
    std::map<const StorageAreaOutput*, int> products;
    std::vector<MachineBase*> machines;
    world.FindObjectsOfType(machines);
    for (const MachineBase* machine : machines) {
        if (machine->GetStorageOutput() && machine->GetResourceData() && MachineStanding(*machine)) {
            products[machine->GetStorageOutput()] = Index(machine->GetResourceData()->type);
        }
    }
    std::vector<StorageAreaOutput*> areas;
    world.FindObjectsOfType(areas);
    for (StorageAreaOutput* area : areas) {
        OutputInfo info;
        info.area = area;
        info.center = area->GetWorldCenterPosition();
        info.label = Label(area);
        auto product = products.find(area);
        // -1 marks an output that no standing machine feeds. The area is still listed, since items
        // left in it can be collected.
        info.produces = product == products.end() ? -1 : product->second;
        for (const auto& slot : area->GetSlots()) {
            const ResourceItem* item = slot.GetStoredItem();
            // Empty slots and items that are hidden or cannot be picked up are passed over, so
            // collectable may be lower than the number of items stored.
            if (!item || !item->CanPickup() || !item->GetGameObject()->IsActiveInHierarchy()) {
                continue;
            }
            const int type = Index(item->GetResourceType());
            if (InRange(type)) {
                // The count and the position list grow together: two collectable items of type 0
                // give collectable[0] == 2 and two entries in items.
                ++info.collectable[type];
                info.items.push_back({item->GetTransform()->GetPosition(), type});
            }
        }
        out.push_back(std::move(info));
    }
}

void ReadInputs(const engine::World& world, std::vector<InputInfo>& out) {
    // The same two passes as in ReadOutputs, over machines that depend on a resource. product
    // comes from the machine's resource data, while accepted is asked of the area itself, so the
    // two can differ.
    std::map<const StorageAreaInput*, int> products;
    std::vector<MachineResourceDependant*> machines;
    world.FindObjectsOfType(machines);
    for (const MachineResourceDependant* machine : machines) {
        if (machine->GetStorageInput() && machine->GetResourceData() && MachineStanding(*machine)) {
            products[machine->GetStorageInput()] = Index(machine->GetResourceData()->type);
        }
    }
    std::vector<StorageAreaInput*> areas;
    world.FindObjectsOfType(areas);
    for (StorageAreaInput* area : areas) {
        // An input takes deliveries once its trigger is on (its machine has been built).
        const auto* self = static_cast<const IPlayerInteractionInterface*>(area);
        // The collider has to lead back to this very area. Another interactive object nested below
        // it may have a collider on the same layer, and that one would give the wrong centre.
        engine::Collider* trigger =
            FindCollider(area->GetGameObject(), GameTagsLayers::LAYER_INTERACTION,
                         [self](const engine::Collider* c) { return InteractionOf(c) == self; });
        if (!trigger) {
            continue;
        }
        InputInfo info;
        info.area = area;
        info.center = trigger->GetBounds().Center();
        info.accepted = Index(area->GetAcceptedResourceType());
        info.stored = area->GetNumStoredResources(GameEnums::ResourceType::COUNT);
        info.capacity = area->GetMaxQuantity();
        auto product = products.find(area);
        info.product = product == products.end() ? -1 : product->second;
        info.label = Label(area);
        out.push_back(std::move(info));
    }
}

void ReadPurchases(const engine::World& world, std::vector<PurchaseInfo>& out) {
    std::vector<PurchaseArea*> areas;
    world.FindObjectsOfType(areas);
    for (PurchaseArea* area : areas) {
        engine::GameObject* zone = area->GetArea();
        // An area with no zone, with its zone switched off or already paid in full takes no
        // deliveries, so it is left out.
        if (!zone || !zone->IsActiveInHierarchy() || area->IsFullyPurchased()) {
            continue;
        }
        PurchaseInfo info;
        info.area = area;
        info.remaining = RemainingOf(*area);
        info.vehicle = dynamic_cast<PurchaseAreaVehicle*>(area) != nullptr;
        info.capped = area->IsCapped();
        info.didPurchase = area->DidPurchase();
        info.label = Label(area);
        // The zone's own position is the fallback when it has no collider; halfSize then keeps its
        // default. With a collider, halfSize is the shorter horizontal extent: extents of 3 by 2
        // give 2, so a circle of that radius around the centre stays within the bounds.
        info.center = zone->GetTransform()->GetPosition();
        if (const auto* box = zone->GetComponent<engine::Collider>()) {
            const engine::Bounds bounds = box->GetBounds();
            info.center = bounds.Center();
            info.halfSize = std::min(bounds.Extents().x, bounds.Extents().z);
        }
        out.push_back(std::move(info));
    }
}

void ReadDeposits(const engine::World& world, std::vector<DepositInfo>& out) {
    std::vector<OilPipeExtension*> pipes;
    world.FindObjectsOfType(pipes);
    for (OilPipeExtension* pipe : pipes) {
        if (pipe->HasBeenDrilled()) {
            continue;
        }
        const auto* self = static_cast<const IPlayerInteractionInterface*>(pipe);
        engine::Collider* crack =
            FindCollider(pipe->GetGameObject(), GameTagsLayers::LAYER_INTERACTION,
                         [self](const engine::Collider* c) { return InteractionOf(c) == self; });
        // Without a live collider leading to the pipe, the deposit cannot be worked on now, so it
        // is left out and not listed at a guessed position.
        if (crack) {
            out.push_back({pipe, crack->GetBounds().Center(), Label(pipe)});
        }
    }
}

void ReadExtensions(const engine::World& world, std::vector<ExtensionInfo>& out) {
    std::vector<MachineExtensionBase*> extensions;
    world.FindObjectsOfType(extensions);
    for (MachineExtensionBase* extension : extensions) {
        if (!extension->CanGrab()) {
            continue;
        }
        ExtensionInfo info;
        info.extension = extension;
        info.type = extension->GetExtensionType();
        // A fallback, replaced below by the centre of a live trigger on the pipeline layer if the
        // extension has one.
        info.grabPoint = extension->GetRopeEndPosition();
        info.label = Label(extension);
        // The grab trigger, when it is apart from the rope end.
        if (engine::Collider* trigger =
                FindCollider(extension->GetGameObject(), GameTagsLayers::LAYER_PIPELINE,
                             [](const engine::Collider* c) { return c->IsTrigger(); })) {
            info.grabPoint = trigger->GetBounds().Center();
        }
        out.push_back(std::move(info));
    }
}

void ReadSockets(const engine::World& world, std::vector<SocketInfo>& out) {
    std::vector<MachineBase*> machines;
    world.FindObjectsOfType(machines);
    for (MachineBase* machine : machines) {
        MachineExtensionConnectorArea* connectors = machine->GetConnectorArea();
        if (!connectors || !MachineStanding(*machine) ||
            machine->GetExtensionAcceptedType() == GameEnums::ExtensionType::NONE) {
            continue;
        }
        SocketInfo info;
        info.machine = machine;
        info.accepted = machine->GetExtensionAcceptedType();
        info.label = Label(machine);
        for (int i = 0; i < connectors->GetZoneCount(); ++i) {
            // freeSpots leaves out taken zones and zones without a spot, so its indices are not
            // zone numbers: with zones 0 and 2 free out of three, freeSpots[1] is the spot of zone
            // 2.
            if (connectors->IsZoneFree(i)) {
                if (const engine::Transform* spot = connectors->GetSpotAt(i)) {
                    info.freeSpots.push_back(spot->GetPosition());
                }
            }
        }
        // A machine whose zones are all taken is not listed, so a listed socket has at least one
        // position to go to.
        if (!info.freeSpots.empty()) {
            out.push_back(std::move(info));
        }
    }
}
} // namespace

StageView StageView::Read() {
    StageView view;
    // With no world there is nothing to search, and the caller gets empty lists and an unread
    // worker.
    if (!engine::World::HasCurrent()) {
        return view;
    }
    const engine::World& world = engine::World::Current();
    ReadWorker(world, view.worker);
    ReadOutputs(world, view.outputs);
    ReadInputs(world, view.inputs);
    ReadPurchases(world, view.purchases);
    ReadDeposits(world, view.deposits);
    ReadExtensions(world, view.extensions);
    ReadSockets(world, view.sockets);
    return view;
}

} // namespace pilot
